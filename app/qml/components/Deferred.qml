import QtQuick
import Fabrykant

// A part of the screens made only once it is needed: at once, before the frame that shows it,
// when it is first shown, or in the background once `warm`, and kept from then on. A part given
// by its file (`source`) is not even read before then, and neither are the imports it needs (the
// controls' style among them).
Loader {
    id: slot

    // The core panel the part stands for: the part is shown while the panel is.
    property string panel: ""
    readonly property UiElement el: slot.panel !== "" ? Ui.element(slot.panel) : null
    property bool shown: slot.el !== null && slot.el.visible
    property bool warm: false
    property bool made: false
    // Counted among the parts still to be made (Deferrals).
    property bool counted: false

    function count(counting: bool) {
        if (slot.counted === counting)
            return
        slot.counted = counting
        Deferrals.waiting += counting ? 1 : -1
    }

    active: slot.made || slot.shown || slot.warm
    // Shown while still being made in the background: finished at once.
    asynchronous: !slot.shown
    onLoaded: {
        slot.made = true
        slot.count(false)
    }
    Component.onCompleted: {
        if (!slot.made)
            slot.count(true)
    }
    Component.onDestruction: slot.count(false)
}
