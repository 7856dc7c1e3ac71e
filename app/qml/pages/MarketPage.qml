import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The market: the session line; the table of goods, the plants and the energy meter scroll;
// the selected good with its chart stays in a strip above the trade buttons, which stay at
// thumb height, each with the game's reason when it is disabled.
Item {
    id: market

    objectName: "marketScreen"

    readonly property UiElement panel: Ui.element("ekranyScript.marketPan")
    readonly property UiElement session: Ui.element("surowceMarketScript.czasSesjiT")
    readonly property UiElement table: Ui.element("surowceMarketScript.tabela")
    // The core colours the session line by its phase: trading, settlement, break.
    readonly property color phaseColor: market.session.colored ? Style.deepen(market.session.color)
                                                               : Style.primaryLight
    // The table's headings with their widths: the columns the rows have.
    readonly property var headings: {
        const c = Style.marketColumns
        const rest = market.width - 16 - 2 - 16 - c[0] - c[1] - c[2] - c[3] - 16
        return [["TOWAR", c[0]], ["CENA", c[1]], ["ZMIANA", c[2]], ["STAN", c[3]], ["ŚR. CENA", rest]]
    }
    // The row the core marks as the selected good.
    readonly property UiElement selectedRow: {
        for (let i = 0; i < market.table.count; ++i) {
            const r = market.table.childAt(i)
            if (r.shadow)
                return r
        }
        return null
    }
    // The chart's scale the core marks as chosen: 0, 1, 2 for its three buttons.
    readonly property int chartScale: Ui.element("surowceMarketScript.wykres3B").picture === "yel" ? 1
                                      : Ui.element("surowceMarketScript.wykres7B").picture === "yel" ? 2 : 0

    // One of the chart's time scale buttons, filled while the core marks it chosen.
    component ScaleButton: ElementButton {
        id: scaleButton

        readonly property bool chosen: scaleButton.el.picture === "yel"

        flat: !scaleButton.chosen
        implicitWidth: 60
        leftPadding: 4
        rightPadding: 4
        font.pixelSize: Style.caption
        fillColor: scaleButton.chosen ? Style.accent : "transparent"
        textColor: scaleButton.chosen ? Style.lightText : Style.accentText
    }

    // A trade button with the game's reason under it while it is disabled.
    component TradeButton: ColumnLayout {
        id: trade

        required property string element
        required property string caption
        required property color fill
        readonly property UiElement reason: Ui.element(trade.element + ".powodT")

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 0

        ElementButton {
            Layout.fillWidth: true
            element: trade.element
            caption: trade.caption
            fillColor: trade.fill
            textColor: Style.lightText
        }
        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: 2 * Style.caption + 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            text: trade.reason.text
            visible: trade.reason.visible
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.9
            font.pixelSize: Style.caption
            color: Style.muted
        }
    }

    visible: market.panel.visible
    // Hidden, the page follows none of its live prices and its chart; they catch up as it shows.
    onVisibleChanged: market.followLiveFigures()
    Component.onCompleted: market.followLiveFigures()

    function followLiveFigures() {
        Ui.hold("surowceMarketScript.", !market.visible)
        Ui.hold("wykresTest.", !market.visible)
    }

    // Opaque: a screen shown over another (the core leaves some panels up) hides it.
    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    Rectangle {
        id: sessionLine

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        implicitHeight: 32
        radius: 4
        color: market.phaseColor
        visible: market.session.exists

        Label {
            anchors.centerIn: parent
            text: market.session.text
            color: Style.lightText
            font.bold: true
            font.pixelSize: Style.body
        }
    }

    Flickable {
        id: scroller

        objectName: "marketPage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: sessionLine.bottom
        anchors.bottom: detail.top
        anchors.topMargin: 6
        contentHeight: column.implicitHeight + 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column

            x: 8
            width: market.width - 16
            spacing: Style.gap

            Card {
                Layout.fillWidth: true
                implicitHeight: tableColumn.implicitHeight + 2

                Column {
                    id: tableColumn

                    x: 1
                    y: 1
                    width: parent.width - 2

                    Row {
                        objectName: "marketHeader"
                        x: 8
                        height: 22
                        spacing: 4

                        Repeater {
                            model: market.headings

                            SectionTitle {
                                id: heading

                                required property var modelData
                                required property int index

                                width: heading.modelData[1]
                                height: 22
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: heading.index === 0 ? Text.AlignLeft : Text.AlignRight
                                text: heading.modelData[0]
                                font.pixelSize: Style.caption
                                font.letterSpacing: 0
                            }
                        }
                    }

                    Repeater {
                        model: market.table.rows

                        MarketRow {
                            width: parent ? parent.width : 0
                        }
                    }
                }
            }

            MarketFacilities {
                Layout.fillWidth: true
                viewport: scroller
            }

            PlantCards {
                Layout.fillWidth: true
                viewport: scroller
            }

            EnergyMeter {
                Layout.fillWidth: true
                viewport: scroller
            }
        }
    }

    // The selected good: its name, price and chart, always in view above the trade buttons.
    Rectangle {
        id: detail

        objectName: "marketDetail"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: tradeBar.top
        implicitHeight: detailColumn.implicitHeight + 8
        color: Style.card

        Rectangle {
            width: parent.width
            height: 1
            color: Style.line
        }

        ColumnLayout {
            id: detailColumn

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            anchors.topMargin: 4
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                // The game names the good on its strip once it is tapped; until then, the name
                // of the row it marks.
                ElementLabel {
                    Layout.fillWidth: true
                    element: "surowceMarketScript.prodNazNaListwie"
                    text: (el.text !== "" ? el.text
                           : market.selectedRow ? market.selectedRow.child("nazwaT").text : "").trim()
                    font.pixelSize: Style.title
                    font.bold: true
                }
                ScaleButton {
                    element: "surowceMarketScript.wykres1B"
                    caption: "2:30"
                    Accessible.name: "WYKRES 2:30"
                }
                ScaleButton {
                    element: "surowceMarketScript.wykres3B"
                    caption: "7:30"
                    Accessible.name: "WYKRES 7:30"
                }
                ScaleButton {
                    element: "surowceMarketScript.wykres7B"
                    caption: "17:30"
                    Accessible.name: "WYKRES 17:30"
                }
            }

            PriceChart {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(100, Math.min(170, market.height * 0.24))
                currentPrice: market.selectedRow ? market.selectedRow.child("cenaT").text : ""
            }
        }
    }

    // The trade buttons for the good selected in the table, always in reach of the thumb.
    Rectangle {
        id: tradeBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitHeight: tradeRow.implicitHeight + 8
        color: Style.card

        Rectangle {
            width: parent.width
            height: 1
            color: Style.line
        }

        RowLayout {
            id: tradeRow

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.topMargin: 4
            spacing: 6

            // Three equal buttons, whatever their captions.
            TradeButton {
                element: "surowceMarketScript.buyB"
                caption: "KUP"
                fill: Style.positive
            }
            TradeButton {
                element: "surowceMarketScript.sellB"
                caption: "SPRZEDAJ"
                fill: Style.negative
            }
            TradeButton {
                element: "surowceMarketScript.processB"
                caption: "PRZETWÓRZ"
                fill: Style.primary
            }
        }
    }
}
