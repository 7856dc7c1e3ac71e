import QtQuick.Controls
import Fabrykant

// The price direction of a good: shape and colour both differ, for colour-blind players.
Label {
    id: root

    required property UiElement el

    visible: root.el.visible && root.el.picture !== ""
    text: root.el.mark === UiElement.Rising ? "\u25B2" : root.el.mark === UiElement.Falling ? "\u25BC" : "\u25C6"
    color: root.el.mark === UiElement.Rising ? Style.positive : root.el.mark === UiElement.Falling ? Style.negative : Style.muted
    font.pixelSize: Style.caption
}
