// A message banner shown for a while: a panel whose child "tekst" carries the message. Shown
// again while it is up, it stays for the full time from the new call.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace fab {

class Komunikat {
public:
    Komunikat(Platform& p, double czas) : p_(p), czas_(czas) {}
    ~Komunikat();
    Komunikat(const Komunikat&) = delete;
    Komunikat& operator=(const Komunikat&) = delete;

    // Creates the banner, hidden, under the name nazwa (once, where its owner lays out its
    // elements) and returns its panel.
    Element* utworz(const std::string& nazwa);
    void pokaz(Message tekst);

private:
    Platform& p_;
    double czas_;
    Element* panel_ = nullptr;
    Element* tekst_ = nullptr;
    RoutineId ukryj_ = 0;
};

}  // namespace fab
