import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// A panel over the current screen with a dimmed backdrop; the content goes in the card.
Item {
    id: root

    property string title
    property bool closable: false
    // The core element the close button stands for (its name, the drawn button's objectName).
    property string closeElement: ""
    default property alias content: body.data
    property real cardHeight: parent ? parent.height * 0.8 : 400

    signal backdropTapped()

    // Esc and Back close the sheet as a tap beside it does.
    function dismiss() {
        root.backdropTapped()
    }

    Rectangle {
        anchors.fill: parent
        color: Style.scrim

        MouseArea {
            anchors.fill: parent
            onClicked: root.backdropTapped()
        }
    }

    Card {
        id: card

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        height: root.cardHeight

        // Taps on the card stay on the card.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: Style.gap

            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.fillWidth: true
                    text: root.title
                    font.pixelSize: Style.title
                    font.bold: true
                    font.letterSpacing: 1
                    color: Style.primary
                }
                // Only for sheets with a close of their own; the others close by their buttons.
                ToolButton {
                    objectName: root.closeElement
                    Accessible.name: "ZAMKNIJ"
                    visible: root.closable
                    text: "\u2715"
                    implicitWidth: Style.touch
                    implicitHeight: Style.touch
                    onClicked: root.backdropTapped()
                }
            }
            Item {
                id: body

                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
