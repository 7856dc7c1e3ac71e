import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// A product row of the tier list: name, build squares and stock; a tap opens it (or, while it
// is locked, the unlock dialog), and a locked row shows its unlock price over it.
Card {
    id: root

    required property UiElement row
    readonly property UiElement lock: root.row.child("lockPan")

    implicitHeight: 60

    TapHandler {
        onTapped: root.row.click()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: Style.gap

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: root.row.child("nazwaT").text.toUpperCase()
                elide: Text.ElideRight
                font.bold: true
                font.pixelSize: Style.body
                color: Style.text
            }
            StepSquares {
                Layout.fillWidth: true
                strip: root.row.child("stepy")
            }
        }
        Label {
            text: root.row.child("sztT").text
            font.pixelSize: Style.large
            font.bold: true
            color: Style.primary
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 6
        visible: root.lock.visible
        color: "#D0F5F5F2"

        Label {
            anchors.centerIn: parent
            text: "ODBLOKUJ: " + root.lock.child("cenaT").text
            font.bold: true
            font.pixelSize: Style.body
            color: Style.primary
        }
    }
}
