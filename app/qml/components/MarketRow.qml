import QtQuick
import QtQuick.Controls
import Fabrykant

// One good in the market table; a tap selects it. Its cells have the widths the table's header
// has, so every figure stands under its heading.
ItemDelegate {
    id: root

    required property UiElement row
    required property int index
    // Widths of the name, price, change and stock columns; the average price takes the rest.
    readonly property list<int> columns: Style.marketColumns
    readonly property UiElement nazwa: root.row.child("nazwaT")
    readonly property UiElement arrow: root.row.child("stzralkaI")
    // The change since opening takes the colour of the price arrow.
    readonly property color trend: root.arrow.mark === UiElement.Rising ? Style.positive
                                   : root.arrow.mark === UiElement.Falling ? Style.negative : Style.text
    // The core marks the selected good's row with its shadow.
    readonly property bool selected: root.row.shadow

    implicitHeight: Style.touch
    padding: 0
    leftPadding: 8
    rightPadding: 8
    visible: root.row.visible
    // The good's name, for touch and accessibility; the cells below draw it.
    text: root.nazwa.text.trim()
    objectName: root.row.name
    onClicked: root.row.click()

    background: Rectangle {
        // A press shows at once, before the core marks the row selected.
        color: root.selected ? Style.selected : root.pressed ? Style.pressed
               : (root.index % 2 ? Style.stripe : Style.card)

        Rectangle {
            visible: root.selected
            width: 4
            height: parent.height
            color: Style.accent
        }
    }

    contentItem: Row {
        spacing: 4

        Label {
            width: root.columns[0]
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: root.nazwa.text.trim()
            font.pixelSize: Style.caption
            font.bold: root.selected
            // Long names take a second line rather than losing their end.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.9
            elide: Text.ElideRight
        }
        Item {
            width: root.columns[1]
            height: parent.height

            MoneyLabel {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                element: root.row.name + ".cenaT"
                font.pixelSize: Style.body
                font.bold: true
            }
            TrendArrow {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                el: root.arrow
            }
        }
        Column {
            width: root.columns[2]
            anchors.verticalCenter: parent.verticalCenter

            MoneyLabel {
                width: parent.width
                element: root.row.name + ".zmianaProcT"
                font.pixelSize: Style.caption
                color: root.trend
            }
            MoneyLabel {
                width: parent.width
                element: root.row.name + ".zmianaValT"
                font.pixelSize: Style.caption
                color: root.trend
            }
        }
        MoneyLabel {
            width: root.columns[3]
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            element: root.row.name + ".stanT"
            font.pixelSize: Style.body
            font.bold: el.mark === UiElement.InStock
        }
        Column {
            width: root.width - root.leftPadding - root.rightPadding - root.columns[0] - root.columns[1]
                   - root.columns[2] - root.columns[3] - 4 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter

            MoneyLabel {
                width: parent.width
                element: root.row.name + ".sredniaCenaT"
                font.pixelSize: Style.caption
            }
            MoneyLabel {
                width: parent.width
                element: root.row.name + ".stanPoPrzerT"
                visible: el.visible && text !== ""
                font.pixelSize: Style.caption
                color: Style.muted
            }
        }
    }
}
