import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The start panel over whatever screen is current: the game's name, new game and continue.
// Over a saved game it leads with continuing and shows what continues; on a fresh install it
// leads with the new game.
Rectangle {
    id: root

    readonly property UiElement panel: Ui.element("ekranyScript.startPan")
    readonly property bool saved: Ui.element("startPanelScript.zapisT").text !== ""
    // Another copy of the game holds the data folder: this one plays nothing.
    readonly property bool heldElsewhere: Ui.element("startPanelScript.zajetyT").visible

    objectName: "startPanel"
    visible: root.panel.visible
    color: Style.startScrim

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
            text: qsTr("FABRYKANT")
            font.pixelSize: Style.huge
            font.bold: true
            font.letterSpacing: 3
            color: Style.lightText
        }
        Item {
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            implicitHeight: 4

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 4
                color: Style.accent
            }
        }

        // The saved game: its balance and its time.
        Rectangle {
            objectName: "savedGame"
            Layout.fillWidth: true
            visible: root.saved
            implicitHeight: savedColumn.implicitHeight + 20
            radius: 6
            color: "transparent"
            border.color: Style.lightMuted

            ColumnLayout {
                id: savedColumn

                anchors.fill: parent
                anchors.margins: 10
                spacing: 2

                ElementLabel {
                    Layout.fillWidth: true
                    element: "startPanelScript.zapisT"
                    font.pixelSize: Style.caption
                    font.bold: true
                    font.letterSpacing: 1
                    color: Style.lightMuted
                }
                MoneyLabel {
                    Layout.fillWidth: true
                    element: "cashScript.kasaT"
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Style.large
                    font.bold: true
                    color: negative ? Style.negativeOnDark : Style.lightText
                }
                ElementLabel {
                    Layout.fillWidth: true
                    element: "ekranyScript.gameTime"
                    visible: el.visible && text !== ""
                    font.pixelSize: Style.small
                    color: Style.lightMuted
                }
            }
        }

        Label {
            objectName: "heldElsewhere"
            Layout.fillWidth: true
            visible: root.heldElsewhere
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Gra jest już otwarta w innym oknie. Ta kopia niczego nie zapisze: zamknij ją i wróć do tamtej.")
            font.pixelSize: Style.body
            color: Style.lightText
        }

        // Save files the game could not use (damaged, or a symlink, a FIFO or a huge file in a
        // save's place): kept beside the game under these names.
        Label {
            objectName: "setAsideFiles"
            Layout.fillWidth: true
            visible: Ui.element("startPanelScript.odlozoneT").visible
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Pliki zapisu, których gra nie mogła użyć, odłożono obok: %1").arg(Ui.element("startPanelScript.odlozoneT").text)
            font.pixelSize: Style.small
            color: Style.negativeOnDark
        }

        // The choice the panel leads with comes first, filled; the other is plain.
        ElementButton {
            Layout.fillWidth: true
            visible: !root.heldElsewhere && el.exists && el.visible
            element: root.saved ? "startPanelScript.contB" : "startPanelScript.newGameB"
            caption: root.saved ? qsTr("KONTYNUUJ") : qsTr("NOWA GRA")
            implicitHeight: 56
            fillColor: Style.accent
            textColor: Style.lightText
        }
        ElementButton {
            Layout.fillWidth: true
            visible: !root.heldElsewhere && el.exists && el.visible
            element: root.saved ? "startPanelScript.newGameB" : "startPanelScript.contB"
            caption: root.saved ? qsTr("NOWA GRA") : qsTr("KONTYNUUJ")
            implicitHeight: 56
            flat: true
            fillColor: "transparent"
            textColor: Style.lightText
        }
    }
}
