// The chain of challenges that leads a new player through the game: the game's actions report
// events, the current challenge counts those that match, and a full bar offers its points.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"

namespace fab {

class daneScript;
class rewardScript;
class upgradePanelScript;

class challangeScript : public Component {
public:
    static constexpr int ileChall = 11;       // challenges in the chain
    static constexpr int ileMiejsc = 100;     // slots of the progress arrays
    static constexpr float pelnyPas = 400;    // width of a full bar
    static constexpr float wysokoscPasa = 12;
    static constexpr std::string_view wszystkoT = "All challenges completed.";

    static const std::array<std::string_view, ileChall> challText;
    static const std::array<char, ileChall> typCh;
    static const std::array<int, ileChall> prodNumCh;
    static const std::array<int, ileChall> ileCh;
    static const std::array<int, ileChall> rewardCh;

    explicit challangeScript(Platform& p);
    challangeScript(const challangeScript&) = delete;
    challangeScript& operator=(const challangeScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<upgradePanelScript> UPGR{this, "UPGR"};
    Ref<rewardScript> REW{this, "REW"};

    // The current challenge; ileChall once every challenge has been collected.
    int aktualnyChall = 0;
    std::vector<int> aktualnyChallProgressInt = std::vector<int>(ileMiejsc, 0);
    std::vector<float> aktualnyChallProgress = std::vector<float>(ileMiejsc, 0.0f);  // kept, unused
    daneChall dane;  // the save record, reused for every write

    Element* challT = nullptr;
    Element* rewT = nullptr;
    Element* completedT = nullptr;
    Element* collectB = nullptr;
    Element* pas = nullptr;
    // The progress as a count, "1/2", for the short line over the other screens; hidden once
    // every challenge is done.
    Element* postepT = nullptr;

    void marketChallCheck(int prod, char typ);
    void sprzedazFaktura(const std::vector<int>& lista);
    void updChallVis();
    void challDone();
    void collectBClick();

    // True once the last challenge has been collected.
    bool wszystkieZrobione() const { return aktualnyChall >= ileChall; }
    // Whether an unlock report for the entry counts: secondary materials are never locked.
    bool odblokowany(int prod) const;

    // The start of the chain (a new game or a missing file), saved.
    void zeruj();
    void nowaGra() override { zeruj(); }
    void load();
    void onLoad() override { load(); }
    void save();

    void bind(UiModel& ui);
    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);

private:
    void zmiana();
    Message znaczenie(std::size_t c) const;
    int postep() const { return aktualnyChallProgressInt[static_cast<std::size_t>(aktualnyChall)]; }

    Platform& p_;
    nrbf::SaveFile<daneChall> plik_;
};

}  // namespace fab
