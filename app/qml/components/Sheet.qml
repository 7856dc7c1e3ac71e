import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// A panel over the current screen with a dimmed backdrop; the content goes in the card. Every
// sheet closes from the bottom, in reach of the thumb: by its buttons under the content (a
// closable one has its own close there) and by a downward swipe on its header (the grip and the
// title), which closes it as a tap on the backdrop does; a drag on the content scrolls it.
Item {
    id: root

    property string title
    property bool closable: false
    // The drawn close button's objectName: the core element it stands for, or the app's own name
    // for a sheet the app keeps (the settings).
    property string closeElement: ""
    default property alias content: body.data
    property real cardHeight: parent ? parent.height * 0.8 : 400
    // How far down the card must be dragged to close it.
    readonly property real swipeToClose: 80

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

        objectName: "sheetCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        // The card follows the finger down while it is dragged.
        anchors.bottomMargin: 8 - swipe.drop
        height: root.cardHeight

        // Taps on the card stay on the card.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: Style.gap

            // The grip and the title: a downward swipe here closes the sheet, a shorter one lets
            // it spring back. The swipe is the header's alone, so a drag on the content scrolls it.
            ColumnLayout {
                objectName: "sheetHeader"
                Layout.fillWidth: true
                spacing: Style.gap

                DragHandler {
                    id: swipe

                    readonly property real drop: swipe.active ? Math.max(0, swipe.translation.y) : 0
                    property real lastDrop: 0

                    target: null
                    xAxis.enabled: false
                    onActiveChanged: {
                        if (!swipe.active && swipe.lastDrop > root.swipeToClose)
                            root.backdropTapped()
                    }
                    onTranslationChanged: swipe.lastDrop = Math.max(0, swipe.translation.y)
                }
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 40
                    implicitHeight: 4
                    radius: 2
                    color: Style.line
                }
                Label {
                    Layout.fillWidth: true
                    text: root.title
                    font.pixelSize: Style.title
                    font.bold: true
                    font.letterSpacing: 1
                    color: Style.primary
                }
            }
            Item {
                id: body

                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            // Only for sheets with a close of their own; the others close by their buttons.
            ActionButton {
                objectName: root.closable ? root.closeElement : ""
                Layout.fillWidth: true
                visible: root.closable
                text: root.closable ? qsTr("ZAMKNIJ") : ""
                fillColor: Style.primaryLight
                onClicked: root.backdropTapped()
            }
        }
    }
}
