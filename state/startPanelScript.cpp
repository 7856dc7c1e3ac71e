#include "state/startPanelScript.h"

#include "state/ScreenPanels.h"

namespace fab {

startPanelScript::startPanelScript(Platform& p) : p_(p) {
    newGameB = &p.ui.add("startPanelScript.newGameB", ElementKind::Button);
    contB = &p.ui.add("startPanelScript.contB", ElementKind::Button);
    zapisT = &p.ui.add("startPanelScript.zapisT", ElementKind::Text);
    // The clock's file is written within a second of any play.
    // Continuing is offered only when there is a game to continue.
    const bool zapisana = p.storage.exists("/st.dat");
    if (zapisana) zapisT->setText("ZAPISANA GRA");
    contB->setVisible(zapisana);
    zajetyT = &p.ui.add("startPanelScript.zajetyT", ElementKind::Text);
    const bool held = p.storage.heldElsewhere();
    zajetyT->setVisible(held);
    newGameB->setEnabled(!held);
    contB->setEnabled(!held);
    odlozoneT = &p.ui.add("startPanelScript.odlozoneT", ElementKind::Text);
    bladZapisuT = &p.ui.add("startPanelScript.bladZapisuT", ElementKind::Text);
    // In the assembled game the data directory is seen through the step's storage, which knows
    // what was set aside (the components before this one have loaded already) and whether
    // saving fails.
    krok_ = dynamic_cast<StepStorage*>(&p.storage);
    if (krok_) krok_->onNotice([this] { stanZapisu(); });
    stanZapisu();
}

startPanelScript::~startPanelScript() {
    if (krok_) krok_->onNotice(nullptr);
}

void startPanelScript::stanZapisu() {
    std::string lista;
    if (krok_)
        for (const std::string& nazwa : krok_->setAside())
            lista += (lista.empty() ? "" : ", ") + (nazwa.starts_with('/') ? nazwa.substr(1) : nazwa);
    odlozoneT->setText(lista);
    odlozoneT->setVisible(!lista.empty());
    bladZapisuT->setVisible(krok_ && krok_->lastCommitFailed());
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
    // From now on there is a game to continue when the panel shows again.
    contB->setVisible(true);
    if (!EKR) return;
    EKR->startPan->setVisible(false);
    EKR->podstPanShow();
}

void startPanelScript::expose(Registry& r) {
    const std::string c = "startPanelScript";
    r.operation(c, "newGameClick", this, &startPanelScript::newGameClick);
    r.operation(c, "contClick", this, &startPanelScript::contClick);
}


// The handlers capture this, so the component must outlive any click the UI model can deliver.
void startPanelScript::bind(UiModel& ui) {
    ui.at("startPanelScript.newGameB").onClick = [this] { newGameClick(); };
    ui.at("startPanelScript.contB").onClick = [this] { contClick(); };
}

}  // namespace fab
