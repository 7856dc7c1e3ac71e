import QtQuick
import QtQuick.Layouts
import Fabrykant

// The sale list: the units put up for sale, their value, and the invoice or the way back.
Card {
    id: root

    // The view whose sale list this is: the full tier view or its compact form.
    property string owner: "ProductionTiersScriptDwa"
    readonly property UiElement panel: Ui.element(root.owner + ".sellPan")

    visible: root.panel.exists && root.panel.visible
    implicitHeight: column.implicitHeight + 20
    border.color: Style.positive
    border.width: 2

    ColumnLayout {
        id: column

        x: 10
        y: 10
        width: parent.width - 20
        spacing: 4

        SectionTitle {
            text: qsTr("LISTA SPRZEDAŻY")
        }
        // The count at the left and the value at the right, anchored: in a row layout beside
        // the stretching count the value was left with no width at all.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(count.implicitHeight, value.implicitHeight)

            ElementLabel {
                id: count

                anchors.left: parent.left
                anchors.right: value.left
                anchors.rightMargin: Style.gap
                element: root.owner + ".zapakowaneT"
            }
            ElementLabel {
                id: value

                objectName: root.owner + ".saleValue"
                anchors.right: parent.right
                element: root.owner + ".wartoscT"
                font.bold: true
            }
        }
        RowLayout {
            Layout.fillWidth: true

            ElementButton {
                Layout.fillWidth: true
                element: root.owner + ".sellCAB"
                caption: qsTr("ANULUJ")
                fillColor: Style.primaryLight
            }
            ElementButton {
                Layout.fillWidth: true
                element: root.owner + ".fakturaB"
                caption: qsTr("WYSTAW FAKTURĘ")
                fillColor: Style.positive
            }
        }
    }
}
