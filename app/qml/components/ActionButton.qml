import QtQuick
import QtQuick.Controls
import Fabrykant

// A flat, filled button of the game's look. Drawn without the style's shadow layer, so it looks
// the same on every renderer (the software one of offscreen screenshots included).
Button {
    id: root

    property color fillColor: Style.accent
    property color textColor: Style.lightText
    // The core control the button stands for: ringed while the challenge line points at it
    // (ekranyScript.wskazanie names the control, "" when none).
    property string pointedName: ""
    readonly property string pointerTarget: root.pointedName !== "" ? Ui.element("ekranyScript.wskazanie").text : ""
    readonly property bool pointed: root.pointerTarget !== ""
                                    && (root.pointerTarget === root.pointedName
                                        || Ui.element(root.pointedName).isNamed(root.pointerTarget))

    implicitHeight: Math.max(Style.touch, implicitContentHeight + topPadding + bottomPadding)
    // Narrow buttons keep room for their captions.
    leftPadding: 8
    rightPadding: 8
    font.pixelSize: Style.body
    font.bold: true
    // The style's wide letter spacing would cut "PRZETWÓRZ" on a third of a phone's width.
    font.letterSpacing: 0.3

    contentItem: Label {
        text: root.text
        font: root.font
        color: root.enabled ? root.textColor : Style.muted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A caption a little too long for its button shrinks before it loses its end.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Style.caption
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: Style.touch - 8
        y: 4
        height: root.height - 8
        radius: 4
        color: !root.enabled ? Style.disabledFill : root.down ? Qt.darker(root.fillColor, 1.2) : root.fillColor
        border.color: root.flat ? "transparent" : Qt.darker(color, 1.1)

        PointerRing {
            shown: root.pointed
        }
    }
}
