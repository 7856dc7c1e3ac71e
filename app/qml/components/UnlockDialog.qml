import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The unlock dialog: the product and its unlock price, confirmed or cancelled.
Item {
    id: root

    readonly property UiElement panel: Ui.element("ProductionTiersScriptDwa.unlockPan")

    // Esc and Back cancel, as the dialog's own button does.
    function dismiss() {
        Ui.element("unlockProdScript.cancelB").click()
    }

    visible: root.panel.exists && root.panel.visible

    Rectangle {
        anchors.fill: parent
        color: "#80000000"

        // Taps beside the dialog stay on the backdrop.
        MouseArea {
            anchors.fill: parent
        }
    }
    Card {
        anchors.centerIn: parent
        width: parent.width - 48
        height: column.implicitHeight + 32

        ColumnLayout {
            id: column

            x: 16
            y: 16
            width: parent.width - 32
            spacing: Style.gap

            SectionTitle {
                text: qsTr("ODBLOKUJ PRODUKT")
            }
            ElementLabel {
                Layout.fillWidth: true
                element: "unlockProdScript.coT"
                font.pixelSize: Style.large
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                text: qsTr("CENA: %1").arg(Ui.element("unlockProdScript.zaileT").text)
                font.pixelSize: Style.body
                font.bold: true
                color: Style.primary
            }
            RowLayout {
                Layout.fillWidth: true

                ElementButton {
                    Layout.fillWidth: true
                    element: "unlockProdScript.cancelB"
                    caption: qsTr("ANULUJ")
                    fillColor: Style.primaryLight
                }
                ElementButton {
                    Layout.fillWidth: true
                    element: "unlockProdScript.okB"
                    caption: qsTr("ODBLOKUJ")
                }
            }
        }
    }
}
