// The core's texts in the language the screens speak. The core words every text its own way
// (the driver, the save files and the tests read those words); a text that carries a message is
// shown as the catalogue words its key, with its arguments in place (names translated too), and
// any other text is looked up as it stands. A text the catalogue lacks shows as the core wrote it.
#pragma once

#include <QString>

#include <string>

namespace fab {
class Element;
}

// The catalogue context of the core's texts.
inline constexpr const char* kCoreContext = "core";

QString shownText(const fab::Element& e);
// A text of the core without a message (a name, a fixed caption) in the chosen language.
QString shownText(const std::string& text);
