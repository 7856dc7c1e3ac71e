/*
 * Sells the unlock of the product held in ktory, whose price is looked up from its own tier on
 * each call and not stored. pokaz fills the labels and opens the panel through PROD, and cancel
 * only closes it. OK charges KASA, unlocks the product in DATA, saves, and then announces the
 * unlock to the listeners.
 */
#include "production/unlockProdScript.h"

#include <string>

#include "money/cashScript.h"
#include "production/ProductionTiersScriptDwa.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"


namespace fab {

unlockProdScript::unlockProdScript(Platform& p) : p_(p) {
    coT = &p.ui.add("unlockProdScript.coT", ElementKind::Text);
    zaileT = &p.ui.add("unlockProdScript.zaileT", ElementKind::Text);
    okB = &p.ui.add("unlockProdScript.okB", ElementKind::Button);
    cancelB = &p.ui.add("unlockProdScript.cancelB", ElementKind::Button);
}

// The dialog opens from a product's own tier list, but a call may name any product: its own
// tier sets the price and the reward, never the tier on screen.
int unlockProdScript::tier() const {
    if (!DATA->wKatalogu(ktory)) return 0;
    const int t = DATA->prodTier[static_cast<std::size_t>(ktory)];
    // A tier outside the price table becomes 0, so cena has a valid index as long as the table
    // holds one entry. OK reads 0 as nothing to sell and closes without a charge.
    return t >= 0 && static_cast<std::size_t>(t) < DATA->tierUnlockPrice.size() ? t : 0;
}

float unlockProdScript::cena() const { return DATA->tierUnlockPrice[static_cast<std::size_t>(tier())]; }

void unlockProdScript::pokaz() {
    coT->setText(DATA->wKatalogu(ktory) ? DATA->prodNazwa[static_cast<std::size_t>(ktory)] : std::string());
    zaileT->setText(p_.culture.toString(cena()));
    PROD->showUnlockPanel(true);
}

void unlockProdScript::showFor(int entry) {
    ktory = entry;
    pokaz();
}

void unlockProdScript::cancel() { PROD->showUnlockPanel(false); }

void unlockProdScript::OK() {
    if (!DATA->wKatalogu(ktory) || tier() == 0) {
        cancel();
        return;
    }
    KASA->useCash(cena(), cash::unlock);
    DATA->unlock(ktory);
    DATA->save();
    // The event goes out last because challangeScript looks at the product's unlocked flag when it
    // arrives; sent before DATA->unlock, it would find the product still locked.
    p_.events.publish(events::ProductUnlocked{ktory, tier()});
    cancel();
}

void unlockProdScript::bind(UiModel& ui) {
    ui.at("unlockProdScript.okB").onClick = [this] { OK(); };
    ui.at("unlockProdScript.cancelB").onClick = [this] { cancel(); };
}

void unlockProdScript::expose(Registry& r) {
    const std::string c = "unlockProdScript";
    r.operation(c, "pokaz", this, &unlockProdScript::pokaz);
    r.operation(c, "cancel", this, &unlockProdScript::cancel);
    r.operation(c, "OK", this, &unlockProdScript::OK);
    r.field(c, "ktory", [this] { return Value(ktory); });
}

}  // namespace fab
