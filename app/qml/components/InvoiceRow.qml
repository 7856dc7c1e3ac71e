import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One open invoice: number, amount (or its kind), seconds left and a bar emptying towards the
// due time. Payables and receivables differ in colour.
ItemDelegate {
    id: root

    required property UiElement row
    required property int index

    // The row's texts by position: number, (kind), amount, seconds left.
    readonly property UiElement numberText: root.row.childAt(0)
    readonly property UiElement amountText: root.row.childAt(2)
    readonly property UiElement secondsText: root.row.childAt(3)
    readonly property UiElement bar: root.row.child("paskI")
    readonly property bool payable: root.amountText.text.startsWith("-") || root.amountText.text === "BANKRUCTWO"
    readonly property bool special: root.amountText.text === "BANKRUCTWO" || root.amountText.text === "OFERTA"

    implicitHeight: 56
    visible: root.row.visible
    onClicked: root.row.click()

    background: Rectangle {
        color: root.pressed ? Style.selected : (root.index % 2 ? "#FAFAF8" : Style.card)

        Rectangle {
            width: 4
            height: parent.height
            color: root.payable ? Style.payable : Style.receivable
        }
    }

    contentItem: ColumnLayout {
        spacing: 4

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.preferredWidth: 60
                text: "NR " + (root.numberText.text !== "" ? root.numberText.text : root.row.text)
                font.pixelSize: 12
                color: Style.muted
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: root.amountText.text
                font.family: Style.moneyFamily
                font.pixelSize: 15
                font.bold: true
                color: root.special ? Style.accent : root.payable ? Style.payable : Style.receivable
            }
            Label {
                Layout.preferredWidth: 56
                horizontalAlignment: Text.AlignRight
                text: root.secondsText.text !== "" ? root.secondsText.text + " s" : ""
                font.family: Style.moneyFamily
                font.pixelSize: 12
            }
        }
        FillBar {
            Layout.fillWidth: true
            implicitHeight: 3
            element: root.bar.name
            visible: root.bar.exists
            barColor: root.payable ? Style.payable : Style.receivable
        }
    }
}
