import QtQuick
import QtQuick.Controls
import Fabrykant

// The reward pop-up, centred over the screen while the core shows it. It takes no taps, so it
// never blocks the screen under it.
Rectangle {
    id: popup

    readonly property UiElement panel: Ui.element("rewardScript.upgradePanel")
    readonly property UiElement message: Ui.element("rewardScript.upgradeText")

    visible: popup.panel.exists && popup.panel.visible
    width: 280
    height: text.implicitHeight + 40
    radius: 8
    color: Style.primary
    border.color: Style.accent
    border.width: 2

    Label {
        id: text

        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: popup.message.text
        color: Style.lightText
        font.pixelSize: Style.title
        font.bold: true
    }
}
