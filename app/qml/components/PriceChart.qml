import QtQuick
import QtQuick.Controls
import Fabrykant

// The price line of the selected good: its time axis (the newest price at the right edge), the
// window's lowest and highest price and the current one in a gutter beside the line.
Item {
    id: root

    // The selected good's current price, as the table shows it.
    property string currentPrice: ""
    readonly property int gutter: 50
    readonly property UiElement lowText: Ui.element("surowceMarketScript.minWykrT")
    readonly property UiElement highText: Ui.element("surowceMarketScript.maxWykrT")
    readonly property UiElement axisStart: Ui.element("surowceMarketScript.osOdT")
    readonly property UiElement axisMiddle: Ui.element("surowceMarketScript.osPolT")

    // A price in the gutter at its height, kept inside the chart.
    component GutterPrice: Rectangle {
        id: chip

        property real at: 0
        property alias text: chipLabel.text
        property color ink: Style.muted
        // The chart's box, and the gutter's width at its right.
        property real areaWidth: 0
        property real areaHeight: 0
        property real gutterWidth: 0

        x: chip.areaWidth - chip.gutterWidth + 2
        y: Math.max(0, Math.min(chip.areaHeight - chip.height, chip.at - chip.height / 2))
        width: chip.gutterWidth - 4
        height: chipLabel.implicitHeight + 2
        radius: 2
        visible: chip.text !== ""

        Label {
            id: chipLabel

            anchors.centerIn: parent
            font.family: Style.moneyFamily
            font.pixelSize: Style.caption
            color: chip.ink
        }
    }

    implicitHeight: 140

    Rectangle {
        id: plot

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: axis.top
        color: Style.chartBack
        border.color: Style.line
        radius: 4
        clip: true

        PriceLine {
            id: priceLine

            objectName: "priceLine"
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: root.gutter
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            line: Ui.element("wykresTest.LineRenderer")
            color: Style.accent
            gridColor: Style.line
        }

        // Two labels closer than a line's height would overlap: the current price wins.
        readonly property real nowY: priceLine.y + priceLine.lastY
        GutterPrice {
            at: priceLine.y + priceLine.highY
            areaWidth: plot.width
            areaHeight: plot.height
            gutterWidth: root.gutter
            text: Math.abs(at - plot.nowY) > height ? root.highText.text : ""
            color: Style.chartBack
        }
        GutterPrice {
            at: priceLine.y + priceLine.lowY
            areaWidth: plot.width
            areaHeight: plot.height
            gutterWidth: root.gutter
            text: Math.abs(at - plot.nowY) > height ? root.lowText.text : ""
            color: Style.chartBack
        }
        GutterPrice {
            objectName: "currentPrice"
            areaWidth: plot.width
            areaHeight: plot.height
            gutterWidth: root.gutter
            at: plot.nowY
            text: priceLine.count > 0 ? root.currentPrice : ""
            color: Style.accent
            ink: Style.lightText
        }
    }

    // The time axis of the chosen scale: its start, its middle and now.
    Item {
        id: axis

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 6
        anchors.rightMargin: root.gutter
        height: 16

        Label {
            anchors.left: parent.left
            text: root.axisStart.text
            font.pixelSize: Style.caption
            color: Style.muted
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.axisMiddle.text
            font.pixelSize: Style.caption
            color: Style.muted
        }
        Label {
            anchors.right: parent.right
            text: qsTr("TERAZ")
            font.pixelSize: Style.caption
            color: Style.muted
        }
    }
}
