import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// While the game is paused the screen underneath stands still under a veil, and the resume
// button waits at thumb height.
Rectangle {
    id: root

    readonly property UiElement resume: Ui.element("statsScript.odpauzuj")

    objectName: "pauseOverlay"
    visible: root.resume.exists && root.resume.visible
    color: Style.scrim

    // The paused screen takes no taps.
    MouseArea {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        anchors.bottomMargin: 40
        spacing: 16

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("PAUZA")
            font.pixelSize: Style.huge
            font.bold: true
            font.letterSpacing: 4
            color: Style.lightText
        }
        ActionButton {
            objectName: root.resume.name
            Layout.fillWidth: true
            implicitHeight: 60
            enabled: root.resume.enabled
            text: qsTr("WZNÓW")
            font.pixelSize: Style.title
            fillColor: Style.amber
            textColor: Style.text
            onClicked: root.resume.click()
        }
    }
}
