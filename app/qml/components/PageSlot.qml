import QtQuick
import Fabrykant

// Where a page lives: the page is made when its panel is first shown (at once, before that
// frame), or in the background once the window has drawn its first frame, and kept from then
// on. While the panel is hidden the elements under holds follow nothing (made or not).
Loader {
    id: slot

    required property string panel
    // The window has drawn its first frame: pages not shown yet may be made in the background.
    property bool warm: false
    property var holds: []
    readonly property UiElement el: Ui.element(slot.panel)
    property bool made: false

    active: slot.made || slot.el.visible || slot.warm
    // Shown while still being made in the background: finished at once.
    asynchronous: !slot.el.visible
    onLoaded: slot.made = true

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
