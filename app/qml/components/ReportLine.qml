import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// A caption and an amount from the core on one line.
RowLayout {
    id: root

    required property string caption
    required property string element
    property bool strong: false

    Label {
        Layout.fillWidth: true
        text: root.caption
        font.pixelSize: Style.caption
        font.bold: root.strong
    }
    MoneyLabel {
        element: root.element
        font.pixelSize: root.strong ? 15 : 13
        font.bold: root.strong
    }
}
