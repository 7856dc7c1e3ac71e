import QtQuick.Controls
import Fabrykant

// A switch bound to a core toggle: shows its state, and a flip reaches the toggle's binding.
Switch {
    id: control

    required property string element
    readonly property UiElement el: Ui.element(control.element)

    visible: control.el.exists && control.el.visible
    enabled: control.el.enabled
    checked: control.el.on
    implicitHeight: Style.touch
    font.pixelSize: Style.caption
    font.bold: true
    objectName: control.element
    onToggled: control.el.toggle(control.checked)
    indicator: ToggleKnob {
        button: control
    }
}
