// The start panel's two buttons: a new game (the assembly resets the game in its fixed order)
// and continue.
#pragma once

#include "platform/Platform.h"

namespace fab {

class ScreenPanels;

class startPanelScript : public Component {
public:
    // Creates the two buttons newGameB and contB.
    explicit startPanelScript(Platform& p);
    ~startPanelScript();
    startPanelScript(const startPanelScript&) = delete;
    startPanelScript& operator=(const startPanelScript&) = delete;

    Ref<ScreenPanels> EKR{this, "EKR"};

    Element* newGameB = nullptr;
    Element* contB = nullptr;
    // "ZAPISANA GRA" when the game started over saved files, empty on a fresh install, so the
    // panel can say which of its two choices continues something.
    Element* zapisT = nullptr;
    // Shown when another copy of the game holds the data folder: this one plays nothing, and
    // both buttons are off.
    Element* zajetyT = nullptr;
    // The save files set aside since the start, damaged or not files at all (a symlink, a FIFO,
    // a file larger than any save), by the names they are kept under ("fak.dat.damaged-1,
    // podst.dat.damaged-1"); hidden while there are none.
    Element* odlozoneT = nullptr;
    // Shown while the saves cannot be written (a full disk, a read-only folder); the game plays
    // on and tries again with every step.
    Element* bladZapisuT = nullptr;

    void newGameClick();
    void contClick();

    void expose(Registry& r);
    // Binds the component's controls to its operations.
    void bind(UiModel& ui);

private:
    void zamknij();
    // Shows what the data directory reports: files set aside, saving that fails.
    void stanZapisu();

    Platform& p_;
    StepStorage* krok_ = nullptr;
};

}  // namespace fab
