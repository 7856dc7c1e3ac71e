import QtQuick
import QtQuick.Controls
import Fabrykant

// The reward pop-up while the core shows it: a card at the top of the window, over the top bar,
// where it hides no control a player is tapping when a milestone is reached (the buy and build
// buttons, the raw-material strip). It takes no taps, so it never blocks the screen under it.
Item {
    id: popup

    readonly property UiElement panel: Ui.element("rewardScript.upgradePanel")
    readonly property UiElement message: Ui.element("rewardScript.upgradeText")
    readonly property bool shown: popup.panel.exists && popup.panel.visible
    // The new-products notice takes the top of the window when both show: the card goes under it.
    readonly property UiElement notice: Ui.element("ekranyScript.brakujeT")

    // The whole window, wherever it is placed; the card keeps to its top.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: popup.shown

    Rectangle {
        id: card

        objectName: "rewardCard"
        x: 16
        y: popup.notice.exists && popup.notice.visible ? 60 : 8
        width: popup.width - 32
        height: text.implicitHeight + 24
        radius: 8
        color: Style.primary
        border.color: Style.accent
        border.width: 2

        Label {
            id: text

            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: popup.message.text
            color: Style.lightText
            font.pixelSize: Style.body
            font.bold: true
        }
    }
}
