// One order of the production queue and its icon: a label and a bar that shrinks as the order
// runs, popping when sped up and vanishing when the order is done.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace fab {

class ProdQueScript;

class QueProdIcoScript {
public:
    static constexpr float pelnyPasek = 100;  // the bar's full width

    // Takes the row that shows it in the queue's strip.
    QueProdIcoScript(Platform& p, ProdQueScript& que, Element& row);
    ~QueProdIcoScript();
    QueProdIcoScript(const QueProdIcoScript&) = delete;
    QueProdIcoScript& operator=(const QueProdIcoScript&) = delete;

    int prod = 0;
    float czas = 0;
    float postep = 0;
    std::string nazwa;
    // What the unit has cost by the time it was ordered (raw material and processing).
    float koszt = 0;
    // The icon is named after the entry it makes.
    std::string name;

    Element* row = nullptr;
    Element* czasT = nullptr;
    Element* pasek = nullptr;

    void gen();
    void pojaw();
    void pasekUpd();
    void znikaj();
    void speedUp(float wart, float d);
    // True once it has started to vanish.
    bool znika() const { return znika_; }

private:
    void skala(float from, float to, double czas, Ease e);

    Platform& p_;
    ProdQueScript& que_;
    TweenId skala_ = 0;
    RoutineId next_ = 0;
    bool znika_ = false;
};

}  // namespace fab
