#include "state/startPanelScript.h"

#include "money/cashScript.h"
#include "money/zarzadFakturamiScript.h"
#include "production/ProdQueScript.h"
#include "production/ProductionTiersScript.h"
#include "production/ProductionTiersScriptDwa.h"
#include "progression/challangeScript.h"
#include "progression/rewardScript.h"
#include "progression/upgradePanelScript.h"
#include "state/daneScript.h"
#include "state/statsScript.h"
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
    // The open sale list belongs to the old game; emptied first, its units are not saved as stock.
    if (PROD) PROD->nowaGra();
    if (PTS) PTS->nowaGra();
    if (DATA) {
        DATA->zeruj();
        DATA->zerujPods();
    }
    if (PQS) PQS->zeruj();
    if (KASA) KASA->zeruj();
    if (FAK) FAK->zeruj();
    if (UPG) UPG->zeruj();
    if (STAT) STAT->zeruj();
    if (CHALL) CHALL->zeruj();
    if (REW) REW->nowaGra();
    zamknij();
}

void startPanelScript::contClick() {
    if (!p_.storage.heldElsewhere()) zamknij();
}

void startPanelScript::zamknij() {
    if (!EKR) return;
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
