import QtQuick
import QtQuick.Controls
import Fabrykant

// A core text in a generic row.
Label {
    required property UiElement element

    text: element.text
    font.pixelSize: Style.caption
    verticalAlignment: Text.AlignVCenter
}
