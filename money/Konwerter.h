// Whole money amounts as text with a space between thousands, and back.
#pragma once

#include <string>

namespace fab {

class Konwerter {
public:
    // 1234567 -> "1 234 567"; 0 -> "0"; negative amounts keep their sign in front.
    static std::string kasaConv(int ile);
    // Drops every space and reads the rest as a whole number; text that is not one gives 0.
    static int kasaDecode(std::string kasaT);
};

}  // namespace fab
