import Fabrykant

// A core button in a generic row.
ActionButton {
    id: button

    required property UiElement element

    enabled: button.element.enabled
    text: button.element.text !== "" ? button.element.text : "\u25B6"
    font.pixelSize: Style.caption
    objectName: button.element.name
    onClicked: button.element.click()
}
