import QtQuick.Controls
import Fabrykant

// An upper-case heading inside a card.
Label {
    font.pixelSize: Style.small
    font.bold: true
    font.letterSpacing: 1
    color: Style.primaryLight
}
