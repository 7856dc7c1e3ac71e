import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One row of the settings sheet: its name at the left, its control (the row's content) at the
// right, or under the name when the row is `stacked`.
GridLayout {
    id: row

    required property string label
    property bool stacked: false
    default property alias control: slot.data

    Layout.fillWidth: true
    columns: row.stacked ? 1 : 2
    columnSpacing: Style.gap
    rowSpacing: 2

    Label {
        Layout.fillWidth: true
        text: row.label
        font.pixelSize: Style.small
        font.bold: true
        font.letterSpacing: 0.5
        color: Style.primaryLight
        wrapMode: Text.Wrap
    }
    Item {
        id: slot

        Layout.fillWidth: row.stacked
        implicitWidth: slot.children.length > 0 ? slot.children[0].implicitWidth : 0
        implicitHeight: slot.children.length > 0 ? slot.children[0].implicitHeight : 0
    }
}
