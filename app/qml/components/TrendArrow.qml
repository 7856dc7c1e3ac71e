import QtQuick.Controls
import Fabrykant

// The price direction of a good: shape and colour both differ, for colour-blind players.
Label {
    id: root

    required property UiElement el

    visible: root.el.visible && root.el.picture !== ""
    text: root.el.picture === "upAr" ? "\u25B2" : root.el.picture === "downAr" ? "\u25BC" : "\u25C6"
    color: root.el.picture === "upAr" ? Style.positive : root.el.picture === "downAr" ? Style.negative : Style.muted
    font.pixelSize: Style.caption
}
