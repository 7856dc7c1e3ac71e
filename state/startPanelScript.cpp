#include "state/startPanelScript.h"

#include "ui/ekranyScript.h"

namespace fab {

startPanelScript::startPanelScript(Platform& p) : p_(p) {
    newGameB = &p.ui.add("startPanelScript.newGameB", ElementKind::Button);
    contB = &p.ui.add("startPanelScript.contB", ElementKind::Button);
    zapisT = &p.ui.add("startPanelScript.zapisT", ElementKind::Text);
    // The clock's file is written within a second of any play.
    if (p.storage.exists("/st.dat")) zapisT->setText("ZAPISANA GRA");
    zajetyT = &p.ui.add("startPanelScript.zajetyT", ElementKind::Text);
    const bool held = p.storage.heldElsewhere();
    zajetyT->setVisible(held);
    newGameB->setEnabled(!held);
    contB->setEnabled(!held);
}

void startPanelScript::newGameClick() {
    if (p_.storage.heldElsewhere()) return;
    // Every component's new-game reset, in the order the registry gives them.
    p_.lifecycle->newGame();
    zamknij();
}

void startPanelScript::contClick() {
    if (!p_.storage.heldElsewhere()) zamknij();
}

void startPanelScript::zamknij() {
    EKR->startPan->setVisible(false);
    EKR->podstPanShow();
}

void startPanelScript::expose(Registry& r) {
    const std::string c = "startPanelScript";
    r.operation(c, "newGameClick", this, &startPanelScript::newGameClick);
    r.operation(c, "contClick", this, &startPanelScript::contClick);
}


void startPanelScript::bind(UiModel& ui) {
    ui.at("startPanelScript.newGameB").onClick = [this] { newGameClick(); };
    ui.at("startPanelScript.contB").onClick = [this] { contClick(); };
}

}  // namespace fab
