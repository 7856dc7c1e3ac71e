import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// A product row of the tier list: name, build squares and stock; a tap opens it (or, while it
// is locked, the unlock dialog), and a locked row shows its unlock price in the stock's place.
Card {
    id: root

    required property UiElement row
    readonly property UiElement lock: root.row.child("lockPan")
    readonly property bool locked: root.lock.visible

    objectName: root.row.name
    implicitHeight: 60

    TapHandler {
        onTapped: root.row.click()
    }
    PointerRing {
        readonly property string target: Ui.element("ekranyScript.wskazanie").text

        shown: target !== "" && root.row.isNamed(target)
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
                // A locked product keeps its name readable: the player picks it by name.
                color: root.locked ? Style.muted : Style.text
            }
            StepSquares {
                Layout.fillWidth: true
                strip: root.row.child("stepy")
                opacity: root.locked ? 0.4 : 1
            }
        }
        Label {
            visible: !root.locked
            text: root.row.child("sztT").text
            font.pixelSize: Style.large
            font.bold: true
            color: Style.primary
        }
        // While locked, the unlock price takes the stock's place; a tap opens the dialog.
        Label {
            visible: root.locked
            text: qsTr("ODBLOKUJ: %1").arg(root.lock.child("cenaT").text)
            font.bold: true
            font.pixelSize: Style.body
            color: Style.primary
        }
    }
}
