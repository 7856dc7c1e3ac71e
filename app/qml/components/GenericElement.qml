import QtQuick
import Fabrykant

// Any core element drawn by its kind, for screens whose rows the core defines: texts as labels,
// buttons and toggles as controls, images as filling squares, panels and lists as groups of
// their children.
Item {
    id: generic

    required property UiElement element
    readonly property string view: {
        switch (generic.element.kind) {
        case "text": return "GenericText.qml"
        case "button": return "GenericButton.qml"
        case "toggle": return "GenericToggle.qml"
        case "slider": return "GenericSlider.qml"
        case "image": return "GenericImage.qml"
        case "panel":
        case "list": return "GenericGroup.qml"
        default: return ""
        }
    }

    function load() {
        if (generic.view === "")
            loader.source = ""
        else
            loader.setSource(Qt.resolvedUrl(generic.view), { element: generic.element })
    }

    visible: generic.element.visible
    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight
    onViewChanged: generic.load()
    Component.onCompleted: generic.load()

    Loader {
        id: loader

        anchors.fill: parent
    }
}
