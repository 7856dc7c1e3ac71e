import QtQuick
import Fabrykant

// The ring round a control the challenge line points at, over the control's own drawing; it
// takes no taps and breathes so the eye finds it, while it can be seen and the player has not
// asked for reduced motion (then it stays lit).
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
        // visible is false too while the ring's page is hidden.
        running: ring.visible && !Style.reducedMotion
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.35; duration: 600 }
        NumberAnimation { from: 0.35; to: 1; duration: 600 }
        // Stopped, the ring is drawn fully lit rather than where the breath stood.
        onStopped: ring.opacity = 1
    }
}
