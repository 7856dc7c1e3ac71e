import QtQuick.Controls
import Fabrykant

// A core toggle in a generic row.
Switch {
    id: toggle

    required property UiElement element

    enabled: toggle.element.enabled
    checked: toggle.element.on
    objectName: toggle.element.name
    onToggled: toggle.element.toggle(toggle.checked)
    indicator: ToggleKnob {
        button: toggle
    }
}
