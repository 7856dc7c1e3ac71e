import QtQuick
import QtQuick.Shapes
import Fabrykant

// The tab bar's icons: one set of line drawings on a 24 dp grid, stroked alike.
Shape {
    id: root

    // "raw", "market", "tiers", "upg" or "comp".
    required property string kind
    property color color: Style.muted
    readonly property var paths: ({
        // A factory with a saw-tooth roof and a chimney.
        "raw": "M3 21 V11 L8 14 V11 L13 14 V11 L18 14 V4 H21 V21 Z M7 18 H9 M12 18 H14",
        // A rising price line over a base line.
        "market": "M3 21 H21 M4 16 L9 11 L13 14 L20 6 M15 6 H20 V11",
        // A box seen from a corner.
        "tiers": "M12 3 L21 8 V16 L12 21 L3 16 V8 Z M3 8 L12 13 L21 8 M12 13 V21",
        // Two chevrons pointing up.
        "upg": "M5 13 L12 6 L19 13 M5 20 L12 13 L19 20",
        // Two office blocks.
        "comp": "M3 21 H21 M5 21 V4 H13 V21 M13 10 H19 V21 M8 8 H10 M8 12 H10 M8 16 H10 M16 14 H17 M16 17 H17"
    })

    implicitWidth: 24
    implicitHeight: 24

    ShapePath {
        strokeColor: root.color
        strokeWidth: 2
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin

        PathSvg {
            path: root.paths[root.kind] || ""
        }
    }
}
