import QtQuick
import Fabrykant

// A core image in a generic row: a square that fills up by its fill amount, coloured by the
// last letter of its picture (G done, W in stock, N missing, as the step squares are named).
Rectangle {
    id: image

    required property UiElement element

    objectName: image.element.name
    readonly property string picture: image.element.picture

    implicitWidth: Style.touch
    implicitHeight: Style.touch
    radius: 3
    color: Style.line

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * Math.max(0, Math.min(1, image.element.fill))
        radius: 3
        color: image.picture.endsWith("G") ? Style.positive
               : image.picture.endsWith("N") ? Style.negative
               : image.picture.endsWith("W") ? Style.amber : Style.accent
    }
    TapHandler {
        onTapped: image.element.click()
    }
}
