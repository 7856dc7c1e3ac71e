#include "money/zarzadFakturamiScript.h"

#include <algorithm>

#include "money/cashScript.h"
#include "money/fakKlikScript.h"
#include "money/wyswFaktScript.h"
#include "nrbf/RecordChecks.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/statsScript.h"

namespace fab {

namespace {
// A missing list gives no lines, and null entries within a list are skipped.
std::vector<std::string> linesOf(const faktura& f) {
    std::vector<std::string> out;
    if (f.listaSprzedanychT)
        for (const auto& line : *f.listaSprzedanychT)
            if (line) out.push_back(*line);
    return out;
}
}  // namespace

zarzadFakturamiScript::zarzadFakturamiScript(Platform& p) : p_(p), plik_(p.storage, p.log) {
    rolkaFaktur = &p.ui.add("zarzadFakturamiScript.rolkaFaktur", ElementKind::List);
    fakturyPan = &p.ui.add("zarzadFakturamiScript.fakturyPan", ElementKind::Panel);
    fakturyPan->setVisible(false);
    fakturyB = &p.ui.add("zarzadFakturamiScript.fakturyB", ElementKind::Button);
    zamknijB = &p.ui.add("zarzadFakturamiScript.zamknijB", ElementKind::Button);
    p.ui.defineTemplate(RowTemplate{fakPref,
                                    {{"nrT", ElementKind::Text},
                                     {"kwotaT", ElementKind::Text},
                                     {"czasT", ElementKind::Text},
                                     {"pasek", ElementKind::Image},
                                     // An energy bill's period, "100–200" game seconds; empty for the rest.
                                     {"okresT", ElementKind::Text}}});
}

zarzadFakturamiScript::~zarzadFakturamiScript() {
    // The one-second routine captures this, so it must not fire after the object is gone.
    if (dueRoutine_) p_.scheduler.release(dueRoutine_);
    if (offerRoutine_) p_.scheduler.release(offerRoutine_);
}

void zarzadFakturamiScript::bind(UiModel& ui) {
    ui.at("zarzadFakturamiScript.fakturyB").onClick = [this] { pokazFaktury(); };
    ui.at("zarzadFakturamiScript.zamknijB").onClick = [this] { ukryjFaktury(); };
}

// Opening catches the rows up with everything that happened while the list was closed.
void zarzadFakturamiScript::pokazFaktury() {
    fakturyPan->setVisible(true);
    szykuj();
}

void zarzadFakturamiScript::ukryjFaktury() { fakturyPan->setVisible(false); }

// Numbers label the invoices only: past the highest a file holds they start again at 1.
int zarzadFakturamiScript::fakNast() {
    nastepnyNR = nastepnyNR >= nrbf::kMaxCount ? 1 : nastepnyNR + 1;
    return nastepnyNR;
}

void zarzadFakturamiScript::wystaw(faktura f, bool replacesOpen) {
    if (replacesOpen)
        std::erase_if(fak, [typ = f.typ](const faktura& o) { return o.typ == typ; });
    fak.push_back(std::move(f));
    save();
}

void zarzadFakturamiScript::settle(const faktura& f) {
    if (f.kwota <= 0) {
        kasaScr->useCash(-f.kwota, f.typ == invoice::energy ? cash::energy : cash::toBeCounted);
    } else if (f.typ == invoice::market) {
        kasaScr->addCash(f.kwota, cash::rawSale);
    } else if (f.typ == invoice::productSale) {
        kasaScr->addCash(f.kwota, cash::productSale);
        p_.events.publish(events::ProductsPaid{linesOf(f)});
    }
}

void zarzadFakturamiScript::postepCheck() {
    if (znane_ > fak.size()) znane_ = 0;  // the list was cut down elsewhere: take it all as new
    if (!STAT->pause) {
        // Settling may append (the bankruptcy countdown), so the length is read afresh and no
        // reference into the list is held across a payment.
        for (std::size_t i = 0; i < fak.size(); ++i) {
            if (fak[i].czas < 1) continue;
            fak[i].czas -= 1;
            if (fak[i].czas < 1) {
                faktura due = fak[i];
                settle(due);
            }
        }
    }
    // What the rows would have seen of the new invoices, before the erasing and sorting mix them.
    if (!wiersze()) zanotujNowe();
    std::erase_if(fak, [](const faktura& f) { return f.czas <= 0; });
    if (!odliczanieBankrut) std::erase_if(fak, [](const faktura& f) { return f.typ == invoice::bankruptcy; });
    // Counting down keeps the order, so most seconds find the list sorted already.
    const auto later = [](const faktura& a, const faktura& b) { return a.czas > b.czas; };
    if (!std::is_sorted(fak.begin(), fak.end(), later)) std::stable_sort(fak.begin(), fak.end(), later);
    if (wiersze()) szykuj();
    else wierszeDla(fak.size());
    znane_ = fak.size();
    save();
}

bool zarzadFakturamiScript::wiersze() const { return fakturyPan->visible() || odliczanieBankrut || rzedyBankrut_; }

void zarzadFakturamiScript::zanotujNowe() {
    for (std::size_t i = znane_; i < fak.size(); ++i) {
        Pelny* known = nullptr;
        (void)fillOf(fak[i], known);
    }
    znane_ = fak.size();
}

void zarzadFakturamiScript::odswiez() {
    if (znane_ > fak.size()) znane_ = 0;
    if (wiersze()) {
        szykuj();
    } else {
        zanotujNowe();
        wierszeDla(fak.size());
    }
}

// Puts the number above bit 16 and the type below it: number 3 with type 'p' (112) gives 3 * 65536
// + 112 = 196720. Entries equal in both, such as several offers numbered 0, share one key.
std::uint64_t zarzadFakturamiScript::kluczPelnego(const faktura& f) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(f.nr)) << 16) | f.typ;
}

float zarzadFakturamiScript::fillOf(const faktura& f, Pelny*& known) {
    int ref = f.czas;
    if (f.typ == invoice::quarter) ref = std::max(ref, static_cast<int>(DATA->czasKwartalu));
    if (f.typ == invoice::energy) ref = std::max(ref, static_cast<int>(DATA->terminPlatnosciEnergia));
    if (!known) known = &pelnyCzas_[kluczPelnego(f)];
    Pelny& seen = *known;
    seen.czas = std::max(seen.czas, ref);
    if (seen.krok != krok_) {
        seen.krok = krok_;
        ++dotkniete_;
    }
    return seen.czas > 0 ? std::clamp(static_cast<float>(f.czas) / static_cast<float>(seen.czas), 0.0f, 1.0f)
                         : 0.0f;
}

// The billing period an energy bill is for: the clock made it at the end of a period, and its due
// time has counted down with the clock since, so the clock less the time it has waited is that end.
std::string zarzadFakturamiScript::okresRachunku(const faktura& f) const {
    const int okres = std::max(1, static_cast<int>(DATA->okresEnergii));
    const long long czekal = static_cast<long long>(DATA->terminPlatnosciEnergia) - f.czas;
    const long long koniec = std::max<long long>(okres, (STAT->gameTime - czekal + okres / 2) / okres * okres);
    return std::to_string(koniec - okres) + "\u2013" + std::to_string(koniec);
}

void zarzadFakturamiScript::pokaz(std::size_t i, const faktura& f, bool nowy) {
    Pokazany& p = pokazane_[i];
    if (nowy || p.nr != f.nr) {
        klik_[i]->nazwa = std::to_string(f.nr);
        p.nrT->setText(klik_[i]->nazwa);
    }
    if (nowy || p.typ != f.typ || p.kwota != f.kwota) {
        if (f.typ == invoice::bankruptcy) p.kwotaT->setText("BANKRUCTWO");
        else if (f.typ == invoice::offer) p.kwotaT->setText("OFERTA");
        else p.kwotaT->setText(p_.culture.format(f.kwota, "#.00"));
        p.kwotaT->setMark(f.typ == invoice::bankruptcy ? Mark::Bankruptcy
                          : f.typ == invoice::offer    ? Mark::Offer
                                                       : Mark::None);
        const Mark rodzaj = f.kwota > 0 ? Mark::Receivable
                            : f.typ == invoice::quarter || f.typ == invoice::offer ? Mark::Neutral
                                                                                   : Mark::Payable;
        p.pasek->setPicture(rodzaj == Mark::Receivable ? "receivable" : rodzaj == Mark::Neutral ? "neutral" : "payable");
        p.pasek->setMark(rodzaj);
        p.okresT->setText(f.typ == invoice::energy ? okresRachunku(f) : "");
    }
    if (nowy || p.czas != f.czas) p.czasT->setText(p_.culture.toString(f.czas));
    // The entry a row kept was seen at the last step, so it has not been erased since.
    if (nowy || p.nr != f.nr || p.typ != f.typ) p.pelny = nullptr;
    p.pasek->setFill(fillOf(f, p.pelny));
    p.nr = f.nr;
    p.typ = f.typ;
    p.kwota = f.kwota;
    p.czas = f.czas;
}

void zarzadFakturamiScript::wierszeDla(std::size_t n) {
    if (pokazane_.size() > n) {
        p_.ui.removeRows(*rolkaFaktur, n);
        klik_.resize(n);
        pokazane_.resize(n);
    }
    while (pokazane_.size() < n) {
        Element& row = p_.ui.addRow(*rolkaFaktur, fakPref);
        klik_.push_back(std::make_unique<fakKlikScript>(*this, std::string()));
        fakKlikScript* k = klik_.back().get();
        // A row of a closed list (tapped by a script) opens the invoice it shows once drawn.
        row.onClick = [this, k] {
            zarzadFakturamiScript* self = this;  // the row may go with the catching up
            fakKlikScript* klik = k;
            if (!self->fakturyPan->visible()) {
                self->szykuj();
                if (std::none_of(self->klik_.begin(), self->klik_.end(), [klik](const auto& o) { return o.get() == klik; }))
                    return;
            }
            klik->klik();
        };
        pokazane_.push_back(
            Pokazany{row.child("nrT"), row.child("kwotaT"), row.child("czasT"), row.child("pasek"), row.child("okresT")});
    }
}

void zarzadFakturamiScript::szykuj() {
    ++krok_;
    dotkniete_ = 0;
    const std::size_t n = fak.size();
    wierszeDla(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool nowy = pokazane_[i].pusty;
        pokaz(i, fak[i], nowy);
        pokazane_[i].pusty = false;
    }
    // Forget the bars of invoices that are gone (numbers start again after a new game).
    if (pelnyCzas_.size() > dotkniete_)
        std::erase_if(pelnyCzas_, [this](const auto& e) { return e.second.krok != krok_; });
    znane_ = n;
    rzedyBankrut_ = std::any_of(fak.begin(), fak.end(), [](const faktura& f) { return f.typ == invoice::bankruptcy; });
}

void zarzadFakturamiScript::czysc() {
    rzedyBankrut_ = false;
    p_.ui.removeRows(*rolkaFaktur);
    klik_.clear();
    pokazane_.clear();
}

void zarzadFakturamiScript::wyszukaj(int numer) {
    auto it = std::find_if(fak.begin(), fak.end(), [numer](const faktura& f) { return f.nr == numer; });
    if (it == fak.end()) return;
    const faktura f = *it;
    // The quarterly report opens itself on the event; the invoice panels are this folder's own.
    p_.events.publish(events::InvoiceOpened{f.nr, f.typ});
    if (f.typ == invoice::quarter) {
        // shown by the quarterly report itself, on the event
    } else if (f.typ == invoice::market) {
        WYSMARK->show();
        WYSMARK->wypelnij(f.nr, f.kwota, linesOf(f), 'm');
    } else if (f.typ == invoice::productSale) {
        WYSFAK->show();
        WYSFAK->wypelnij(f.nr, f.kwota, linesOf(f), 'p');
    } else {
        // An invoice with no detail of its own (an energy bill, an offer) opens nothing, so the
        // game is not paused behind a panel that never shows.
        return;
    }
    STAT->pauzuj();
}

void zarzadFakturamiScript::zeruj() {
    nastepnyNR = 0;
    // Numbers start again: no bar may take the longest time of an invoice of the last game.
    pelnyCzas_.clear();
    for (Pokazany& p : pokazane_) p.pelny = nullptr;
    faktura marker;
    marker.kwota = 0;
    marker.czas = static_cast<int>(DATA->czasKwartalu);
    marker.typ = invoice::quarter;
    marker.nr = nastepnyNR;
    fak.clear();
    fak.push_back(std::move(marker));
    save();
}

namespace {
// load, save and expose share this table, so the names in the file and in the registry agree.
const nrbf::SavedFields<zarzadFakturamiScript, daneFak>& zapisywane() {
    using Z = zarzadFakturamiScript;
    static const auto pola = nrbf::SavedFields<Z, daneFak>()
                                 .field("nastepnyNR", &Z::nastepnyNR, &daneFak::s_nastepnyNR)
                                 .field("fak", &Z::fak, &daneFak::s_fak);  // a list stored as null holds none
    return pola;
}
}  // namespace

void zarzadFakturamiScript::load() {
    // A result other than Loaded starts the list of a new game and writes it to the file.
    if (plik_.load(dane) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    zapisywane().load(*this, dane);
}

void zarzadFakturamiScript::save() {
    // A second's countdown changes the due times and nothing else: the record takes those in
    // place, and its file writes just them at their places in its last bytes, instead of copying
    // and walking every invoice. An invoice is complete when it joins the list, so the same
    // numbers and types in the same order mean the same invoices.
    const bool tenSam = dane.s_fak && dane.s_fak->size() == fak.size() &&
                        std::equal(fak.begin(), fak.end(), dane.s_fak->begin(), [](const faktura& a, const faktura& b) {
                            return a.nr == b.nr && a.typ == b.typ;
                        });
    if (tenSam) {
        dane.s_nastepnyNR = nastepnyNR;
        for (std::size_t i = 0; i < fak.size(); ++i) {
            faktura& z = (*dane.s_fak)[i];
            z.czas = fak[i].czas;
            z.kwota = fak[i].kwota;
        }
        plik_.saveValues(dane);
        return;
    }
    zapisywane().save(*this, dane);
    plik_.save(dane);
}

void zarzadFakturamiScript::start() {
    dueRoutine_ = p_.scheduler.every(1.0, [this] { postepCheck(); });
    // Offers are not generated on a timer: the routine only keeps its slot.
    offerRoutine_ = p_.scheduler.every(15.0, [] {});
    p_.scheduler.setIdleWhen(offerRoutine_, [] { return true; });
}

void zarzadFakturamiScript::expose(Registry& r) {
    const std::string c = "zarzadFakturamiScript";
    r.operation(c, "fakNast", this, &zarzadFakturamiScript::fakNast);
    r.operation(c, "pokazFaktury", this, &zarzadFakturamiScript::pokazFaktury);
    r.operation(c, "ukryjFaktury", this, &zarzadFakturamiScript::ukryjFaktury);
    r.operation(c, "szykuj", this, &zarzadFakturamiScript::szykuj);
    r.operation(c, "czysc", this, &zarzadFakturamiScript::czysc);
    r.operation(c, "wyszukaj", this, &zarzadFakturamiScript::wyszukaj);
    r.operation(c, "postepCheck", this, &zarzadFakturamiScript::postepCheck);
    r.operation(c, "zeruj", this, &zarzadFakturamiScript::zeruj);
    r.operation(c, "load", this, &zarzadFakturamiScript::load);
    r.operation(c, "save", this, &zarzadFakturamiScript::save);
    // A tap on row i of the list, as its row control delivers it.
    r.operation("fakKlikScript", "klik", 1, [this](const Args& a) {
        auto i = detail::fromValue<int>(a[0]);
        // The index counts the rows built by the last szykuj; an invoice appended since then has
        // no row to tap yet.
        if (i < 0 || static_cast<std::size_t>(i) >= klik_.size()) throw ArgumentError("no invoice row " + std::to_string(i));
        klik_[static_cast<std::size_t>(i)]->klik();
        return Value();
    });
    zapisywane().expose(r, c, *this);
    r.field(c, "odliczanieBankrut", [this] { return Value(odliczanieBankrut); });
    r.field(c, "dane", [this] { return nrbf::membersValue(dane); });
}

}  // namespace fab
