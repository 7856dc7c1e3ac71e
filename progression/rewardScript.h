// Milestones of play: unlocking a product, building one many times and buying raw materials
// many times credit upgrade points and announce themselves in a pop-up.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace fab {

class daneScript;
class upgradePanelScript;

class rewardScript : public Component {
public:
    struct Prog {
        int ile;
        int punkty;
        std::string_view tekst;
    };
    static const std::array<Prog, 6> tierRew;   // by tier 1-6, the whole message
    static const std::array<Prog, 3> prodRew;   // by builds of one product, after its name
    static const std::array<Prog, 7> rawRew;    // by raw-material purchases in total
    static const std::array<Prog, 7> rawSzRew;  // by purchases of one raw material, after its name
    static constexpr double opoznienie = 1.0;   // from the milestone to the pop-up
    static constexpr double czasPokazu = 4.0;   // how long the pop-up shows

    explicit rewardScript(Platform& p);
    ~rewardScript();
    rewardScript(const rewardScript&) = delete;
    rewardScript& operator=(const rewardScript&) = delete;

    Ref<upgradePanelScript> UPG{this, "UPG"};
    Ref<daneScript> DATA{this, "DATA"};

    std::string tekst;  // the last milestone's message, pending or shown; "" when none
    Element* upgradePanel = nullptr;
    Element* upgradeText = nullptr;

    void unlock(int tier);
    void rewProdKonkr(int ile, const std::string& nazwa);
    void rewRawCheck(int razem, int poszcz, int ktory);
    // The pop-up routine: after a second shows t for four seconds, then clears the message. A
    // new milestone restarts it, so no earlier routine hides a later message or shows it again.
    void showRew(const std::string& t);
    // A new game: the old game's message, waiting or shown, is dropped with its routine.
    void nowaGra() override;

    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);

private:
    void nagroda(int punkty, std::string t);

    Platform& p_;
    RoutineId pokaz_ = 0;
};

}  // namespace fab
