import Fabrykant

// A button bound to a core control: enabled and shown exactly as the game says; a tap runs the
// control's binding. The caption is the core's text when it has one.
ActionButton {
    id: root

    required property string element
    property string caption: ""
    readonly property UiElement el: Ui.element(root.element)

    pointedName: root.element
    visible: root.el.exists && root.el.visible
    enabled: root.el.enabled
    text: root.el.text !== "" ? root.el.text : root.caption
    objectName: root.element
    onClicked: root.el.click()
}
