import QtQuick
import Fabrykant

// Where a page lives: the page is made when its panel is first shown, or in the background once
// the window has drawn its first frame (Deferred). While the panel is hidden the elements under
// holds follow nothing (made or not).
Deferred {
    id: slot

    property var holds: []

    function follow() {
        for (const p of slot.holds)
            Ui.hold(p, !slot.el.visible, slot)
    }

    Connections {
        target: slot.el

        function onChanged() {
            slot.follow()
        }
    }
    Component.onCompleted: slot.follow()
}
