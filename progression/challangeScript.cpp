/*
 * Counts reported game actions against one challenge at a time and pays upgrade points when the
 * player collects. Events reach marketChallCheck, which adds to the current challenge's slot,
 * saves and redraws; it does not move the chain on. Only collectBClick does that, one step per
 * click, so a finished challenge waits for its button. aktualnyChall is the index into the five
 * tables and the progress slots, and the value ileChall, one past the tables, means the chain is
 * over, so it has to be tested before any table is read.
 */
#include "progression/challangeScript.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "nrbf/Codes.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "progression/rewardScript.h"
#include "progression/upgradePanelScript.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"

namespace fab {

// The five tables run in parallel and must be edited together. Challenge 7, for instance, is "Buy
// 2 copper.": code bought, entry 1, goal 2, reward 3.
const std::array<std::string_view, challangeScript::ileChall> challangeScript::challText = {
    "Buy 2 steel.",           "Process 1 steel.",     "Unlock screws, nails.", "Build 1 screws, nails.",
    "Sell 1 screws, nails.",  "Sell 1 steel.",        "Buy 1 plastics.",       "Buy 2 copper.",
    "Process 1 plastics.",    "Unlock steel.",        "Build 2 steel.",
};
const std::array<char, challangeScript::ileChall> challangeScript::typCh = {
    event::bought, event::processed, event::unlocked, event::built, event::sold, event::sold,
    event::bought, event::bought,    event::processed, event::unlocked, event::built,
};
const std::array<int, challangeScript::ileChall> challangeScript::prodNumCh = {0, 0, 16, 16, 16, 0, 4, 1, 4, 0, 0};
const std::array<int, challangeScript::ileChall> challangeScript::ileCh = {2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2};
const std::array<int, challangeScript::ileChall> challangeScript::rewardCh = {1, 1, 5, 1, 3, 1, 1, 3, 1, 0, 3};

challangeScript::challangeScript(Platform& p) : p_(p), plik_(p.storage, p.log) {
    challT = &p.ui.add("challangeScript.challT", ElementKind::Text);
    rewT = &p.ui.add("challangeScript.rewT", ElementKind::Text);
    completedT = &p.ui.add("challangeScript.completedT", ElementKind::Text);
    completedT->setText("completed");
    collectB = &p.ui.add("challangeScript.collectB", ElementKind::Button);
    pas = &p.ui.add("challangeScript.pas", ElementKind::Image);
    pas->setSize({0, wysokoscPasa});
    postepT = &p.ui.add("challangeScript.postepT", ElementKind::Text);
}

// Entries below sizes::firstProduct count as unlocked without a look at DATA. For the rest
// wKatalogu has to come first, as it guards the index into prodUnlocked.
bool challangeScript::odblokowany(int prod) const {
    if (prod >= 0 && prod < sizes::firstProduct) return true;
    return DATA->wKatalogu(prod) && DATA->prodUnlocked[static_cast<std::size_t>(prod)];
}

void challangeScript::marketChallCheck(int prod, char typ) {
    // Past the last challenge there is nothing left to count.
    if (wszystkieZrobione()) return;
    const auto c = static_cast<std::size_t>(aktualnyChall);
    if (prod != prodNumCh[c]) return;
    if (typ == event::unlocked ? !odblokowany(prod) : typ != typCh[c]) return;
    // Counted on past the goal, as a player may well go on buying; the bar stops at full.
    aktualnyChallProgressInt[c] += 1;
    // Saved at each counted report, so a restart keeps partial progress such as 1 of 2.
    save();
    updChallVis();
    if (aktualnyChallProgressInt[c] >= ileCh[c]) challDone();
}

void challangeScript::sprzedazFaktura(const std::vector<int>& lista) {
    if (wszystkieZrobione()) return;
    const auto c = static_cast<std::size_t>(aktualnyChall);
    if (typCh[c] != event::sold) return;
    const auto n = std::count(lista.begin(), lista.end(), prodNumCh[c]);
    // Units beyond the goal are dropped, since each report writes the save file. With challenge 4
    // (sell 1 of entry 16), the invoice 16 16 0 holds two matching units but makes one report. The
    // challenge index can be held across the loop because marketChallCheck does not advance it.
    const auto ile = std::min<std::ptrdiff_t>(n, ileCh[c]);
    for (std::ptrdiff_t i = 0; i < ile; ++i) marketChallCheck(prodNumCh[c], event::sold);
}

void challangeScript::updChallVis() {
    if (wszystkieZrobione()) {
        challT->setText(wszystkoT);
        rewT->setText("");
        pas->setVisible(false);
        collectB->setVisible(false);
        completedT->setEnabled(true);
        postepT->setText("");
        postepT->setVisible(false);
        REW->showGoal();
        zmiana();
        return;
    }
    // While challenges remain this hides the goal panel, so the goal and the challenge are not
    // shown together.
    REW->showGoal();
    const auto c = static_cast<std::size_t>(aktualnyChall);
    challT->setText(challText[c], znaczenie(c));
    rewT->setText(std::to_string(rewardCh[c]));
    const int ile = ileCh[c];
    // The width of one unit is a whole number: a goal of 2 gives 400 / 2 = 200, so a count of 1
    // draws a bar 200 wide with a fill of 0.5. A goal that does not divide 400 would end slightly
    // short, 3 giving 133 and a full bar of 399.
    const float krok = ile > 0 ? static_cast<float>(static_cast<int>(pelnyPas) / ile) : 0.0f;
    pas->setVisible(true);
    pas->setSize({krok * static_cast<float>(std::min(postep(), ile)), pas->size().y});
    // The same share of the goal as a fraction, for a screen of any width.
    pas->setFill(ile > 0 ? static_cast<float>(std::min(postep(), ile)) / static_cast<float>(ile) : 0.0f);
    postepT->setText(std::to_string(std::min(postep(), ile)) + "/" + std::to_string(ile));
    postepT->setVisible(true);
    // Tested on the uncapped count, while the bar and label are capped: a count of 3 for a goal of
    // 2 is complete and reads "2/2".
    const bool gotowe = postep() >= ile;
    completedT->setEnabled(gotowe);
    collectB->setVisible(gotowe);
    zmiana();
}

// The challenge in other words: what to do, how many and with which entry, named as the
// market and the tier screen name it.
Message challangeScript::znaczenie(std::size_t c) const {
    // The cast turns a negative entry into a huge index, so the one size test below covers both
    // ends. An unset DATA or an unknown entry gives an empty name.
    const auto k = static_cast<std::size_t>(prodNumCh[c]);
    const std::string nazwa = DATA && k < DATA->prodNazwa.size() ? DATA->prodNazwa[k] : std::string();
    const TextArg ile{std::to_string(ileCh[c])};
    switch (typCh[c]) {
        case event::bought: return {"Buy %1 %2.", {ile, {nazwa, true}}};
        case event::processed: return {"Process %1 %2.", {ile, {nazwa, true}}};
        case event::unlocked: return {"Unlock %1.", {{nazwa, true}}};
        case event::built: return {"Build %1 %2.", {ile, {nazwa, true}}};
        case event::sold: return {"Sell %1 %2.", {ile, {nazwa, true}}};
        default: return {};
    }
}

// Shows the button without looking at the count. That is harmless when called from the registry,
// because collectBClick tests the count again before it pays.
void challangeScript::challDone() {
    completedT->setEnabled(true);
    collectB->setVisible(true);
    zmiana();
}

// The tabs' marks and the challenge line's pointer follow the challenge: a pointer at a control
// the challenge no longer needs leads nowhere and goes.
void challangeScript::zmiana() { p_.events.publish(events::ChallengeChanged{}); }

void challangeScript::collectBClick() {
    // The button shows only while the current challenge is complete; a stray call pays nothing.
    if (wszystkieZrobione() || postep() < ileCh[static_cast<std::size_t>(aktualnyChall)]) return;
    // Read before the index moves, or the next challenge's reward would be paid.
    const int nagroda = rewardCh[static_cast<std::size_t>(aktualnyChall)];
    // The move on is saved before the points, so no restart in between can pay the reward twice.
    aktualnyChall += 1;
    save();
    UPGR->add(nagroda);
    completedT->setEnabled(false);
    collectB->setVisible(false);
    // A product may have been unlocked before its challenge came up, and its event will not come
    // again, so an unlock challenge is checked as soon as it becomes current. The end test stands
    // first because after challenge 10 the index is 11, past the tables.
    if (!wszystkieZrobione() && typCh[static_cast<std::size_t>(aktualnyChall)] == event::unlocked)
        marketChallCheck(prodNumCh[static_cast<std::size_t>(aktualnyChall)], event::unlocked);
    updChallVis();
}

void challangeScript::zeruj() {
    aktualnyChall = 0;
    aktualnyChallProgressInt.assign(ileMiejsc, 0);
    save();
    updChallVis();
}

namespace {
const nrbf::SavedFields<challangeScript, daneChall>& zapisywane() {
    using C = challangeScript;
    using R = daneChall;
    // Built once, on first use, and shared by load, save and expose, so a field added here reaches
    // all three.
    static const auto pola = nrbf::SavedFields<C, R>()
                                 .field("aktualnyChall", &C::aktualnyChall, &R::s_aktualnyChall)
                                 .array("aktualnyChallProgressInt", &C::aktualnyChallProgressInt,
                                        &R::s_aktualnyChallProgressInt, challangeScript::ileMiejsc, 0);
    return pola;
}
}  // namespace

void challangeScript::load() {
    daneChall r;
    // Any status but Loaded restarts the chain at challenge 0 and writes that state to the file at
    // once.
    if (plik_.load(r) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    zapisywane().load(*this, r);
    // A record from elsewhere may hold any number: the chain has only its own slots.
    aktualnyChall = std::clamp(aktualnyChall, 0, ileChall);
    // A shorter saved array is padded with zeros, so the slot of every challenge exists before
    // postep reads it.
    aktualnyChallProgressInt.resize(ileMiejsc, 0);
    // updChallVis caps the count only from above; a negative one would give the bar a negative
    // width.
    for (int& n : aktualnyChallProgressInt) n = std::max(n, 0);
    updChallVis();
}

void challangeScript::save() {
    zapisywane().save(*this, dane);
    plik_.save(dane);
}

// The code passed on decides what a report counts as, not the event's name: UnitProcessed counts
// as built, and it is GoodSentToPlant that counts as processed. An invoice carries many units, so
// it goes through sprzedazFaktura.
void challangeScript::listen(Events& e) {
    e.subscribe<events::ProductBuilt>([this](const events::ProductBuilt& b) { marketChallCheck(b.entry, event::built); });
    e.subscribe<events::QueueOrderDone>([this](const events::QueueOrderDone& d) { marketChallCheck(d.entry, event::built); });
    e.subscribe<events::UnitProcessed>([this](const events::UnitProcessed& u) { marketChallCheck(u.entry, event::built); });
    e.subscribe<events::GoodBought>([this](const events::GoodBought& b) { marketChallCheck(b.good, event::bought); });
    e.subscribe<events::GoodSold>([this](const events::GoodSold& s) { marketChallCheck(s.good, event::sold); });
    e.subscribe<events::GoodSentToPlant>([this](const events::GoodSentToPlant& s) { marketChallCheck(s.good, event::processed); });
    e.subscribe<events::ProductsInvoiced>([this](const events::ProductsInvoiced& s) { sprzedazFaktura(s.entries); });
    e.subscribe<events::ProductUnlocked>([this](const events::ProductUnlocked& u) { marketChallCheck(u.entry, event::unlocked); });
}

void challangeScript::bind(UiModel& ui) {
    ui.at("challangeScript.collectB").onClick = [this] { collectBClick(); };
}

void challangeScript::expose(Registry& r) {
    const std::string c = "challangeScript";
    r.operation(c, "marketChallCheck", this, &challangeScript::marketChallCheck);
    // The units of the invoice as a list of entries, "16 16 0".
    r.operation(c, "sprzedazFaktura", 1, [this](const Args& a) {
        std::istringstream in(detail::fromValue<std::string>(a[0]));
        // Reading stops at the first word that is not a number: "16 x 0" gives just 16.
        std::vector<int> lista;
        for (int k; in >> k;) lista.push_back(k);
        sprzedazFaktura(lista);
        return Value();
    });
    r.operation(c, "updChallVis", this, &challangeScript::updChallVis);
    r.operation(c, "challDone", this, &challangeScript::challDone);
    r.operation(c, "collectBClick", this, &challangeScript::collectBClick);
    r.operation(c, "zeruj", this, &challangeScript::zeruj);
    r.operation(c, "load", this, &challangeScript::load);
    r.operation(c, "save", this, &challangeScript::save);
    zapisywane().expose(r, c, *this);
    r.field(c, "aktualnyChallProgress", [this] {
        Array a;
        for (float f : aktualnyChallProgress) a.emplace_back(f);
        return Value(std::move(a));
    });
    // The stored reader keeps a reference to the table, which works because the tables are static
    // members. A local array passed here would be gone by the time the field is read.
    const auto tabela = [&](const char* name, const auto& t) {
        r.field(c, name, [&t] {
            Array a;
            for (const auto& e : t) {
                // A char is sent as a one-letter string, so the type codes read as letters and not
                // as numbers.
                if constexpr (std::is_same_v<std::decay_t<decltype(e)>, char>)
                    a.emplace_back(std::string(1, e));
                else if constexpr (std::is_same_v<std::decay_t<decltype(e)>, std::string_view>)
                    a.emplace_back(std::string(e));
                else
                    a.emplace_back(e);
            }
            return Value(std::move(a));
        });
    };
    tabela("challText", challText);
    tabela("typCh", typCh);
    tabela("prodNumCh", prodNumCh);
    tabela("ileCh", ileCh);
    tabela("rewardCh", rewardCh);
    r.field(c, "pas", [this] { return Value(pas->size().x); });
    // Shows the record as last filled by save; load reads into a record of its own and leaves this
    // one alone.
    r.field(c, "dane", [this] { return nrbf::membersValue(dane); });
}

}  // namespace fab
