import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One good in the market table; a tap selects it.
ItemDelegate {
    id: root

    required property UiElement row
    required property int index
    readonly property UiElement nazwa: root.row.child("nazwaT")
    readonly property UiElement arrow: root.row.child("stzralkaI")
    // The change since opening takes the colour of the price arrow.
    readonly property color trend: root.arrow.picture === "upAr" ? Style.positive
                                   : root.arrow.picture === "downAr" ? Style.negative : Style.text
    // The core marks the selected good's row with its shadow.
    readonly property bool selected: root.row.shadow

    implicitHeight: Style.touch
    padding: 0
    leftPadding: 8
    rightPadding: 8
    visible: root.row.visible
    onClicked: root.row.click()

    background: Rectangle {
        // A press shows at once, before the core marks the row selected.
        color: root.selected ? Style.selected : root.pressed ? "#FFF3E0"
               : (root.index % 2 ? "#FAFAF8" : Style.card)
    }

    contentItem: RowLayout {
        spacing: 4

        Label {
            Layout.preferredWidth: 82
            text: root.nazwa.text.trim()
            font.pixelSize: 11
            font.bold: root.selected
            // Long names take a second line rather than losing their end.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.9
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.preferredWidth: 66
            spacing: 2

            MoneyLabel {
                Layout.fillWidth: true
                element: root.row.name + ".cenaT"
                font.pixelSize: 13
                font.bold: true
            }
            TrendArrow {
                el: root.arrow
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 54
            spacing: 0

            MoneyLabel {
                Layout.fillWidth: true
                element: root.row.name + ".zmianaProcT"
                font.pixelSize: 10
                color: root.trend
            }
            MoneyLabel {
                Layout.fillWidth: true
                element: root.row.name + ".zmianaValT"
                font.pixelSize: 10
                color: root.trend
            }
        }
        MoneyLabel {
            Layout.preferredWidth: 36
            element: root.row.name + ".stanT"
            font.pixelSize: 12
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            MoneyLabel {
                Layout.fillWidth: true
                element: root.row.name + ".sredniaCenaT"
                font.pixelSize: 11
            }
            MoneyLabel {
                Layout.fillWidth: true
                element: root.row.name + ".stanPoPrzerT"
                font.pixelSize: 9
                color: Style.muted
            }
        }
    }
}
