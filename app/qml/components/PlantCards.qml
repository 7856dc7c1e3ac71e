import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The six processing plants as small cards: status or product, and the progress bar. Their bars
// follow the plants only while the cards are in view.
GridLayout {
    id: cards

    // The scrolling area the cards sit in.
    property Flickable viewport: null

    columns: 3
    rowSpacing: 6
    columnSpacing: 6

    HoldWhenUnseen {
        target: cards
        viewport: cards.viewport
        prefixes: ["pieceScript.piece"]
    }

    Repeater {
        model: 6

        Card {
            id: card

            required property int index
            readonly property UiElement label: Ui.element("pieceScript.pieceT[" + index + "]")

            Layout.fillWidth: true
            implicitHeight: 52

            Column {
                anchors.fill: parent
                anchors.margins: 6
                spacing: 4

                Label {
                    text: qsTr("ZAKŁAD %1").arg(card.index + 1)
                    font.pixelSize: Style.caption
                    font.bold: true
                    color: Style.primaryLight
                }
                Label {
                    width: parent.width
                    text: card.label.text
                    visible: card.label.visible
                    font.pixelSize: Style.caption
                    elide: Text.ElideRight
                    // Not bought yet greyed; a free plant ready for work in green.
                    color: card.label.mark === UiElement.NotBought ? Style.muted
                           : card.label.mark === UiElement.Idle ? Style.positive : Style.text
                }
                FillBar {
                    width: parent.width
                    element: "pieceScript.pieceIm[" + card.index + "]"
                }
            }
        }
    }
}
