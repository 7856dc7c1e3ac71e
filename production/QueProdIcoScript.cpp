#include "production/QueProdIcoScript.h"

#include <algorithm>

#include "production/ProdQueScript.h"

namespace fab {

namespace {
constexpr double czasPojawiania = 1.0;
constexpr double czasZnikania = 1.0;
constexpr double czasPopu = 0.1;
// The icon leaves the strip once its slide has ended (a 1 s delay and a 1 s slide).
constexpr double czasDoUsuniecia = 2.1;
}  // namespace

QueProdIcoScript::QueProdIcoScript(Platform& p, ProdQueScript& que, Element& r)
    : row(&r), czasT(r.child("czasT")), pasek(r.child("pasek")), p_(p), que_(que) {}

QueProdIcoScript::~QueProdIcoScript() {
    p_.tweens.stopAll(this);
    if (next_) p_.scheduler.release(next_);
}

void QueProdIcoScript::skala(float from, float to, double t, Ease e) {
    p_.tweens.stop(skala_);
    row->setScale({from, from});
    skala_ = p_.tweens.start(this, from, to, t, e, [this](float v) { row->setScale({v, v}); });
}

void QueProdIcoScript::gen() {
    pasek->setSize({pelnyPasek, pasek->size().y});
    pasek->setFill(1);
    czasT->setText(nazwa);
    row->setScale({0, 0});
    pojaw();
}

void QueProdIcoScript::pojaw() { skala(0, 1, czasPojawiania, Ease::OutBack); }

void QueProdIcoScript::pasekUpd() {
    // An order of no time has nothing left to show.
    const float f = czas > 0 ? std::max(0.0f, postep / czas) : 0.0f;
    pasek->setSize({f * pelnyPasek, pasek->size().y});
    pasek->setFill(f);
}

void QueProdIcoScript::znikaj() {
    znika_ = true;
    skala(row->scale().x, 0, czasZnikania, Ease::InBack);
    que_.move();
    next_ = p_.scheduler.after(czasDoUsuniecia, [this] {
        next_ = 0;
        que_.doBazy();
        que_.usun(this);  // destroys this icon
    });
}

void QueProdIcoScript::speedUp(float wart, float /*d*/) { skala(wart, 1, czasPopu, Ease::InBounce); }

}  // namespace fab
