import QtQuick
import Fabrykant

// A product's build steps as a strip of squares: done, component in stock, component missing.
Flow {
    id: squares

    required property UiElement strip

    spacing: 3

    Repeater {
        model: squares.strip.rows

        Rectangle {
            id: stepSquare

            required property UiElement row

            width: 14
            height: 14
            radius: 2
            color: stepSquare.row.mark === UiElement.Done ? Style.positive
                 : stepSquare.row.mark === UiElement.InStock ? Style.amber : "transparent"
            border.color: stepSquare.row.mark === UiElement.Missing ? Style.line : Qt.darker(color, 1.2)
            border.width: 1
        }
    }
}
