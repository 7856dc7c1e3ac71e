import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One cell of the bottom tab bar: the game's tab button, selected while the game marks it.
AbstractButton {
    id: root

    required property string tab
    readonly property UiElement el: Ui.element(root.tab)
    property string caption
    // The icon's kind, as TabIcon draws it.
    property string iconKind
    property bool selected: root.el.mark === UiElement.Selected
    // A mark on the icon that something waits on the tab's screen.
    property bool badge: false

    // Equal cells, whatever their captions.
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    implicitHeight: Style.touch
    text: root.caption
    visible: root.el.exists && root.el.visible
    objectName: root.tab
    onClicked: root.el.click()

    contentItem: Column {
        spacing: 2
        topPadding: 6

        TabIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            kind: root.iconKind
            color: root.selected ? Style.accentText : Style.muted

            Rectangle {
                objectName: "tabBadge-" + root.iconKind
                visible: root.badge
                x: parent.width - 6
                y: -4
                width: 16
                height: 16
                radius: 8
                color: Style.accent
                border.width: 2
                border.color: Style.card

                Label {
                    anchors.centerIn: parent
                    text: "!"
                    font.pixelSize: Style.caption
                    font.bold: true
                    color: Style.lightText
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.caption
            font.pixelSize: Style.caption
            // Five captions share the width: set tight rather than shrunk below the floor; the
            // selected one is marked by its colour and the bar, not a wider bold.
            font.letterSpacing: -0.4
            color: root.selected ? Style.accentText : Style.muted
        }
    }

    background: Rectangle {
        color: root.pressed ? Style.selected : "transparent"

        Rectangle {
            visible: root.selected
            width: parent.width
            height: 3
            color: Style.accent
        }
    }
}
