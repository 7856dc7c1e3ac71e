/*
 * Keeps the player's balance with its income and cost totals, saves them and shows the balance as
 * an animated number. Receipts and payments are first checked for a finite result, then booked,
 * shown, saved and announced, in that order. Refreshing the display also publishes the result and
 * balance and checks for bankruptcy, which can issue an invoice through FAK. The animation only
 * affects the text; the balance itself changes at once.
 */
#include "money/cashScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "money/Konwerter.h"
#include "money/zarzadFakturamiScript.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "state/UpgradeLevels.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"

namespace fab {

namespace {
// A NaN or infinite balance never returns to a number (no bankruptcy check fires on it again),
// so money that would take the balance or a total there is refused and logged.
bool skonczone(std::initializer_list<float> wyniki) {
    // Callers pass 0 in place of a total that a booking does not touch, and 0 always passes.
    return std::all_of(wyniki.begin(), wyniki.end(), [](float v) { return std::isfinite(v); });
}
void odrzuc(Log& log, const char* co, float ile, const std::string& tyt) {
    log.write(std::string("cash: ") + co + " of " + std::to_string(ile) + " under \"" + tyt +
              "\" would leave the balance or a total beyond any number; refused");
}
}  // namespace

cashScript::cashScript(Platform& p)
    : kasa(static_cast<std::uint32_t>(p.random.next()), 0.0f),
      kasaT(&p.ui.add("cashScript.kasaT", ElementKind::Text)),
      p_(p),
      plik_(p.storage, p.log),
      kasaN_(*kasaT, p.culture, "#.00") {
    kasaDT = &p.ui.add("cashScript.kasaDT", ElementKind::Text);
    // The balance shows cents.
    p.tweens.setShows(this, {"cashScript.kasaT"}, 0.01f);
}

cashScript::~cashScript() {
    // The tweens and the delayed starts hold this object's pointer, so both must be ended before
    // it goes away.
    p_.tweens.stopAll(this);
    for (RoutineId id : pending_) p_.scheduler.release(id);
}

void cashScript::addCash(float ile, std::string tyt) {
    // Raw and product sales have a total of their own; any other title moves only the balance and
    // leaves iTot as it is.
    const float* suma = tyt == cash::rawSale ? &iRawS : tyt == cash::productSale ? &iProd : nullptr;
    // The results are tested before anything is written, so a refused receipt leaves balance and
    // totals untouched.
    if (!skonczone({kasa.get() + ile, suma ? *suma + ile : 0, suma ? iTot + ile : 0}))
        return odrzuc(p_.log, "a receipt", ile, tyt);
    kasa += ile;
    if (tyt == cash::rawSale) {
        iRawS += ile;
        iTot += ile;
    } else if (tyt == cash::productSale) {
        iProd += ile;
        iTot += ile;
    }
    kasaUpd();
    save();
    // The title is moved away here, so this has to stay the last use of tyt.
    p_.events.publish(events::CashMoved{ile, std::move(tyt)});
}

void cashScript::useCash(float ile, std::string tyt) {
    // Points at the cost total that matches the title. It stays null for an unknown title, and
    // then the payment lowers the balance without counting as a cost.
    float* total = nullptr;
    if (tyt == cash::rawBuy) total = &cRawB;
    else if (tyt == cash::rawProcessing) total = &cRawP;
    else if (tyt == cash::unlock) total = &cUnl;
    else if (tyt == cash::mine) total = &cRawM;
    else if (tyt == cash::upgrade) total = &cUprg;
    if (!skonczone({kasa.get() - ile, total ? *total + ile : 0, total ? cTot + ile : 0}))
        return odrzuc(p_.log, "a payment", ile, tyt);
    kasa -= ile;
    if (total) {
        *total += ile;
        cTot += ile;
    }
    kasaUpd();
    save();
    // Payments are announced with a minus sign, so listeners can tell them from receipts by the
    // sign alone.
    p_.events.publish(events::CashMoved{-ile, std::move(tyt)});
}

void cashScript::kasaUpd() {
    kasaR();
    // The result is income minus costs: totals of 500 and 320 publish 180.
    p_.events.publish(events::ResultChanged{iTot - cTot});
    p_.events.publish(events::BalanceChanged{kasa.get()});
    bankrutCheck();
}

// Starts or ends the bankruptcy countdown when the balance changes sign. A balance of exactly 0
// changes nothing: going from 50 to -10 starts it, 0 leaves it running, and 5 ends it.
void cashScript::bankrutCheck() {
    float b = kasa.get();
    if (odliczanieBankrut && b > 0) {
        odliczanieBankrut = false;
        FAK->setBankruptcyCountdown(false);
    } else if (!odliczanieBankrut && b < 0) {
        // Set before the invoice is issued, so a further check while the balance is still negative
        // does not issue a second one.
        odliczanieBankrut = true;
        FAK->setBankruptcyCountdown(true);
        faktura f;
        f.kwota = 0;
        f.czas = upgrade11Seconds();
        f.typ = 'b';
        f.nr = FAK->fakNast();
        FAK->wystaw(std::move(f));
    }
}

void cashScript::fastLoan() {
    faktura f;
    f.kwota = kasa.get() * -1.2f * -1.2f;
    f.czas = upgrade11Seconds();
    f.typ = 's';
    f.nr = 0;
    FAK->wystaw(std::move(f));
}

void cashScript::koniecKwartalu() {
    cUnl = cRawM = cRawB = cRawP = cTot = 0;
    iRawS = iProd = iTot = 0;
}

void cashScript::kasaup(float punktyy) { kasaN_.show(punktyy); }

void cashScript::kasadown(int punktyy2) { kasaDT->setText(Konwerter::kasaConv(punktyy2)); }

// Animates the shown balance from its present text to the real one, after a delay of 0.15 s and
// over half a second. The start is read now but the target only when the delay ends, so payments
// made in between are included.
void cashScript::kasaR() {
    float from = shownValue();
    // Ids of delays that have already run are dropped here, which keeps the list from growing with
    // each payment.
    std::erase_if(pending_, [this](RoutineId id) { return !p_.scheduler.active(id); });
    pending_.push_back(p_.scheduler.after(0.15, [this, from] {
        p_.tweens.start(this, from, kasa.get(), 0.5, Ease::InQuad, [this](float v) { kasaup(v); });
    }));
}

// Reads the number back from the label, so a new animation continues from what the player sees,
// even halfway through another one. The culture's signs are replaced by plain ones: with a comma
// as decimal separator, -3,25 becomes -3.25.
float cashScript::shownValue() const {
    const auto& conv = p_.culture.conventions();
    const std::string& t = kasaT->text();
    std::string plain;
    for (std::size_t i = 0; i < t.size();) {
        if (!conv.negativeSign.empty() && t.compare(i, conv.negativeSign.size(), conv.negativeSign) == 0) {
            plain += '-';
            i += conv.negativeSign.size();
        } else if (!conv.decimalSeparator.empty() &&
                   t.compare(i, conv.decimalSeparator.size(), conv.decimalSeparator) == 0) {
            plain += '.';
            i += conv.decimalSeparator.size();
        } else if (!conv.groupSeparator.empty() && t.compare(i, conv.groupSeparator.size(), conv.groupSeparator) == 0) {
            // Group separators are skipped without a replacement, since from_chars does not accept
            // them.
            i += conv.groupSeparator.size();
        } else {
            plain += t[i++];
        }
    }
    float v = 0;
    auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    // The whole text must be a number. An empty label or leftover characters give 0, and so do inf
    // and nan, which from_chars would accept.
    if (r.ec != std::errc() || r.ptr != plain.data() + plain.size() || !std::isfinite(v)) return 0;
    return v;
}

int cashScript::upgrade11Seconds() const {
    // Cut towards zero, as the due time is whole seconds.
    return static_cast<int>(UPG->wartosc(11));
}

void cashScript::zeruj() {
    kasa = 200.0f;
    cRawB = cRawP = cUnl = cRawM = cTot = 0;
    iRawS = iProd = iTot = 0;
    // A new game shows its balance at once; an animation still running towards the old
    // balance would overwrite it.
    p_.tweens.stopAll(this);
    // A delay still waiting would start a fresh animation after the tweens were stopped, so it is
    // released too.
    for (RoutineId id : pending_) p_.scheduler.release(id);
    pending_.clear();
    kasaup(kasa.get());
    save();
}

namespace {
// One table pairs each live field with its place in the save record. Loading, saving and the
// registry all use it, so a field added here reaches all three. It is built once, on first use.
const nrbf::SavedFields<cashScript, daneCash>& zapisywane() {
    static const auto pola = nrbf::SavedFields<cashScript, daneCash>()
                                 .field("kasa", &cashScript::kasa, &daneCash::s_kasa)
                                 .field("cRawB", &cashScript::cRawB, &daneCash::s_cRawB)
                                 .field("cRawP", &cashScript::cRawP, &daneCash::s_cRawP)
                                 .field("cUnl", &cashScript::cUnl, &daneCash::s_cUnl)
                                 .field("cRawM", &cashScript::cRawM, &daneCash::s_cRawM)
                                 .field("cTot", &cashScript::cTot, &daneCash::s_cTot)
                                 .field("iRawS", &cashScript::iRawS, &daneCash::s_iRawS)
                                 .field("iProd", &cashScript::iProd, &daneCash::s_iProd)
                                 .field("iTot", &cashScript::iTot, &daneCash::s_iTot);
    return pola;
}
}  // namespace

void cashScript::load() {
    if (plik_.load(dane) != nrbf::LoadStatus::Loaded) {
        // If no record could be loaded, a new game's values are set, and zeruj also writes them to
        // storage.
        zeruj();
        return;
    }
    zapisywane().load(*this, dane);
}

void cashScript::save() {
    // The record must be filled from the live fields first, or the previous values would be
    // written again.
    zapisywane().save(*this, dane);
    plik_.save(dane);
}

// Shows the balance directly, without an animation.
void cashScript::start() { kasaup(kasa.get()); }

void cashScript::expose(Registry& r) {
    const std::string c = "cashScript";
    r.operation(c, "addCash", this, &cashScript::addCash);
    r.operation(c, "useCash", this, &cashScript::useCash);
    r.operation(c, "kasaUpd", this, &cashScript::kasaUpd);
    r.operation(c, "bankrutCheck", this, &cashScript::bankrutCheck);
    r.operation(c, "fastLoan", this, &cashScript::fastLoan);
    r.operation(c, "koniecKwartalu", this, &cashScript::koniecKwartalu);
    r.operation(c, "kasaup", this, &cashScript::kasaup);
    r.operation(c, "kasadown", this, &cashScript::kasadown);
    r.operation(c, "zeruj", this, &cashScript::zeruj);
    r.operation(c, "load", this, &cashScript::load);
    r.operation(c, "save", this, &cashScript::save);
    // The Konwerter functions are static and need no object, so they are registered here under
    // their own name.
    r.operation("Konwerter", "kasaConv", 1, [](const Args& a) {
        return Value(Konwerter::kasaConv(detail::fromValue<int>(a[0])));
    });
    r.operation("Konwerter", "kasaDecode", 1, [](const Args& a) {
        return Value(Konwerter::kasaDecode(detail::fromValue<std::string>(a[0])));
    });

    zapisywane().expose(r, c, *this);
    r.field(c, "CashCountN", [this] { return Value(CashCountN()); });
    r.field(c, "odliczanieBankrut", [this] { return Value(odliczanieBankrut); });
    r.field(c, "cUprg", [this] { return Value(cUprg); });
    r.field(c, "dane", [this] { return nrbf::membersValue(dane); });
    r.field(c, "kasaT", [this] { return Value(kasaT->text()); });
    r.field(c, "kasaDT", [this] { return Value(kasaDT->text()); });
}

}  // namespace fab
