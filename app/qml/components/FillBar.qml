import QtQuick
import Fabrykant

// A thin bar showing the fill amount (0 to 1) of a core image element.
Rectangle {
    id: root

    required property string element
    readonly property UiElement el: Ui.element(root.element)
    property color barColor: Style.accent

    objectName: root.element
    visible: root.el.visible
    implicitHeight: 6
    radius: height / 2
    color: Style.line

    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, root.el.fill))
        height: parent.height
        radius: parent.radius
        color: root.barColor
    }
}
