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

    readonly property UiElement numberText: root.row.child("nrT")
    readonly property UiElement amountText: root.row.child("kwotaT")
    readonly property UiElement secondsText: root.row.child("czasT")
    // The bar's mark says which way the money goes: payable, receivable or neutral.
    readonly property UiElement bar: root.row.child("pasek")
    // An energy bill says which billing period it is for.
    readonly property string period: root.row.child("okresT").text
    readonly property bool payable: root.bar.mark === UiElement.Payable
    readonly property bool neutral: root.bar.mark === UiElement.Neutral
    readonly property bool special: root.amountText.mark === UiElement.Bankruptcy || root.amountText.mark === UiElement.Offer
    // The quarter's end: the one neutral row that is not an offer; a tap opens the quarterly
    // report, so it is named for that rather than by its number.
    readonly property bool quarter: root.neutral && !root.special

    implicitHeight: root.period !== "" ? 70 : 56
    Accessible.name: root.quarter ? qsTr("RAPORT KWARTALNY") : qsTr("NR %1 %2").arg(root.numberText.text).arg(root.amountText.text)
    visible: root.row.visible
    objectName: root.row.name
    onClicked: root.row.click()

    background: Rectangle {
        color: root.pressed ? Style.selected : (root.index % 2 ? Style.stripe : Style.card)

        Rectangle {
            width: 4
            height: parent.height
            color: root.neutral ? Style.muted : root.payable ? Style.payable : Style.receivable
        }
    }

    contentItem: ColumnLayout {
        spacing: 4

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.preferredWidth: root.quarter ? -1 : 60
                Layout.fillWidth: root.quarter
                text: root.quarter ? qsTr("RAPORT KWARTALNY") + " ›"
                      : root.numberText.text !== "" ? qsTr("NR %1").arg(root.numberText.text) : ""
                font.pixelSize: Style.caption
                font.bold: root.quarter
                color: root.quarter ? Style.primary : Style.muted
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: root.amountText.text
                // The quarter's row carries no money.
                visible: !root.quarter
                font.family: Style.moneyFamily
                font.pixelSize: Style.title
                font.bold: true
                color: root.special ? Style.accent : root.neutral ? Style.text
                       : root.payable ? Style.payable : Style.receivable
            }
            Label {
                Layout.preferredWidth: 56
                horizontalAlignment: Text.AlignRight
                text: root.secondsText.text !== "" ? root.secondsText.text + " s" : ""
                font.family: Style.moneyFamily
                font.pixelSize: Style.caption
            }
        }
        Label {
            Layout.fillWidth: true
            visible: root.period !== ""
            text: qsTr("Energia za %1 s gry").arg(root.period)
            font.pixelSize: Style.caption
            color: Style.muted
            elide: Text.ElideRight
        }
        FillBar {
            Layout.fillWidth: true
            implicitHeight: 3
            element: root.bar.name
            visible: root.bar.exists
            barColor: root.neutral ? Style.muted : root.payable ? Style.payable : Style.receivable
        }
    }
}
