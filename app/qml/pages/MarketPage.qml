import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The market on one screen, nothing below the fold: the session line with the chart's scales;
// the table of goods, scrolling under its header, which stays; the selected good's mine and
// automatic buying, the rings, the plants and the energy meter; the chart; and the trade buttons
// at thumb height, each with the game's reason when it is disabled.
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
        return [[qsTr("TOWAR"), c[0]], [qsTr("CENA"), c[1]], [qsTr("ZMIANA"), c[2]], [qsTr("STAN"), c[3]], [qsTr("ŚREDNIA"), rest]]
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
    readonly property int chartScale: Ui.element("surowceMarketScript.wykres3B").mark === UiElement.Selected ? 1
                                      : Ui.element("surowceMarketScript.wykres7B").mark === UiElement.Selected ? 2 : 0

    // One of the chart's time scale buttons, filled while the core marks it chosen.
    component ScaleButton: ElementButton {
        id: scaleButton

        readonly property bool chosen: scaleButton.el.mark === UiElement.Selected

        flat: !scaleButton.chosen
        implicitWidth: 52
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
            // Two lines: a reason is a few words, wider than a third of a phone in either language.
            Layout.preferredHeight: 2 * (Style.caption + 3)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            text: trade.reason.text
            visible: trade.reason.visible
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 0.95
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

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        // The session and the chart's three time scales.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 4
            Layout.topMargin: 4
            spacing: 2

            Rectangle {
                id: sessionLine

                Layout.fillWidth: true
                implicitHeight: 36
                radius: 4
                color: market.phaseColor
                visible: market.session.exists

                Label {
                    anchors.centerIn: parent
                    width: parent.width - 12
                    height: parent.height - 4
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: market.session.text
                    color: Style.lightText
                    font.bold: true
                    font.pixelSize: Style.body
                    // The settlement's longer line takes two lines rather than losing its count.
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Style.caption
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            ScaleButton {
                element: "surowceMarketScript.wykres1B"
                caption: "2:30"
                Accessible.name: qsTr("WYKRES 2:30")
            }
            ScaleButton {
                element: "surowceMarketScript.wykres3B"
                caption: "7:30"
                Accessible.name: qsTr("WYKRES 7:30")
            }
            ScaleButton {
                element: "surowceMarketScript.wykres7B"
                caption: "17:30"
                Accessible.name: qsTr("WYKRES 17:30")
            }
        }

        // The goods: the list scrolls under its header, which stays in place.
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.minimumHeight: 22 + Style.touch

            // The header stays in place over the rows.
            Rectangle {
                id: header

                objectName: "marketHeader"
                x: 1
                y: 1
                z: 2
                width: parent.width - 2
                height: 22
                color: Style.card

                Row {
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
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Style.line
                }
            }

            // The rows scroll under the header; all eleven are made, so each can be found.
            Flickable {
                id: scroller

                objectName: "marketPage"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                anchors.margins: 1
                anchors.topMargin: 0
                contentHeight: rows.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ScrollIndicator.vertical: ScrollIndicator {}

                Column {
                    id: rows

                    width: scroller.width

                    Repeater {
                        model: market.table.rows

                        MarketRow {
                            width: parent ? parent.width : 0
                        }
                    }
                }

                // The selected good stays in view when the game selects it (the challenge line
                // does), as it does when the player taps it, and as the table shrinks.
                readonly property int selectedIndex: {
                    for (let i = 0; i < market.table.count; ++i) {
                        if (market.table.childAt(i).shadow)
                            return i
                    }
                    return -1
                }
                function keepSelectedInView() {
                    if (scroller.selectedIndex < 0)
                        return
                    const top = scroller.selectedIndex * Style.touch
                    const bottom = top + Style.touch
                    const most = Math.max(0, scroller.contentHeight - scroller.height)
                    if (top < scroller.contentY)
                        scroller.contentY = top
                    else if (bottom > scroller.contentY + scroller.height)
                        scroller.contentY = Math.min(most, bottom - scroller.height)
                }
                onSelectedIndexChanged: scroller.keepSelectedInView()
                onHeightChanged: scroller.keepSelectedInView()
            }
        }

        MarketFacilities {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
        }

        // The selected good's price line.
        Rectangle {
            id: detail

            objectName: "marketDetail"
            Layout.fillWidth: true
            implicitHeight: chart.Layout.preferredHeight + 6
            color: Style.card

            Rectangle {
                width: parent.width
                height: 1
                color: Style.line
            }
            PriceChart {
                id: chart

                x: 8
                y: 4
                width: parent.width - 16
                height: chart.Layout.preferredHeight
                Layout.preferredHeight: Math.max(64, Math.min(170, market.height * 0.17))
                currentPrice: market.selectedRow ? market.selectedRow.child("cenaT").text : ""
            }
            // The game names the good on its strip once it is tapped; until then, the name of
            // the row it marks.
            ElementLabel {
                objectName: "chartGood"
                x: 14
                y: 6
                element: "surowceMarketScript.prodNazNaListwie"
                text: (el.text !== "" ? el.text
                       : market.selectedRow ? market.selectedRow.child("nazwaT").text : "").trim()
                font.pixelSize: Style.body
                font.bold: true
                color: Style.primary
            }
        }

        // The trade buttons for the good selected in the table, always in reach of the thumb.
        Rectangle {
            id: tradeBar

            Layout.fillWidth: true
            implicitHeight: tradeRow.implicitHeight + 6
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
                anchors.topMargin: 2
                spacing: 6

                // Three equal buttons, whatever their captions.
                TradeButton {
                    element: "surowceMarketScript.buyB"
                    caption: qsTr("KUP")
                    fill: Style.positive
                }
                TradeButton {
                    element: "surowceMarketScript.sellB"
                    caption: qsTr("SPRZEDAJ")
                    fill: Style.negative
                }
                TradeButton {
                    element: "surowceMarketScript.processB"
                    caption: qsTr("PRZETWÓRZ")
                    fill: Style.primary
                }
            }
        }
    }
}
