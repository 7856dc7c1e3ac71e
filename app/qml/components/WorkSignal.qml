import QtQuick
import QtQuick.Controls
import Fabrykant

// The brief signal of finished work (an order made, an invoice paid to the player, a mine's
// delivery) while the game shows it: a small card at the top of the screen in use. It takes no
// taps, so nothing under it is blocked.
Rectangle {
    id: root

    readonly property UiElement signal: Ui.element("ekranyScript.sygnal")
    readonly property int kind: root.signal.mark
    readonly property string good: root.signal.child("nazwaT").text
    readonly property string amount: root.signal.child("kwotaT").text
    readonly property bool shown: root.signal.exists && root.signal.visible

    objectName: "workSignal"
    implicitWidth: label.implicitWidth + 28
    implicitHeight: 36
    radius: 18
    color: Style.positive
    opacity: root.shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: Style.motion(150)
        }
    }

    Label {
        id: label

        anchors.centerIn: parent
        text: root.kind === UiElement.Made ? "\u2713 " + qsTr("Gotowe: %1").arg(root.good)
              : root.kind === UiElement.Paid ? "\u2713 " + qsTr("Faktura opłacona: +%1").arg(root.amount)
              : root.kind === UiElement.Delivered ? "\u2713 " + qsTr("Kopalnia: +1 %1").arg(root.good) : ""
        color: Style.lightText
        font.bold: true
        font.pixelSize: Style.body
    }
}
