import QtQuick
import QtQuick.Shapes
import Fabrykant

// The price line of the selected good. The core gives points inside the element's rectangle,
// y measured upwards; the chart maps that rectangle onto its own box.
Item {
    id: root

    readonly property UiElement line: Ui.element("wykresTest.LineRenderer")
    readonly property var pts: root.line.points
    readonly property real maxX: {
        if (root.line.sizeX > 0)
            return root.line.sizeX
        let m = 1
        for (let i = 0; i < root.pts.length; ++i)
            m = Math.max(m, root.pts[i].x)
        return m
    }
    readonly property real maxY: {
        if (root.line.sizeY > 0)
            return root.line.sizeY
        let m = 1
        for (let i = 0; i < root.pts.length; ++i)
            m = Math.max(m, root.pts[i].y)
        return m
    }
    readonly property var mapped: {
        const out = []
        for (let i = 0; i < root.pts.length; ++i)
            out.push(Qt.point(root.pts[i].x / root.maxX * root.width,
                              root.height - root.pts[i].y / root.maxY * root.height))
        return out
    }

    Rectangle {
        anchors.fill: parent
        color: "#FAFAF8"
        border.color: Style.line
    }

    Shape {
        anchors.fill: parent
        visible: root.line.visible && root.mapped.length > 1

        ShapePath {
            strokeColor: Style.accent
            strokeWidth: 2
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin

            PathPolyline {
                path: root.mapped
            }
        }
    }

    // The highest and lowest price at the chart's edges, on a backdrop so the line does not run
    // through their digits.
    component EdgePrice: Rectangle {
        id: edge

        required property string element
        readonly property UiElement price: Ui.element(edge.element)

        implicitWidth: edgeLabel.implicitWidth + 6
        implicitHeight: edgeLabel.implicitHeight + 2
        visible: edge.price.visible && edge.price.text !== ""
        radius: 2
        color: "#E6FAFAF8"

        ElementLabel {
            id: edgeLabel

            anchors.centerIn: parent
            element: edge.element
            font.family: Style.moneyFamily
            font.pixelSize: 10
            color: Style.muted
        }
    }

    EdgePrice {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        element: "surowceMarketScript.maxWykrT"
    }
    EdgePrice {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        element: "surowceMarketScript.minWykrT"
    }
}
