import QtQuick
import QtQuick.Controls
import Fabrykant

// A label showing a core text element; hidden while the element does not exist or is hidden.
Label {
    id: root

    required property string element
    readonly property UiElement el: Ui.element(root.element)

    objectName: root.element
    visible: root.el.visible
    text: root.el.text
    font.pixelSize: Style.body
    elide: Text.ElideRight
}
