import QtQuick
import Fabrykant

// The track and knob of a switch, drawn without effects so the knob shows under every renderer.
Item {
    id: knob

    required property var button  // the switch it belongs to
    readonly property bool on: !!knob.button && knob.button.checked

    implicitWidth: 44
    implicitHeight: 24
    x: knob.button ? knob.button.leftPadding : 0
    y: knob.button ? knob.button.topPadding + (knob.button.availableHeight - knob.height) / 2 : 0
    opacity: !knob.button || knob.button.enabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: knob.on ? Style.accent : Style.line
        border.color: knob.on ? Style.accent : Style.muted
        border.width: 1
    }
    Rectangle {
        width: knob.height - 6
        height: width
        radius: width / 2
        x: knob.on ? knob.width - width - 3 : 3
        y: 3
        color: knob.on ? Style.card : Style.muted
    }
}
