import QtQuick.Controls
import Fabrykant

// A core slider in a generic row.
Slider {
    id: slider

    required property UiElement element

    implicitWidth: 160
    enabled: slider.element.enabled
    from: slider.element.min
    to: slider.element.max
    value: slider.element.value
    objectName: slider.element.name
    onMoved: slider.element.slide(slider.value)
}
