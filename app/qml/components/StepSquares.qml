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
            color: stepSquare.row.picture === "stepKwadratG" ? Style.positive
                 : stepSquare.row.picture === "stepKwadratW" ? Style.amber : "transparent"
            border.color: stepSquare.row.picture === "stepKwadratN" ? Style.line : Qt.darker(color, 1.2)
            border.width: 1
        }
    }
}
