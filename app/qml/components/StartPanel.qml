import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The start panel over whatever screen is current: the game's name, new game and continue.
Rectangle {
    id: root

    readonly property UiElement panel: Ui.element("ekranyScript.startPan")

    visible: root.panel.visible
    color: "#E6263238"

    // Taps do not reach the screen underneath while the panel is up.
    MouseArea {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 16

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "FABRYKANT"
            font.pixelSize: 34
            font.bold: true
            font.letterSpacing: 3
            color: Style.lightText
        }
        Item {
            Layout.fillWidth: true
            Layout.bottomMargin: 24
            implicitHeight: 4

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 4
                color: Style.accent
            }
        }
        ElementButton {
            Layout.fillWidth: true
            element: "startPanelScript.newGameB"
            caption: "NOWA GRA"
            implicitHeight: 56
            fillColor: Style.accent
            textColor: Style.lightText
        }
        ElementButton {
            Layout.fillWidth: true
            element: "startPanelScript.contB"
            caption: "KONTYNUUJ"
            implicitHeight: 56
            fillColor: Style.card
            textColor: Style.primary
        }
    }
}
