#include "ui/plusminusScript.h"

#include "progression/upgradeOptionsScript.h"

namespace fab {

plusminusScript::plusminusScript(Platform& p, std::string przycisk) : p_(p), przycisk_(std::move(przycisk)) {
    // The delay repeats from its own due times, so the steps keep their pace at any frame rate.
    opoznienie_ = p.scheduler.create(opoznienie, [this] { corut = true; }, true);
}

plusminusScript::~plusminusScript() {
    p_.scheduler.release(opoznienie_);
    if (klatka_) p_.scheduler.removeFrameHook(klatka_);
}

void plusminusScript::nacisnij() {
    plusminus = przycisk_ == "ButtonPlus" ? 1 : -1;
    wcisnij = true;
    corut = true;
    // Only a held button looks at the frames.
    if (!klatka_) klatka_ = p_.scheduler.onFrame([this](double) { klatka(); });
}

void plusminusScript::pusc() {
    // A press released before any frame has passed still steps once.
    if (wcisnij && corut && !p_.scheduler.active(opoznienie_)) krok();
    wcisnij = false;
    corut = false;
    p_.scheduler.stop(opoznienie_);
    if (klatka_) {
        p_.scheduler.removeFrameHook(klatka_);
        klatka_ = 0;
    }
}

void plusminusScript::klatka() {
    if (!wcisnij) return;
    // A button that is no longer on screen (the panel was closed under the finger) is let go.
    if (!el_ || !el_->visible() || !UOPS->panelWidoczny()) {
        wcisnij = false;
        pusc();
        return;
    }
    if (!corut) return;
    krok();
    corut = false;
    p_.scheduler.start(opoznienie_);
}

void plusminusScript::krok() { UOPS->plusMinusOpt(plusminus); }

void plusminusScript::bind(UiModel& ui) {
    el_ = &ui.at("upgradeOptionsScript." + przycisk_);
    el_->onPress = [this] { nacisnij(); };
    el_->onRelease = [this] { pusc(); };
}

void plusminusScript::expose(Registry& r) {
    const std::string c = "plusminusScript." + przycisk_;
    r.operation(c, "nacisnij", this, &plusminusScript::nacisnij);
    r.operation(c, "pusc", this, &plusminusScript::pusc);
    r.field(c, "wcisnij", [this] { return Value(wcisnij); });
    r.field(c, "corut", [this] { return Value(corut); });
    r.field(c, "plusminus", [this] { return Value(plusminus); });
}

}  // namespace fab
