#include "ui/ekranyScript.h"

#include "competition/quartellySalesrepScript.h"

#include "production/ProdQueScript.h"

namespace fab {

ekranyScript::ekranyScript(Platform& p) : p_(p) {
    podstawowePan = &p.ui.add("ekranyScript.podstawowePan", ElementKind::Panel);
    startPan = &p.ui.add("ekranyScript.startPan", ElementKind::Panel);
    gameTime = &p.ui.add("ekranyScript.gameTime", ElementKind::Text);
    brakujeT = &p.ui.add("ekranyScript.brakujeT", ElementKind::Panel);
    brakujeTekst_ = &p.ui.addChild(*brakujeT, "tekst", ElementKind::Text);
    brakujeT->setVisible(false);
    quartellySalesB = &p.ui.add("ekranyScript.quartellySalesB", ElementKind::Button);
    komunikat_ = p.scheduler.create(czasKomunikatu, [this] { brakujeT->setVisible(false); }, false);
}

ekranyScript::~ekranyScript() { p_.scheduler.release(komunikat_); }

void ekranyScript::startPanShow() {
    startPan->setVisible(true);
    if (!PQS->minim) PQS->zamknijProd();
}

void ekranyScript::quartellySalesShow() {
    if (quartellySalesPan) quartellySalesPan->show();
}

void ekranyScript::noweProd() {
    brakujeTekst_->setText(komunikatNowe);
    // A restart while the banner is up keeps it for the full time from this call.
    p_.scheduler.stop(komunikat_);
    brakujeT->setVisible(true);
    p_.scheduler.start(komunikat_);
}

void ekranyScript::expose(Registry& r) {
    const std::string c = "ekranyScript";
    r.operation(c, "startPanShow", this, &ekranyScript::startPanShow);
    r.operation(c, "noweProd", this, &ekranyScript::noweProd);
    r.operation(c, "quartellySalesShow", this, &ekranyScript::quartellySalesShow);
}


void ekranyScript::bind(UiModel& ui) {
    ui.at("ekranyScript.quartellySalesB").onClick = [this] { quartellySalesShow(); };
}

}  // namespace fab
