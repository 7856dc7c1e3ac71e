import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One row of the settings sheet: its name at the left, its control (the row's content) at the
// right, or under the name when the row is `stacked`. Placed by bindings rather than a layout
// of its own, so the row stands the same however early its sheet is made and at any width.
Item {
    id: row

    required property string label
    property bool stacked: false
    default property alias control: slot.data

    readonly property real controlWidth: slot.children.length > 0 ? slot.children[0].implicitWidth : 0
    readonly property real controlHeight: slot.children.length > 0 ? slot.children[0].implicitHeight : 0

    Layout.fillWidth: true
    // A stacked control takes the row's width: the row asks nothing of its width.
    implicitWidth: row.stacked ? name.implicitWidth : name.implicitWidth + Style.gap + row.controlWidth
    implicitHeight: row.stacked ? name.implicitHeight + 2 + row.controlHeight : Math.max(name.implicitHeight, row.controlHeight)

    Label {
        id: name

        x: 0
        y: row.stacked ? 0 : (row.height - name.height) / 2
        width: row.stacked ? row.width : Math.max(0, row.width - row.controlWidth - Style.gap)
        text: row.label
        font.pixelSize: Style.small
        font.bold: true
        font.letterSpacing: 0.5
        color: Style.primaryLight
        wrapMode: Text.Wrap
    }
    Item {
        id: slot

        x: row.stacked ? 0 : row.width - slot.width
        y: row.stacked ? name.height + 2 : (row.height - slot.height) / 2
        width: row.stacked ? row.width : row.controlWidth
        height: row.controlHeight
    }
}
