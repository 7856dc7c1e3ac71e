import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One cell of the bottom tab bar.
AbstractButton {
    id: root

    property string caption
    property string glyph
    property bool selected: false

    signal tapped()

    // Equal cells, whatever their captions.
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    implicitHeight: Style.touch
    onClicked: root.tapped()

    contentItem: Column {
        spacing: 2
        topPadding: 6

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.glyph
            font.pixelSize: 18
            color: root.selected ? Style.accent : Style.muted
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.caption
            font.pixelSize: 9
            font.bold: root.selected
            color: root.selected ? Style.accent : Style.muted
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
