/*
 * Pays upgrade points when a running count reaches a milestone, and announces the payment in a
 * panel that opens after a delay and closes by itself. Events bring the new counts, znajdz looks
 * for a row with exactly that number, nagroda pays at once and keeps the message, and showRew
 * schedules it. Separately, nextGoal searches the same tables for the milestone closest to being
 * reached, which showGoal displays once the challenges are finished. Payment relies on each count
 * being reported as it is reached: a jump from 49 to 51 would pass the row for 50.
 */
#include "progression/rewardScript.h"

#include <algorithm>

#include "progression/challangeScript.h"
#include "progression/upgradePanelScript.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/statsScript.h"

namespace fab {

// Here the first number is the tier itself; in the other tables it is a count. Tier 0 has no row
// and so earns nothing. The texts repeat the numbers, so a changed reward must be changed in both
// places.
const std::array<rewardScript::Prog, 6> rewardScript::tierRew = {{
    {1, 3, "Unlock Reward Tier I: 3 Upgrade Points"},
    {2, 6, "Unlock Reward Tier II: 6 Upgrade Points"},
    {3, 9, "Unlock Reward Tier III: 9 Upgrade Points"},
    {4, 12, "Unlock Reward Tier IV: 12 Upgrade Points"},
    {5, 15, "Unlock Reward Tier V: 15 Upgrade Points"},
    {6, 20, "Unlock Reward Tier VI: 20 Upgrade Points"},
}};
// These texts start with a space because the product's name is put in front. Rows must stay in
// rising order, as nextGoal takes the first one not yet reached.
const std::array<rewardScript::Prog, 3> rewardScript::prodRew = {{
    {3, 1, " build 3 times. Reward: 1 Upgrade Point"},
    {10, 3, " build 10 times. Reward: 3 Upgrade Point"},
    {25, 5, " build 25 times. Reward: 5 Upgrade Point"},
}};
const std::array<rewardScript::Prog, 7> rewardScript::rawRew = {{
    {50, 1, "Raw material bought 50 times. Reward: 1 Upgrade Point"},
    {200, 3, "Raw material bought 200 times. Reward: 3 Upgrade Point"},
    {500, 5, "Raw material bought 500 times. Reward: 5 Upgrade Point"},
    {1000, 10, "Raw material bought 1000 times. Reward: 10 Upgrade Point"},
    {2500, 20, "Raw material bought 2500 times. Reward: 20 Upgrade Point"},
    {5000, 35, "Raw material bought 5000 times. Reward: 35 Upgrade Point"},
    {10000, 50, "Raw material bought 10000 times. Reward: 50 Upgrade Point"},
}};
// Counts purchases of one material, whereas rawRew counts those of all materials together.
const std::array<rewardScript::Prog, 7> rewardScript::rawSzRew = {{
    {10, 1, " bought 10 times. Reward: 1 Upgrade Point"},
    {25, 3, " bought 25 times. Reward: 3 Upgrade Point"},
    {50, 5, " bought 50 times. Reward: 5 Upgrade Point"},
    {100, 10, " bought 100 times. Reward: 10 Upgrade Point"},
    {250, 20, " bought 250 times. Reward: 20 Upgrade Point"},
    {500, 35, " bought 500 times. Reward: 35 Upgrade Point"},
    {1000, 50, " bought 1000 times. Reward: 50 Upgrade Point"},
}};

namespace {
template <std::size_t N>
const rewardScript::Prog* znajdz(const std::array<rewardScript::Prog, N>& t, int ile) {
    // An exact match, not "at least": a later count of 11 must not pay the row for 10 again. The
    // pointer leads into a static table and stays valid.
    for (const auto& p : t)
        if (p.ile == ile) return &p;
    return nullptr;
}
}  // namespace

rewardScript::rewardScript(Platform& p) : p_(p) {
    upgradePanel = &p.ui.add("rewardScript.upgradePanel", ElementKind::Panel);
    upgradePanel->setVisible(false);
    upgradeText = &p.ui.add("rewardScript.upgradeText", ElementKind::Text);
    goal = &p.ui.add("rewardScript.goal", ElementKind::Panel);
    goal->setVisible(false);
    goalT = &p.ui.addChild(*goal, "goalT", ElementKind::Text);
    goalProgressT = &p.ui.addChild(*goal, "goalProgressT", ElementKind::Text);
    goalRewardT = &p.ui.addChild(*goal, "goalRewardT", ElementKind::Text);
    goalBar = &p.ui.addChild(*goal, "goalBar", ElementKind::Image);
}

rewardScript::~rewardScript() {
    // The pending routine holds this object's address. Both the delay and the display keep their
    // id in pokaz_, so one release covers either.
    if (pokaz_) p_.scheduler.release(pokaz_);
}

void rewardScript::nagroda(int punkty, std::string t, Message znaczenie) {
    // The points do not wait for the panel, so a message that is replaced or cancelled costs the
    // player nothing.
    UPG->add(punkty);
    tekst = std::move(t);
    znaczenie_ = std::move(znaczenie);
}

namespace {
Message wiadomosc(std::string_view klucz, std::vector<TextArg> args) { return Message{std::string(klucz), std::move(args)}; }
TextArg liczba(int n) { return TextArg{std::to_string(n)}; }
}  // namespace

std::optional<rewardScript::Goal> rewardScript::nextGoal() const {
    std::optional<Goal> best;
    const auto offer = [&](Goal g) {
        // The fewest remaining steps win, and on a tie the earlier offer stays, so the order of
        // the sections below is a ranking. A product waiting to be unlocked is 1 step away; one
        // built 2 times is also 1 step from its row for 3, and the unlock is kept.
        if (!best || g.need - g.have < best->need - best->have) best = std::move(g);
    };
    // The first row of a table the count has not reached yet.
    const auto next = [](const auto& table, int count) -> const Prog* {
        // Strictly less, to fit the exact match that pays: at a count of 3 the row for 3 has been
        // paid and the row for 10 is next.
        for (const Prog& p : table)
            if (count < p.ile) return &p;
        return nullptr;
    };
    // Unlocking a product pays its tier's reward every time: one waiting to be unlocked is one
    // step away.
    for (std::size_t k = sizes::firstProduct; k < static_cast<std::size_t>(DATA->ileProdWGrze); ++k)
        if (DATA->prodRevealed[k] && !DATA->prodUnlocked[k]) {
            if (const Prog* p = znajdz(tierRew, DATA->prodTier[k])) offer({std::string(p->tekst), 0, 1, p->punkty, {}});
        }
    for (std::size_t k = sizes::firstProduct; k < static_cast<std::size_t>(DATA->ileProdWGrze); ++k) {
        if (!DATA->prodUnlocked[k] || k >= STAT->ileProdBuild.size()) continue;
        const int built = STAT->ileProdBuild[k];
        if (const Prog* p = next(prodRew, built))
            offer({DATA->prodNazwa[k] + std::string(p->tekst), built, p->ile, p->punkty,
                   wiadomosc(prodRewKlucz, {TextArg{DATA->prodNazwa[k], true}, liczba(p->ile), liczba(p->punkty)})});
    }
    // From 10000 purchases on there is no row left and this goal is no longer offered. When no
    // table has anything to offer, the result is empty.
    if (const Prog* p = next(rawRew, STAT->ileRawKupione))
        offer({std::string(p->tekst), STAT->ileRawKupione, p->ile, p->punkty,
               wiadomosc(rawRewKlucz, {liczba(p->ile), liczba(p->punkty)})});
    for (std::size_t m = 0; m < STAT->ileRawKupioneSz.size() && m < DATA->towPodst.size(); ++m) {
        const int bought = STAT->ileRawKupioneSz[m];
        if (const Prog* p = next(rawSzRew, bought))
            offer({DATA->towPodst[m] + std::string(p->tekst), bought, p->ile, p->punkty,
                   wiadomosc(rawSzRewKlucz, {TextArg{DATA->towPodst[m], true}, liczba(p->ile), liczba(p->punkty)})});
    }
    return best;
}

void rewardScript::showGoal() {
    // Called from challangeScript at each redraw as well as from the handlers here. It only asks
    // CHALL for its state and does not call back into its redraw, so the two cannot loop.
    const std::optional<Goal> g = CHALL->wszystkieZrobione() ? nextGoal() : std::nullopt;
    goal->setVisible(g.has_value());
    if (!g) return;
    goalT->setText(g->tekst, g->znaczenie);
    goalProgressT->setText(std::to_string(g->have) + "/" + std::to_string(g->need));
    goalRewardT->setText(std::to_string(g->punkty));
    goalBar->setFill(g->need > 0 ? std::clamp(static_cast<float>(g->have) / static_cast<float>(g->need), 0.0f, 1.0f) : 0);
}

void rewardScript::start() { showGoal(); }

void rewardScript::unlock(int tier) {
    const Prog* p = znajdz(tierRew, tier);
    if (p) {
        nagroda(p->punkty, std::string(p->tekst));
        showRew(tekst);
    }
    // Runs even when the tier pays nothing, because the product just unlocked may have been the
    // goal on display.
    showGoal();
}

void rewardScript::rewProdKonkr(int ile, const std::string& nazwa) {
    const Prog* p = znajdz(prodRew, ile);
    if (p) {
        nagroda(p->punkty, nazwa + std::string(p->tekst),
                wiadomosc(prodRewKlucz, {TextArg{nazwa, true}, liczba(p->ile), liczba(p->punkty)}));
        showRew(tekst, znaczenie_);
    }
    showGoal();
}

// One purchase can reach two milestones. If it is the 50th in all and the 10th of its material, it
// pays 1 + 1 = 2 points and shows one message.
void rewardScript::rewRawCheck(int razem, int poszcz, int ktory) {
    bool nowa = false;
    if (const Prog* p = znajdz(rawRew, razem)) {
        nagroda(p->punkty, std::string(p->tekst), wiadomosc(rawRewKlucz, {liczba(p->ile), liczba(p->punkty)}));
        nowa = true;
    }
    if (const Prog* p = znajdz(rawSzRew, poszcz)) {
        // An unknown material is still paid; its text merely lacks the name.
        const bool maNazwe = ktory >= 0 && static_cast<std::size_t>(ktory) < DATA->towPodst.size();
        // Both amounts are paid; the material's own message is the one shown.
        const std::string nazwa = maNazwe ? DATA->towPodst[static_cast<std::size_t>(ktory)] : std::string();
        nagroda(p->punkty, nazwa + std::string(p->tekst),
                wiadomosc(rawSzRewKlucz, {TextArg{nazwa, true}, liczba(p->ile), liczba(p->punkty)}));
        nowa = true;
    }
    if (nowa) showRew(tekst, znaczenie_);
    showGoal();
}

// Works in two timed steps, a wait of opoznienie and then a display of czasPokazu. The text is
// captured by copy, since the caller's string, often tekst itself, may change before the first
// step runs. If a panel is already open when a new message arrives, it stays open with the old
// text until the new one replaces it.
void rewardScript::showRew(const std::string& t, Message znaczenie) {
    // One routine at a time: a later milestone takes over from the one still waiting or showing.
    if (pokaz_) p_.scheduler.release(pokaz_);
    pokaz_ = p_.scheduler.after(opoznienie, [this, t, znaczenie = std::move(znaczenie)] {
        upgradeText->setText(t, znaczenie);
        upgradePanel->setVisible(true);
        pokaz_ = p_.scheduler.after(czasPokazu, [this] {
            // Cleared first, so that a later release does not name a routine that has finished.
            pokaz_ = 0;
            upgradePanel->setVisible(false);
            upgradeText->setText("");
            tekst.clear();
        });
    });
}

void rewardScript::nowaGra() {
    // Without this, a message earned in the old game could still appear in the new one.
    if (pokaz_) p_.scheduler.release(pokaz_);
    pokaz_ = 0;
    upgradePanel->setVisible(false);
    upgradeText->setText("");
    tekst.clear();
}

void rewardScript::listen(Events& e) {
    e.subscribe<events::ProductUnlocked>([this](const events::ProductUnlocked& u) { unlock(u.tier); });
    // A product revealed may be the nearest goal: one unlock away.
    e.subscribe<events::ProductRevealed>([this](const events::ProductRevealed&) { showGoal(); });
    // The event brings the count that is paid, but the goal shown afterwards is read from STAT,
    // which must already hold the new count.
    e.subscribe<events::BuiltCounted>([this](const events::BuiltCounted& b) {
        if (DATA->wKatalogu(b.entry)) rewProdKonkr(b.count, DATA->prodNazwa[static_cast<std::size_t>(b.entry)]);
    });
    e.subscribe<events::PurchaseCounted>(
        [this](const events::PurchaseCounted& c) { rewRawCheck(c.total, c.ofGood, c.good); });
}

void rewardScript::expose(Registry& r) {
    const std::string c = "rewardScript";
    r.operation(c, "unlock", this, &rewardScript::unlock);
    r.operation(c, "rewProdKonkr", 2, [this](const Args& a) {
        rewProdKonkr(detail::fromValue<int>(a[0]), detail::fromValue<std::string>(a[1]));
        return Value();
    });
    r.operation(c, "rewRawCheck", this, &rewardScript::rewRawCheck);
    // Shows a message without paying; the milestone operations above pay real points when called.
    r.operation(c, "showRew", 1, [this](const Args& a) {
        showRew(detail::fromValue<std::string>(a[0]));
        return Value();
    });
    r.operation(c, "nowaGra", this, &rewardScript::nowaGra);
    r.field(c, "tekst", [this] { return Value(tekst); });
    r.field(c, "upgradePanel", [this] { return Value(upgradePanel->visible()); });
    r.field(c, "upgradeText", [this] { return Value(upgradeText->text()); });
    r.operation(c, "showGoal", this, &rewardScript::showGoal);
    // Answers even while challenges remain and the goal panel is hidden, with an empty value when
    // no goal is left.
    r.field(c, "nextGoal", [this] {
        const std::optional<Goal> g = nextGoal();
        if (!g) return Value();
        return Value(Object{{"tekst", Value(g->tekst)}, {"have", Value(g->have)}, {"need", Value(g->need)},
                            {"punkty", Value(g->punkty)}});
    });
}

}  // namespace fab
