import QtQuick
import Fabrykant

// A white card with a thin border, the container of every panel.
Rectangle {
    color: Style.card
    radius: 6
    border.color: Style.line
    border.width: 1
}
