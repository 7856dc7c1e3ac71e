import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The basic-production screen: the selected raw material, the plants and the energy meter.
Flickable {
    id: root

    readonly property UiElement panel: Ui.element("ekranyScript.podstawowePan")

    // Until the core has this screen's panel, the app's own tab choice shows it.
    property bool shownLocally: false

    visible: root.panel.exists ? root.panel.visible : root.shownLocally
    contentHeight: column.implicitHeight + 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    // Opaque: a screen shown over another (the core leaves some panels up) hides it.
    Rectangle {
        parent: root
        z: -1
        anchors.fill: parent
        color: Style.background
    }

    ColumnLayout {
        id: column

        x: 8
        y: 8
        width: root.width - 16
        spacing: Style.gap

        Card {
            Layout.fillWidth: true
            implicitHeight: 64

            RowLayout {
                anchors.fill: parent
                anchors.margins: 10

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    SectionTitle { text: "PRODUKCJA PODSTAWOWA" }
                    ElementLabel {
                        Layout.fillWidth: true
                        element: "PodstawoweProdScript.dolProdT"
                        font.pixelSize: 16
                        font.bold: true
                    }
                }
                MoneyLabel {
                    element: "PodstawoweProdScript.dolIleProdT"
                    font.pixelSize: 16
                }
            }
        }

        PlantCards {
            Layout.fillWidth: true
        }

        EnergyMeter {
            Layout.fillWidth: true
        }
    }
}
