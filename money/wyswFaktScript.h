// The detail panel of one invoice: its total, its number and one row per sold unit.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace fab {

class statsScript;
class daneScript;
class zarzadFakturamiScript;

class wyswFaktScript : public Component {
public:
    // The panel is "wyswFaktScript.<nazwa>" (hidden until an invoice opens it), with the
    // children total, fakNr, poleFakt (the line rows) and wznowB (close and resume).
    wyswFaktScript(Platform& p, std::string nazwa);

    Ref<daneScript> DATA{this, "DATA"};
    // The clock, resumed when the detail panel closes.
    Ref<statsScript> STAT{this, "STAT"};

    Element* panel = nullptr;
    Element* total = nullptr;
    Element* fakNr = nullptr;
    Element* poleFakt = nullptr;
    Element* wznowB = nullptr;
    // Line rows: nazwaT (name), sredniaT (average purchase price), cenaT (sale price), zyskT
    // (profit); product lines fill nazwaT and cenaT only.
    static constexpr const char* pozycjaPref = "wyswFaktScript.pozycjaPref";

    void wypelnij(int nr, float kw, std::vector<std::string> pozycje, char typ);
    void show();
    void hide();

    void expose(Registry& r);
    // Binds the component's controls to its operations.
    void bind(UiModel& ui);

private:
    std::string nameOf(const std::string& field) const;
    std::string amount(const std::string& field) const;

    Platform& p_;
    std::string nazwa_;
};

}  // namespace fab
