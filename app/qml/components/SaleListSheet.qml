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
            text: "LISTA SPRZEDAŻY"
        }
        RowLayout {
            Layout.fillWidth: true

            ElementLabel {
                Layout.fillWidth: true
                element: root.owner + ".zapakowaneT"
            }
            ElementLabel {
                element: root.owner + ".wartoscT"
                font.bold: true
            }
        }
        RowLayout {
            Layout.fillWidth: true

            ElementButton {
                Layout.fillWidth: true
                element: root.owner + ".sellCAB"
                caption: "ANULUJ"
                fillColor: Style.primaryLight
            }
            ElementButton {
                Layout.fillWidth: true
                element: root.owner + ".fakturaB"
                caption: "WYSTAW FAKTURĘ"
                fillColor: Style.positive
            }
        }
    }
}
