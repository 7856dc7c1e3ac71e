import QtQuick
import Fabrykant

// A core image in a generic row: a square that fills up by its fill amount, coloured by its
// mark (done, in stock, missing, as the step squares are marked).
Rectangle {
    id: image

    required property UiElement element

    objectName: image.element.name

    implicitWidth: Style.touch
    implicitHeight: Style.touch
    radius: 3
    color: Style.line

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * Math.max(0, Math.min(1, image.element.fill))
        radius: 3
        color: image.element.mark === UiElement.Done ? Style.positive
               : image.element.mark === UiElement.Missing ? Style.negative
               : image.element.mark === UiElement.InStock ? Style.amber : Style.accent
    }
    TapHandler {
        onTapped: image.element.click()
    }
}
