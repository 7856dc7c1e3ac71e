import QtQuick
import Fabrykant

// The start panel over whatever screen is current: the game's name, new game and continue.
// Over a saved game it leads with continuing and shows what continues; on a fresh install it
// leads with the new game. It is the game's first frame, so it is drawn from Qt Quick's own
// items alone: the controls' style is read only for the screens made after it.
Rectangle {
    id: root

    readonly property UiElement panel: Ui.element("ekranyScript.startPan")
    readonly property UiElement savedTitle: Ui.element("startPanelScript.zapisT")
    readonly property bool saved: root.savedTitle.text !== ""
    // Another copy of the game holds the data folder: this one plays nothing.
    readonly property bool heldElsewhere: Ui.element("startPanelScript.zajetyT").visible
    readonly property UiElement setAside: Ui.element("startPanelScript.odlozoneT")

    // A button of the game's look (ActionButton's) over a core control: shown and enabled as the
    // game says, a tap runs the control.
    component PanelButton: Item {
        id: button

        required property string element
        property string caption: ""
        property color fillColor: Style.accent
        property bool flat: false
        // The panel offers the choice at all.
        property bool offered: true
        readonly property UiElement el: Ui.element(button.element)
        readonly property string text: button.el.text !== "" ? button.el.text : button.caption

        signal clicked()

        objectName: button.element
        width: parent ? parent.width : 0
        height: 56
        visible: button.offered && button.el.exists && button.el.visible
        enabled: button.el.enabled
        Accessible.role: Accessible.Button
        Accessible.name: button.text
        Accessible.onPressAction: button.clicked()
        onClicked: button.el.click()

        // Where the style's top inset puts an ActionButton's fill.
        Rectangle {
            y: 6
            width: parent.width
            height: parent.height - 8
            radius: 4
            color: !button.enabled ? Style.disabledFill : area.pressed ? Qt.darker(button.fillColor, 1.2) : button.fillColor
            border.color: button.flat ? "transparent" : Qt.darker(color, 1.1)
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            text: button.text
            color: button.enabled ? Style.lightText : Style.muted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Style.body
            font.bold: true
            font.letterSpacing: 0.3
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Style.caption
            elide: Text.ElideRight
        }
        MouseArea {
            id: area

            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    objectName: "startPanel"
    visible: root.panel.visible
    color: Style.startScrim

    // Taps do not reach the screen underneath while the panel is up.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 16

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("FABRYKANT")
            font.pixelSize: Style.huge
            font.bold: true
            font.letterSpacing: 3
            color: Style.lightText
        }
        // The accent under the name, with room below it.
        Item {
            width: parent.width
            height: 4 + 16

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
            width: parent.width
            visible: root.saved
            height: savedColumn.height + 20
            radius: 6
            color: "transparent"
            border.color: Style.lightMuted

            Column {
                id: savedColumn

                x: 10
                y: 10
                width: parent.width - 20
                spacing: 2

                Text {
                    objectName: root.savedTitle.name
                    width: parent.width
                    visible: root.savedTitle.visible
                    text: root.savedTitle.text
                    elide: Text.ElideRight
                    font.pixelSize: Style.caption
                    font.bold: true
                    font.letterSpacing: 1
                    color: Style.lightMuted
                }
                Text {
                    readonly property UiElement el: Ui.element("cashScript.kasaT")
                    readonly property bool negative: el.mark === UiElement.Negative

                    objectName: el.name
                    width: parent.width
                    visible: el.visible
                    text: el.text
                    elide: Text.ElideRight
                    font.family: Style.moneyFamily
                    font.pixelSize: Style.large
                    font.bold: true
                    color: negative ? Style.negativeOnDark : Style.lightText
                }
                Text {
                    readonly property UiElement el: Ui.element("ekranyScript.gameTime")

                    objectName: el.name
                    width: parent.width
                    visible: el.visible && text !== ""
                    text: el.text
                    elide: Text.ElideRight
                    font.pixelSize: Style.small
                    color: Style.lightMuted
                }
            }
        }

        Text {
            objectName: "heldElsewhere"
            width: parent.width
            visible: root.heldElsewhere
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Gra jest już otwarta w innym oknie. Ta kopia niczego nie zapisze: zamknij ją i wróć do tamtej.")
            font.pixelSize: Style.body
            color: Style.lightText
        }

        // Save files the game could not use (damaged, or a symlink, a FIFO or a huge file in a
        // save's place): kept beside the game under these names.
        Text {
            objectName: "setAsideFiles"
            width: parent.width
            visible: root.setAside.visible
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Pliki zapisu, których gra nie mogła użyć, odłożono obok: %1").arg(root.setAside.text)
            font.pixelSize: Style.small
            color: Style.negativeOnDark
        }

        // The choice the panel leads with comes first, filled; the other is plain.
        PanelButton {
            element: root.saved ? "startPanelScript.contB" : "startPanelScript.newGameB"
            caption: root.saved ? qsTr("KONTYNUUJ") : qsTr("NOWA GRA")
            offered: !root.heldElsewhere
        }
        PanelButton {
            element: root.saved ? "startPanelScript.newGameB" : "startPanelScript.contB"
            caption: root.saved ? qsTr("NOWA GRA") : qsTr("KONTYNUUJ")
            flat: true
            fillColor: "transparent"
            offered: !root.heldElsewhere
        }
    }
}
