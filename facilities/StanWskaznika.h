// The word a cycle indicator shows in place of its ring, and the state it stands for.
#pragma once

#include <string_view>

#include "platform/Ui.h"

namespace fab {

inline Mark znakStanu(std::string_view tekst) {
    if (tekst == "N/A") return Mark::NotBought;
    if (tekst == "OFF") return Mark::Off;
    if (tekst == "IDLE") return Mark::Idle;
    return Mark::None;
}

}  // namespace fab
