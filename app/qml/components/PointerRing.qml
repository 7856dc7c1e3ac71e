import QtQuick
import Fabrykant

// The ring round a control the challenge line points at, over the control's own drawing; it
// takes no taps and breathes so the eye finds it.
Rectangle {
    id: ring

    property bool shown: false

    objectName: ring.shown ? "pointerRing" : ""
    anchors.fill: parent
    anchors.margins: -3
    visible: ring.shown
    radius: 6
    color: "transparent"
    border.width: 3
    border.color: Style.amber

    SequentialAnimation on opacity {
        running: ring.shown
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.35; duration: 600 }
        NumberAnimation { from: 0.35; to: 1; duration: 600 }
    }
}
