import QtQuick
import QtQuick.Controls
import Fabrykant

// The new-products notice: slides in at the top while the core shows it.
Rectangle {
    id: root

    // The core's banner panel; its first child carries the message.
    property string element: "ekranyScript.brakujeT"
    readonly property UiElement banner: Ui.element(root.element)
    readonly property bool shown: root.banner.exists && root.banner.visible

    height: 44
    radius: 6
    color: Style.accent
    y: root.shown ? 8 : -height - 8
    visible: y > -height - 8

    Behavior on y {
        NumberAnimation {
            duration: Style.motion(180)
        }
    }

    Label {
        anchors.centerIn: parent
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.banner.childAt(0).text
        color: Style.lightText
        font.bold: true
        font.pixelSize: Style.body
    }
}
