import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The company's history: the balance over game time with three time scales, every quarter's
// income, costs and result (a tapped quarter shows its money by kind and its units by tier), and
// the market's purchases and sales per good.
Sheet {
    id: sheet

    readonly property string prefix: "historyScript"
    readonly property UiElement panel: Ui.element(sheet.prefix)
    readonly property UiElement quarters: Ui.element(sheet.prefix + ".quarters")
    readonly property UiElement goods: Ui.element(sheet.prefix + ".goods")
    // The kinds of money, in the core's order: seven costs, then three incomes.
    readonly property list<string> kinds: [qsTr("Zakupy"), qsTr("Przetwarzanie i kopalnie"), qsTr("Odblokowania"),
        qsTr("Dostawy z kopalń"), qsTr("Ulepszenia"), qsTr("Energia"), qsTr("Inne koszty"),
        qsTr("Sprzedaż materiałów"), qsTr("Sprzedaż produktów"), qsTr("Inne przychody")]

    component ScaleButton: ElementButton {
        id: scaleButton

        flat: !scaleButton.el.on
        Layout.fillWidth: true
        font.pixelSize: Style.caption
        fillColor: scaleButton.el.on ? Style.accent : "transparent"
        textColor: scaleButton.el.on ? Style.lightText : Style.accentText
    }

    // One column of a table row: right-aligned figures, the first column left-aligned.
    component Cell: Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignRight
        font.family: Style.moneyFamily
        font.pixelSize: Style.caption
        elide: Text.ElideRight
    }

    objectName: "historySheet"
    visible: sheet.panel.exists && sheet.panel.visible
    title: qsTr("HISTORIA FIRMY")
    closable: true
    closeElement: sheet.prefix + ".closeB"
    cardHeight: parent ? parent.height - 24 : 500
    onBackdropTapped: Ui.element(sheet.prefix + ".closeB").click()

    Flickable {
        objectName: "historyBody"
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 4

            // The last game minute's money in and out.
            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.fillWidth: true
                    text: qsTr("OSTATNIA MINUTA GRY")
                    font.pixelSize: Style.caption
                    color: Style.muted
                }
                Label {
                    objectName: "minuteIncome"
                    text: Ui.element("historyScript.minuteIncomeT").text
                    font.family: Style.moneyFamily
                    font.pixelSize: Style.body
                    font.bold: true
                    color: Style.positive
                }
                Label {
                    objectName: "minuteCosts"
                    text: Ui.element("historyScript.minuteCostsT").text
                    font.family: Style.moneyFamily
                    font.pixelSize: Style.body
                    font.bold: true
                    color: Style.negative
                }
            }
            SectionTitle {
                text: qsTr("SALDO")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                ScaleButton {
                    element: sheet.prefix + ".scaleB[0]"
                    caption: qsTr("CAŁA GRA")
                }
                ScaleButton {
                    element: sheet.prefix + ".scaleB[1]"
                    caption: qsTr("GODZINA")
                }
                ScaleButton {
                    element: sheet.prefix + ".scaleB[2]"
                    caption: qsTr("10 MIN")
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 150
                color: Style.chartBack
                border.color: Style.line
                radius: 4
                clip: true

                PriceLine {
                    id: line

                    objectName: "historyLine"
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    anchors.topMargin: 22
                    anchors.bottomMargin: 22
                    line: Ui.element(sheet.prefix + ".balanceLine")
                    minRange: 0
                    color: Style.accent
                    gridColor: Style.line
                }
                MoneyLabel {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: 4
                    element: sheet.prefix + ".maxT"
                    font.pixelSize: Style.caption
                }
                MoneyLabel {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: 4
                    element: sheet.prefix + ".minT"
                    font.pixelSize: Style.caption
                }
            }
            // The time axis: game time at the window's start, middle and end.
            RowLayout {
                Layout.fillWidth: true

                ElementLabel {
                    element: sheet.prefix + ".fromT"
                    font.pixelSize: Style.caption
                    color: Style.muted
                }
                Item {
                    Layout.fillWidth: true
                }
                ElementLabel {
                    element: sheet.prefix + ".midT"
                    font.pixelSize: Style.caption
                    color: Style.muted
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTr("TERAZ")
                    font.pixelSize: Style.caption
                    color: Style.muted
                }
            }

            SectionTitle {
                Layout.topMargin: 8
                text: qsTr("KWARTAŁY (100 s GRY)")
            }
            RowLayout {
                Layout.fillWidth: true

                Cell {
                    horizontalAlignment: Text.AlignLeft
                    Layout.preferredWidth: 0.6
                    text: qsTr("KW.")
                    font.bold: true
                }
                Cell {
                    text: qsTr("PRZYCHODY")
                    font.bold: true
                }
                Cell {
                    text: qsTr("KOSZTY")
                    font.bold: true
                }
                Cell {
                    text: qsTr("WYNIK")
                    font.bold: true
                }
            }
            ListView {
                id: quarterList

                objectName: "historyQuarters"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 5 * Style.touch)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: sheet.quarters.rows
                delegate: ItemDelegate {
                    id: quarterRow

                    required property UiElement row

                    objectName: quarterRow.row.name
                    width: ListView.view.width
                    height: Style.touch
                    highlighted: quarterRow.row.shadow
                    leftPadding: 0
                    rightPadding: 0
                    onClicked: quarterRow.row.click()

                    contentItem: RowLayout {
                        Cell {
                            horizontalAlignment: Text.AlignLeft
                            Layout.preferredWidth: 0.6
                            text: quarterRow.row.child("nameT").text
                        }
                        Cell {
                            text: quarterRow.row.child("incomeT").text
                            color: Style.positive
                        }
                        Cell {
                            text: quarterRow.row.child("costsT").text
                            color: Style.negative
                        }
                        Cell {
                            readonly property UiElement result: quarterRow.row.child("resultT")

                            text: result.text
                            color: result.colored ? Style.negative : Style.text
                            font.bold: true
                        }
                    }
                }
            }

            SectionTitle {
                Layout.topMargin: 8
                text: qsTr("KWARTAŁ %1").arg(Ui.element(sheet.prefix + ".selectedT").text)
            }
            Repeater {
                model: sheet.kinds

                ReportLine {
                    id: kindLine

                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    caption: kindLine.modelData
                    element: "historyScript.kindT[" + kindLine.index + "]"
                }
            }
            ReportLine { Layout.fillWidth: true; caption: qsTr("PRZYCHODY"); element: sheet.prefix + ".incomeT"; strong: true }
            ReportLine { Layout.fillWidth: true; caption: qsTr("KOSZTY"); element: sheet.prefix + ".costsT"; strong: true }
            ReportLine { Layout.fillWidth: true; caption: qsTr("WYNIK"); element: sheet.prefix + ".resultT"; strong: true }

            // Units built and sold in the quarter, one column a tier.
            GridLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                columns: 7
                columnSpacing: 2
                rowSpacing: 2

                Label {
                    text: qsTr("POZIOM")
                    font.pixelSize: Style.caption
                    color: Style.muted
                }
                Repeater {
                    model: 6

                    Cell {
                        id: tierCell

                        required property int index

                        text: tierCell.index + 1
                        color: Style.muted
                    }
                }
                Label {
                    text: qsTr("ZBUD.")
                    font.pixelSize: Style.caption
                }
                Repeater {
                    model: 6

                    Cell {
                        id: builtCell

                        required property int index

                        text: Ui.element("historyScript.builtT[" + builtCell.index + "]").text
                    }
                }
                Label {
                    text: qsTr("SPRZED.")
                    font.pixelSize: Style.caption
                }
                Repeater {
                    model: 6

                    Cell {
                        id: soldCell

                        required property int index

                        text: Ui.element("historyScript.soldT[" + soldCell.index + "]").text
                    }
                }
            }

            SectionTitle {
                Layout.topMargin: 8
                text: qsTr("RYNEK OD POCZĄTKU GRY")
            }
            RowLayout {
                Layout.fillWidth: true

                Cell {
                    horizontalAlignment: Text.AlignLeft
                    Layout.preferredWidth: 1.6
                    text: qsTr("TOWAR")
                    font.bold: true
                }
                Cell {
                    text: qsTr("KUP.")
                    font.bold: true
                }
                Cell {
                    text: qsTr("WYDANO")
                    font.bold: true
                }
                Cell {
                    text: qsTr("SPRZ.")
                    font.bold: true
                }
                Cell {
                    text: qsTr("ZAROB.")
                    font.bold: true
                }
            }
            Repeater {
                model: sheet.goods.rows

                RowLayout {
                    id: goodRow

                    required property UiElement row

                    Layout.fillWidth: true

                    Cell {
                        horizontalAlignment: Text.AlignLeft
                        Layout.preferredWidth: 1.6
                        text: goodRow.row.child("nameT").text.trim()
                    }
                    Cell {
                        text: goodRow.row.child("boughtT").text
                    }
                    Cell {
                        text: goodRow.row.child("spentT").text
                    }
                    Cell {
                        text: goodRow.row.child("soldT").text
                    }
                    Cell {
                        text: goodRow.row.child("earnedT").text
                    }
                }
            }
        }
    }
}
