import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One line of an invoice: the name, then the amounts the line has (a product line has only its
// price; a market line its average purchase price, sale price and profit).
RowLayout {
    id: line

    required property UiElement row

    height: 32

    component Cell: Label {
        required property UiElement cell

        Layout.preferredWidth: 64
        visible: cell.text !== ""
        horizontalAlignment: Text.AlignRight
        text: cell.text
        font.family: Style.moneyFamily
        font.pixelSize: Style.caption
    }

    Label {
        Layout.fillWidth: true
        text: line.row.child("nazwaT").text
        elide: Text.ElideRight
        font.pixelSize: Style.caption
    }
    Cell {
        cell: line.row.child("sredniaT")
    }
    Cell {
        cell: line.row.child("cenaT")
    }
    Cell {
        cell: line.row.child("zyskT")
    }
}
