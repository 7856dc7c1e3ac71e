// Milestones of play: unlocking a product, building one many times and buying raw materials
// many times credit upgrade points and announce themselves in a pop-up.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace fab {

class challangeScript;
class daneScript;
class statsScript;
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
    // What the messages say, for the screen in another language (the tier messages are fixed).
    static constexpr std::string_view prodRewKlucz = "%1 build %2 times. Reward: %3 Upgrade Point";
    static constexpr std::string_view rawRewKlucz = "Raw material bought %1 times. Reward: %2 Upgrade Point";
    static constexpr std::string_view rawSzRewKlucz = "%1 bought %2 times. Reward: %3 Upgrade Point";
    static constexpr double opoznienie = 1.0;   // from the milestone to the pop-up
    static constexpr double czasPokazu = 4.0;   // how long the pop-up shows

    explicit rewardScript(Platform& p);
    ~rewardScript();
    rewardScript(const rewardScript&) = delete;
    rewardScript& operator=(const rewardScript&) = delete;

    Ref<upgradePanelScript> UPG{this, "UPG"};
    Ref<daneScript> DATA{this, "DATA"};
    Ref<statsScript> STAT{this, "STAT"};
    Ref<challangeScript> CHALL{this, "CHALL"};

    // A milestone not reached yet: the message it will show (and what it means), the count so
    // far and the count it needs, and the points it pays.
    struct Goal {
        std::string tekst;
        int have = 0;
        int need = 0;
        int punkty = 0;
        Message znaczenie;
        friend bool operator==(const Goal&, const Goal&) = default;
    };
    // The milestone nearest to being reached (fewest steps left; on a tie, unlocks, then builds,
    // then the purchases in total, then those of one raw material), none when nothing is left.
    std::optional<Goal> nextGoal() const;
    // Once the challenges are done, the next goal stands where the challenge stood.
    Element* goal = nullptr;  // shown while the chain is done and a goal is left
    Element* goalT = nullptr;
    Element* goalProgressT = nullptr;  // "have/need"
    Element* goalRewardT = nullptr;    // the points it pays
    Element* goalBar = nullptr;        // fill: the share reached
    void showGoal();

    std::string tekst;  // the last milestone's message, pending or shown; "" when none
    Element* upgradePanel = nullptr;
    Element* upgradeText = nullptr;

    void unlock(int tier);
    void rewProdKonkr(int ile, const std::string& nazwa);
    void rewRawCheck(int razem, int poszcz, int ktory);
    // The pop-up routine: after a second shows t for four seconds, then clears the message. A
    // new milestone restarts it, so no earlier routine hides a later message or shows it again.
    void showRew(const std::string& t, Message znaczenie = {});
    // A new game: the old game's message, waiting or shown, is dropped with its routine.
    void nowaGra() override;

    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);
    void start() override;

private:
    void nagroda(int punkty, std::string t, Message znaczenie = {});
    Message znaczenie_;  // what tekst says

    Platform& p_;
    RoutineId pokaz_ = 0;
};

}  // namespace fab
