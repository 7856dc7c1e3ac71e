import QtQuick
import QtQuick.Controls
import Fabrykant

// The production queue: one icon per order, head first, each with its label and a bar that
// shrinks as the order runs, and the "+N" overflow label behind the last icon.
Item {
    id: strip

    readonly property UiElement list: Ui.element("ProdQueScript.lista")
    readonly property UiElement overflow: Ui.element("ProdQueScript.cyfraT")

    visible: strip.list.exists && strip.list.visible
    implicitHeight: 60
    clip: true

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Repeater {
            model: strip.list.rows

            Card {
                id: icon

                required property UiElement row

                width: 80
                height: 52
                visible: icon.row.visible

                Label {
                    x: 6
                    y: 6
                    width: parent.width - 12
                    text: icon.row.child("czasT").text
                    font.pixelSize: 11
                    elide: Text.ElideRight
                }
                FillBar {
                    x: 6
                    y: parent.height - 12
                    width: parent.width - 12
                    element: icon.row.name + ".pasek"
                }
            }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: strip.overflow.visible && strip.overflow.text !== ""
            text: strip.overflow.text
            font.bold: true
            color: Style.muted
        }
    }
}
