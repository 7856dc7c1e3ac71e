import QtQuick
import QtQuick.Controls
import Fabrykant

// One automatic cycle: a ring that fills with the cycle's progress, or the status text the core
// shows in its place ("N/A", "IDLE", "OFF"), with a caption below.
Item {
    id: root

    required property string fill
    required property string status
    property string caption
    // A cost or figure of the cycle, in small type under the caption (none when empty).
    property string note
    // The ring's diameter.
    property real ringSize: 40
    readonly property UiElement ring: Ui.element(root.fill)
    readonly property UiElement label: Ui.element(root.status)
    readonly property real progress: Math.max(0, Math.min(1, root.ring.fill))

    objectName: root.fill
    implicitWidth: Math.max(40, root.ringSize + 12)
    implicitHeight: ring.height + caption.implicitHeight + 2 + (root.note !== "" ? noteLabel.implicitHeight : 0)

    Item {
        id: ring

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.ringSize
        height: root.ringSize

        RingGauge {
            anchors.fill: parent
            visible: root.ring.visible
            progress: root.progress
            color: Style.accent
            trackColor: Style.line
            thickness: root.ringSize > 32 ? 5 : 4
        }
        Rectangle {
            anchors.fill: parent
            visible: !root.ring.visible
            radius: width / 2
            color: "transparent"
            // A task waiting for work is marked in amber, ring and text alike.
            border.color: root.label.mark === UiElement.Idle ? Style.amber : Style.line
            border.width: 2

            Label {
                anchors.centerIn: parent
                text: root.label.visible ? root.label.text : ""
                font.pixelSize: Style.caption
                font.bold: true
                color: root.label.mark === UiElement.Idle ? Style.amber : Style.muted
            }
        }
    }
    Label {
        id: caption

        anchors.top: ring.bottom
        anchors.topMargin: 2
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.caption
        font.pixelSize: Style.caption
        // Bold while there is room; a narrow ring keeps its whole caption instead.
        font.bold: root.width >= 52
        font.letterSpacing: root.width >= 52 ? 0 : -0.6
        elide: Text.ElideRight
        color: Style.primaryLight
    }
    Label {
        id: noteLabel

        anchors.top: caption.bottom
        width: root.width
        visible: root.note !== ""
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("%1/szt.").arg(root.note)
        font.family: Style.moneyFamily
        font.pixelSize: Style.caption
        elide: Text.ElideRight
        color: Style.muted
    }
}
