import QtQuick
import Fabrykant

// The children of a core panel or list row, laid out in reading order.
Flow {
    id: group

    required property UiElement element

    spacing: 6

    Repeater {
        model: group.element.rows

        GenericElement {}
    }
}
