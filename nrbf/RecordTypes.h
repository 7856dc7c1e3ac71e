// The .NET type names that the save records' members are declared with.
#pragma once

#include <string>

#include "nrbf/SaveRecords.h"

namespace fab::nrbf::types {

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The element must come with its library, as "name, library". The double brackets belong to the
// .NET notation for a generic argument, and isListOf looks for the comma after the name.
inline std::string listOf(std::string_view element) {
    return "System.Collections.Generic.List`1[[" + std::string(element) + "]]";
}

// Built on first use and kept, so the reference returned stays valid for the rest of the run.
inline const std::string& listOfFloat() {
    static const std::string name = listOf("System.Single, " + std::string(kCoreLibrary));
    return name;
}
inline const std::string& listOfString() {
    static const std::string name = listOf("System.String, " + std::string(kCoreLibrary));
    return name;
}
inline const std::string& listOfFaktura() {
    static const std::string name = listOf("faktura, " + std::string(kSaveLibrary));
    return name;
}
// .NET names an array type by adding "[]" to its element type.
inline const std::string& arrayOfListOfFloat() {
    static const std::string name = listOfFloat() + "[]";
    return name;
}
inline const std::string& intGrid() {
    static const std::string name = "System.Int32[,]";
    return name;
}

}  // namespace fab::nrbf::types
