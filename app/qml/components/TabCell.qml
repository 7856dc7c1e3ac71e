import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One cell of the bottom tab bar.
AbstractButton {
    id: root

    property string caption
    // The icon's kind, as TabIcon draws it.
    property string iconKind
    property bool selected: false

    signal tapped()

    // Equal cells, whatever their captions.
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    implicitHeight: Style.touch
    text: root.caption
    onClicked: root.tapped()

    contentItem: Column {
        spacing: 2
        topPadding: 6

        TabIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            kind: root.iconKind
            color: root.selected ? Style.accentText : Style.muted
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.caption
            font.pixelSize: Style.caption
            font.bold: root.selected
            color: root.selected ? Style.accentText : Style.muted
            font.letterSpacing: -0.2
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
