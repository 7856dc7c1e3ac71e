import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The market: session line, the table of goods, the selected good with its chart, the plants
// and the energy meter scroll; the trade buttons stay at thumb height below them.
Item {
    id: market

    objectName: "marketScreen"

    readonly property UiElement panel: Ui.element("ekranyScript.marketPan")
    // Until the core has a market panel, the app's own tab choice shows the market.
    property bool shownLocally: false
    readonly property UiElement session: Ui.element("surowceMarketScript.czasSesjiT")
    readonly property UiElement table: Ui.element("surowceMarketScript.tabela")
    readonly property UiElement selectedName: Ui.element("surowceMarketScript.prodNazNaListwie")
    // The core colours the session line by its phase: trading, settlement, break.
    readonly property color phaseColor: market.session.colored ? market.session.color : Style.primaryLight
    // The chart's time scale last chosen (0, 1, 2 for the three buttons). The game starts every
    // run on the first scale and does not show its choice, so the screen marks the last tap.
    property int chartScale: 0

    // One of the chart's time scale buttons, filled while it is the chosen one.
    component ScaleButton: ElementButton {
        id: scaleButton

        property bool chosen: false

        flat: !scaleButton.chosen
        implicitWidth: 48
        fillColor: scaleButton.chosen ? Style.accent : "transparent"
        textColor: scaleButton.chosen ? Style.lightText : Style.accent
    }

    visible: market.panel.exists ? market.panel.visible : market.shownLocally

    // Opaque: a screen shown over another (the core leaves some panels up) hides it.
    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    Flickable {
        id: scroller

        objectName: "marketPage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: tradeBar.top
        contentHeight: column.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column

            x: 8
            y: 8
            width: market.width - 16
            spacing: Style.gap

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 32
                radius: 4
                color: market.phaseColor
                visible: market.session.exists

                Label {
                    anchors.centerIn: parent
                    text: market.session.text
                    color: Style.lightText
                    font.bold: true
                    font.pixelSize: 13
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: table.implicitHeight + 2

                ColumnLayout {
                    id: table

                    anchors.fill: parent
                    anchors.margins: 1
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        Layout.topMargin: 4
                        spacing: 4

                        Repeater {
                            model: [["TOWAR", 82], ["CENA", 66], ["ZMIANA", 54], ["STAN", 36], ["ŚR. CENA", -1]]

                            SectionTitle {
                                required property var modelData

                                Layout.preferredWidth: modelData[1]
                                Layout.fillWidth: modelData[1] < 0
                                horizontalAlignment: modelData[0] === "TOWAR" ? Text.AlignLeft : Text.AlignRight
                                text: modelData[0]
                                font.pixelSize: 9
                            }
                        }
                    }

                    Repeater {
                        model: market.table.rows

                        MarketRow {
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: selected.implicitHeight + 16

                ColumnLayout {
                    id: selected

                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 6

                    RowLayout {
                        Layout.fillWidth: true

                        ElementLabel {
                            Layout.fillWidth: true
                            element: "surowceMarketScript.prodNazNaListwie"
                            font.pixelSize: 16
                            font.bold: true
                        }
                        ScaleButton {
                            element: "surowceMarketScript.wykres1B"
                            caption: "1×"
                            chosen: market.chartScale === 0
                            onClicked: market.chartScale = 0
                        }
                        ScaleButton {
                            element: "surowceMarketScript.wykres3B"
                            caption: "3×"
                            chosen: market.chartScale === 1
                            onClicked: market.chartScale = 1
                        }
                        ScaleButton {
                            element: "surowceMarketScript.wykres7B"
                            caption: "7×"
                            chosen: market.chartScale === 2
                            onClicked: market.chartScale = 2
                        }
                    }

                    PriceChart {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 110
                    }

                }
            }

            MarketFacilities {
                Layout.fillWidth: true
            }

            PlantCards {
                Layout.fillWidth: true
            }

            EnergyMeter {
                Layout.fillWidth: true
            }
        }
    }

    // The trade buttons for the good selected in the table, always in reach of the thumb.
    Rectangle {
        id: tradeBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitHeight: Style.touch + 12
        color: Style.card

        Rectangle {
            width: parent.width
            height: 1
            color: Style.line
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.topMargin: 6
            anchors.bottomMargin: 6
            spacing: 6

            // Three equal buttons, whatever their captions.
            ElementButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                element: "surowceMarketScript.buyB"
                font.pixelSize: 13
                caption: "KUP"
                fillColor: Style.positive
                textColor: Style.lightText
            }
            ElementButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                element: "surowceMarketScript.sellB"
                font.pixelSize: 13
                caption: "SPRZEDAJ"
                fillColor: Style.negative
                textColor: Style.lightText
            }
            ElementButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                element: "surowceMarketScript.processB"
                font.pixelSize: 13
                caption: "PRZETWÓRZ"
                fillColor: Style.primary
                textColor: Style.lightText
            }
        }
    }
}
