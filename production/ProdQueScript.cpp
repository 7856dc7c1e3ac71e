/*
 * A single line of orders is worked off from the head: a timer step takes time off the front order
 * only, and a finished one hands its unit to DATA, is announced and makes room for the next.
 * ikony_ owns the icons in row order, while kolejka_ holds plain pointers to those still waiting,
 * so a finished icon can vanish on screen after its order has gone. The queue is written to a save
 * file, from which load rebuilds both. start sets the timer going; DATA and PODST must be set
 * before orders run.
 */
#include "production/ProdQueScript.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "nrbf/RecordCodec.h"
#include "production/PodstawoweProdScript.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/statsScript.h"

namespace fab {

namespace {

// Shares of a speed-up and the pop of each icon, head first.
constexpr float udzialy[ProdQueScript::widoczne] = {1.0f, 0.5f, 0.25f, 0.125f, 0.0625f};
constexpr float popy[ProdQueScript::widoczne] = {1.2f, 1.16f, 1.12f, 1.08f, 1.04f};
constexpr float skalaMin = 0.5f;
constexpr double czasOtwierania = 0.3;
constexpr double czasRuchu = 1.0;
constexpr double opoznienieRuchu = 1.0;
constexpr float wysokoscPaska = 10;
// Orders make the entries of the basic-production panel.
bool wpis(int prod) { return prod >= 0 && prod < sizes::materials; }

}  // namespace

ProdQueScript::ProdQueScript(Platform& p) : p_(p), plik_(p.storage, p.log) {
    p.ui.defineTemplate({pref, {{"czasT", ElementKind::Text}, {"pasek", ElementKind::Image}}});
    lista = &p.ui.add("ProdQueScript.lista", ElementKind::List);
    lista->setPosition(bazaNorm);
    cyfra = &p.ui.add("ProdQueScript.cyfra", ElementKind::Panel);
    cyfraT = &p.ui.add("ProdQueScript.cyfraT", ElementKind::Text);
    cyfra->setVisible(false);
    cyfraT->setVisible(false);
    pelnaT = &p.ui.add("ProdQueScript.pelnaT", ElementKind::Text);
    pelnaT->setText("KOLEJKA PEŁNA");
    pelnaT->setVisible(false);
}

ProdQueScript::~ProdQueScript() {
    // Tweens and the timer call back into this object, so both end here. The timer exists only if
    // start has run.
    p_.tweens.stopAll(this);
    if (odliczanie_) p_.scheduler.release(odliczanie_);
}

// ---- orders --------------------------------------------------------------------------------

QueProdIcoScript& ProdQueScript::dodaj(int prod, float czas, float postep, const std::string& nazwa, float koszt) {
    // The row and the icon are both added at the end, so an icon's place in ikony_ is its row's
    // index; usun relies on that.
    Element& row = p_.ui.addRow(*lista, pref);
    auto& ikona = *ikony_.emplace_back(std::make_unique<QueProdIcoScript>(p_, *this, row));
    ikona.pasek->setSize({QueProdIcoScript::pelnyPasek, wysokoscPaska});
    ikona.name = std::to_string(prod);
    ikona.prod = prod;
    ikona.czas = czas;
    ikona.postep = postep;
    ikona.nazwa = nazwa;
    ikona.koszt = koszt;
    ikona.gen();
    // The new order is not in kolejka_ yet, so ile() is the number ahead of it; with widoczne
    // orders or more in front it starts hidden.
    if (ile() >= widoczne) row.setVisible(false);
    kolejka_.push_back(&ikona);
    widocznosc();
    return ikona;
}

bool ProdQueScript::queAdd(int prod, float czas, const std::string& nazwa, float koszt) {
    // A full queue refuses before anything changes; the panel disables its buttons meanwhile.
    if (pelna()) return false;
    // A new order has its whole time left, so czas is also its starting postep. dodaj does not
    // save, because load uses it too.
    dodaj(prod, czas, czas, nazwa, koszt);
    save();
    if (pelna()) PODST->dolAkt();
    return true;
}

void ProdQueScript::widocznosc() {
    const int nadmiar = ile() - widoczne;
    cyfra->setVisible(nadmiar > 0);
    cyfraT->setVisible(nadmiar > 0);
    if (nadmiar > 0) cyfraT->setText("+" + std::to_string(nadmiar));
    pelnaT->setVisible(pelna());
}

// ---- countdown -----------------------------------------------------------------------------

void ProdQueScript::odliczanie() {
    // odliczanie can also be called through the registry, and krok needs a head to work on.
    if (kolejka_.empty()) return;
    if (krok()) {
        // The unit has moved from the queue to the stock, so both are saved in the same step; with
        // only one of them stored, a restart could repeat or lose the unit.
        DATA->save();
        DATA->savePods();
        save();
    } else if (++niezapisane_ >= krokowNaZapis) {
        // The head's progress alone is saved now and then: a restart costs at most that much of
        // its countdown, never an order.
        save();
    }
}

bool ProdQueScript::krok() {
    // Returns true when the head is finished. At most one order ends in a step, and time beyond
    // zero is not passed on: a head left at -3 by a speed-up ends here, and the next starts from
    // its own postep.
    QueProdIcoScript& glowa = *kolejka_.front();
    glowa.postep -= static_cast<float>(okres);
    glowa.pasekUpd();
    if (glowa.postep > 0) return false;
    zakoncz();
    return true;
}

// The stock is updated before the events go out, so a listener finds the unit there; the order
// leaves kolejka_ only after they are published.
void ProdQueScript::zakoncz() {
    QueProdIcoScript& glowa = *kolejka_.front();

    // The unit joins the ready stock with what it cost, averaged as the plants average theirs.
    DATA->dodajGotowy(glowa.prod, glowa.koszt);

    p_.events.publish(events::ReadyStockChanged{});
    DATA->pierwszaSztuka(glowa.prod);
    p_.events.publish(events::QueueOrderDone{glowa.prod});

    glowa.znikaj();
    kolejka_.pop_front();
    // The order now at the last visible place was hidden until this moment. It is looked up in
    // kolejka_, since ikony_ may still hold vanishing icons.
    if (ile() >= widoczne) kolejka_[widoczne - 1]->row->setVisible(true);
    widocznosc();
    PODST->dolAkt();
}

// ---- speed-up ------------------------------------------------------------------------------

void ProdQueScript::speedUp(float power) {
    if (kolejka_.empty()) return;
    for (int i = 0; i < widoczne && i < ile(); ++i) {
        QueProdIcoScript& e = *kolejka_[static_cast<std::size_t>(i)];
        // A power of 8 takes 8, 4, 2, 1 and 0.5 off the first five orders and nothing off the
        // rest. postep may fall below zero; nothing is finished here, but in the countdown step
        // that reaches the order as head.
        e.postep -= power * udzialy[i];
        e.speedUp(popy[i], 0);
        // The head's bar follows at the next countdown step.
        if (i > 0) e.pasekUpd();
    }
    save();
}

// ---- the strip -----------------------------------------------------------------------------

void ProdQueScript::move() {
    // The slide starts after its delay, from wherever the strip is then and by the distance of
    // the size it has then.
    auto od = std::make_shared<std::optional<Vec2>>();
    // od is shared by all copies of the step, so the start is taken once. From x = 40 with xMove =
    // 60, t = 0.5 gives 70. ruch_ is kept so that wyczysc can stop a slide under way.
    ruch_ = p_.tweens.start(
        this, 0, 1, czasRuchu, Ease::OutQuad,
        [this, od](float t) {
            if (!*od) *od = Vec2{lista->position().x, xMove};
            lista->setPosition({(*od)->x + (*od)->y * t, lista->position().y});
        },
        opoznienieRuchu);
}

void ProdQueScript::doBazy() { lista->setPosition(minim ? bazaMin : bazaNorm); }

void ProdQueScript::usun(QueProdIcoScript* ikona) {
    // The row number has to be taken before the erase, after which wiersz could no longer find the
    // icon. The icon goes before its row because it refers to it.
    const std::size_t i = wiersz(ikona);
    auto it = std::find_if(ikony_.begin(), ikony_.end(), [ikona](const auto& p) { return p.get() == ikona; });
    if (it == ikony_.end()) return;
    ikony_.erase(it);
    p_.ui.removeRow(*lista, i);
}

std::size_t ProdQueScript::wiersz(const QueProdIcoScript* ikona) const {
    std::size_t i = 0;
    for (const auto& p : ikony_) {
        if (p.get() == ikona) return i;
        ++i;
    }
    return i;
}

namespace {
float mieszaj(float a, float b, float t) { return a + (b - a) * t; }
Vec2 mieszaj(Vec2 a, Vec2 b, float t) { return {mieszaj(a.x, b.x, t), mieszaj(a.y, b.y, t)}; }

// A tween step that carries a property from what it holds on the first step (after any delay)
// to cel, landing exactly on cel.
template <class T, class Get, class Set>
auto odBiezacej(T cel, Get get, Set set) {
    // At t = 1 cel itself is set, as a + (b - a) in floating point can miss b by a rounding error.
    // od is shared for the same reason as in move.
    return [od = std::make_shared<std::optional<T>>(), cel, get, set](float t) {
        if (!*od) *od = get();
        set(t == 1 ? cel : mieszaj(**od, cel, t));
    };
}
}  // namespace

void ProdQueScript::przesun(Vec2 cel, double czas, double opoznienie) {
    p_.tweens.stop(pozycja_);
    pozycja_ = p_.tweens.start(
        this, 0, 1, czas, Ease::OutQuad,
        odBiezacej(cel, [this] { return lista->position(); }, [this](Vec2 v) { lista->setPosition(v); }),
        opoznienie);
}

void ProdQueScript::skaluj(float cel, double czas, double opoznienie) {
    p_.tweens.stop(skala_);
    skala_ = p_.tweens.start(
        this, 0, 1, czas, Ease::InBack,
        odBiezacej(cel, [this] { return lista->scale().x; }, [this](float s) { lista->setScale({s, s}); }),
        opoznienie);
}

// Opening moves the strip first and enlarges it after a delay of 0.3; closing shrinks first and
// then moves, so each takes 0.6 in all. minim and xMove change at once, ahead of the animation, so
// move and doBazy already use the new size.
void ProdQueScript::OtwProd() {
    przesun(bazaNorm, czasOtwierania, 0);
    skaluj(1, czasOtwierania, czasOtwierania);
    minim = false;
    xMove = xNorm;
}

void ProdQueScript::zamknijProd() {
    przesun(bazaMin, czasOtwierania, czasOtwierania);
    skaluj(skalaMin, czasOtwierania, 0);
    minim = true;
    xMove = xMin;
}

// ---- saving --------------------------------------------------------------------------------

void ProdQueScript::wyczysc() {
    // A slide still running would carry the emptied strip away from the base set below. kolejka_
    // is cleared before ikony_, so that it never points at destroyed icons.
    p_.tweens.stop(ruch_);
    kolejka_.clear();
    ikony_.clear();
    p_.ui.removeRows(*lista);
    doBazy();
    widocznosc();
}

void ProdQueScript::zeruj() {
    wyczysc();
    save();
}

namespace {
// The field f of every waiting order, head first, as a record column holds it.
template <class M, class K>
void kolumna(const std::deque<QueProdIcoScript*>& kolejka, M QueProdIcoScript::*f, std::optional<std::vector<K>>& out) {
    // dane_ is reused between saves, so the old values are cleared. An empty queue still leaves a
    // column of length 0, not a missing one.
    auto& v = out ? *out : out.emplace();
    v.clear();
    for (const QueProdIcoScript* e : kolejka) v.emplace_back(e->*f);
}
template <class M>
Value pokaz(const std::deque<QueProdIcoScript*>& kolejka, M QueProdIcoScript::*f) {
    Array a;
    for (const QueProdIcoScript* e : kolejka) a.emplace_back(e->*f);
    return Value(std::move(a));
}
}  // namespace

const nrbf::SavedFields<ProdQueScript, daneProdQue>& ProdQueScript::zapisywane() {
    using Q = ProdQueScript;
    using R = daneProdQue;
    using I = QueProdIcoScript;
    // Built on first use and shared by save and expose. load reads the columns itself, since an
    // order also needs an icon and a row.
    static const auto pola =
        nrbf::SavedFields<Q, R>()
            .custom("prod", nullptr, [](const Q& q, R& r) { kolumna(q.kolejka_, &I::prod, r.s_prod); },
                    [](const Q& q) { return pokaz(q.kolejka_, &I::prod); })
            .custom("czas", nullptr, [](const Q& q, R& r) { kolumna(q.kolejka_, &I::czas, r.s_czas); },
                    [](const Q& q) { return pokaz(q.kolejka_, &I::czas); })
            .custom("postep", nullptr, [](const Q& q, R& r) { kolumna(q.kolejka_, &I::postep, r.s_postep); },
                    [](const Q& q) { return pokaz(q.kolejka_, &I::postep); })
            .custom("nazwa", nullptr, [](const Q& q, R& r) { kolumna(q.kolejka_, &I::nazwa, r.s_nazwa); },
                    [](const Q& q) { return pokaz(q.kolejka_, &I::nazwa); })
            .custom("koszt", nullptr, [](const Q& q, R& r) { kolumna(q.kolejka_, &I::koszt, r.s_koszt); },
                    [](const Q& q) { return pokaz(q.kolejka_, &I::koszt); });
    return pola;
}

void ProdQueScript::save() {
    niezapisane_ = 0;
    zapisywane().save(*this, dane_);
    plik_.save(dane_);
}

void ProdQueScript::load() {
    wyczysc();
    daneProdQue r;
    // Any other status, whatever its cause, leaves an empty queue and writes that to the file.
    if (plik_.load(r) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    const auto dlugosc = [](const auto& v) { return v ? v->size() : std::size_t{0}; };
    const std::size_t n = dlugosc(r.s_prod);
    if (dlugosc(r.s_czas) != n || dlugosc(r.s_postep) != n || dlugosc(r.s_koszt) != n ||
        (r.s_nazwa && r.s_nazwa->size() != n))
        p_.log.write("ProdQueScript: the saved queue's arrays differ in length; only the orders all of them hold are kept");
    // Lengths 4, 4, 3 and 4 keep three orders. Names do not count here, since a missing one has a
    // substitute below.
    const std::size_t m = std::min({n, dlugosc(r.s_czas), dlugosc(r.s_postep), dlugosc(r.s_koszt)});
    int odrzucone = 0;
    for (std::size_t i = 0; i < m && ile() < maxKolejki; ++i) {
        const int prod = (*r.s_prod)[i];
        const float czas = (*r.s_czas)[i], postep = (*r.s_postep)[i], koszt = (*r.s_koszt)[i];
        // A postep of zero or less is accepted, as speedUp can leave one; such an order ends at
        // its first step as head. An infinite one would never run out, and an entry outside the
        // table would index prodNazwa wrongly.
        if (!wpis(prod) || !std::isfinite(czas) || czas < 0 || !std::isfinite(postep) || !std::isfinite(koszt)) {
            ++odrzucone;
            continue;
        }
        const OptString* nazwa = r.s_nazwa && i < r.s_nazwa->size() ? &(*r.s_nazwa)[i] : nullptr;
        // A missing or null name is replaced by the one in DATA. dodaj draws a full bar, hence
        // pasekUpd for the saved progress.
        dodaj(prod, czas, postep, nazwa && *nazwa ? **nazwa : DATA->prodNazwa[static_cast<std::size_t>(prod)], koszt)
            .pasekUpd();
    }
    if (odrzucone > 0)
        p_.log.write("ProdQueScript: " + std::to_string(odrzucone) + " saved order(s) could not be resumed and were dropped");
}

// ---- assembly ------------------------------------------------------------------------------

void ProdQueScript::start() {
    odliczanie_ = p_.scheduler.every(okres, [this] { odliczanie(); }, WhilePaused::Skips);
    p_.scheduler.setIdleWhen(odliczanie_, [this] { return kolejka_.empty(); });
}

void ProdQueScript::expose(Registry& r) {
    const std::string c = "ProdQueScript";
    auto wpisArg = [](const Value& v) {
        const int prod = detail::fromValue<int>(v);
        if (!wpis(prod)) throw ArgumentError("expected a basic-production entry 0-" + std::to_string(sizes::materials - 1));
        return prod;
    };
    r.operation(c, "queAdd", 3, [this, wpisArg](const Args& a) {
        return Value(queAdd(wpisArg(a[0]), detail::fromValue<float>(a[1]), detail::fromValue<std::string>(a[2])));
    });
    r.operation(c, "queAdd", 4, [this, wpisArg](const Args& a) {
        return Value(queAdd(wpisArg(a[0]), detail::fromValue<float>(a[1]), detail::fromValue<std::string>(a[2]),
                            detail::fromValue<float>(a[3])));
    });
    r.operation(c, "speedUp", this, &ProdQueScript::speedUp);
    r.operation(c, "OtwProd", this, &ProdQueScript::OtwProd);
    r.operation(c, "zamknijProd", this, &ProdQueScript::zamknijProd);
    r.operation(c, "move", this, &ProdQueScript::move);
    r.operation(c, "odliczanie", this, &ProdQueScript::odliczanie);
    r.operation(c, "zeruj", this, &ProdQueScript::zeruj);
    r.operation(c, "load", this, &ProdQueScript::load);
    r.operation(c, "save", this, &ProdQueScript::save);
    r.field(c, "minim", [this] { return Value(minim); });
    r.field(c, "xMove", [this] { return Value(xMove); });
    r.field(c, "xNorm", [] { return Value(xNorm); });
    r.field(c, "xMin", [] { return Value(xMin); });
    r.field(c, "pref", [] { return Value(pref); });
    r.field(c, "ile", [this] { return Value(ile()); });
    // The waiting orders, head first.
    r.field(c, "entries", [this] {
        Array a;
        for (const QueProdIcoScript* e : kolejka_)
            a.emplace_back(Object{{"name", Value(e->name)},
                                  {"prod", Value(e->prod)},
                                  {"czas", Value(e->czas)},
                                  {"postep", Value(e->postep)},
                                  {"nazwa", Value(e->nazwa)},
                                  {"koszt", Value(e->koszt)}});
        return Value(std::move(a));
    });
    // Every icon in the strip, waiting or vanishing, in row order.
    r.field(c, "ikony", [this] {
        Array a;
        for (const auto& e : ikony_)
            a.emplace_back(Object{{"name", Value(e->name)}, {"znika", Value(e->znika())}, {"row", Value(e->row->name())}});
        return Value(std::move(a));
    });
    zapisywane().expose(r, c, *this);
    // What the references point at, by component name.
    r.field(c, "DATA", [this] { return DATA ? Value("daneScript") : Value(); });
    r.field(c, "STAT", [this] { return STAT ? Value("statsScript") : Value(); });
    r.field(c, "PODST", [this] { return PODST ? Value("PodstawoweProdScript") : Value(); });
    // The icon's own operations, on the icon at a position of the strip.
    const std::string ico = "QueProdIcoScript";
    // The position counts vanishing icons too: while one is still fading at the front, the head
    // order is at position 1.
    auto ikona = [this](const Value& v) -> QueProdIcoScript& {
        const auto i = detail::fromValue<int>(v);
        if (i < 0 || static_cast<std::size_t>(i) >= ikony_.size())
            throw ArgumentError("no icon at position " + std::to_string(i) + " of " + std::to_string(ikony_.size()));
        return **std::next(ikony_.begin(), i);
    };
    r.operation(ico, "gen", 1, [ikona](const Args& a) { ikona(a[0]).gen(); return Value(); });
    r.operation(ico, "pojaw", 1, [ikona](const Args& a) { ikona(a[0]).pojaw(); return Value(); });
    r.operation(ico, "pasekUpd", 1, [ikona](const Args& a) { ikona(a[0]).pasekUpd(); return Value(); });
    r.operation(ico, "speedUp", 3, [ikona](const Args& a) {
        ikona(a[0]).speedUp(detail::fromValue<float>(a[1]), detail::fromValue<float>(a[2]));
        return Value();
    });
}

}  // namespace fab
