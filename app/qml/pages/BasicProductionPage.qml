import QtQuick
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

        // The five raw materials: stock and fixed price.
        Card {
            Layout.fillWidth: true
            implicitHeight: 52
            visible: Ui.element("PodstawoweProdScript.towPodstIleT[0]").exists

            Row {
                anchors.fill: parent
                anchors.margins: 6

                Repeater {
                    model: 5

                    Column {
                        id: raw

                        required property int index

                        width: (parent.width) / 5
                        spacing: 2

                        MoneyLabel {
                            width: parent.width - 6
                            element: "PodstawoweProdScript.towPodstIleT[" + raw.index + "]"
                            font.bold: true
                        }
                        MoneyLabel {
                            width: parent.width - 6
                            element: "PodstawoweProdScript.towPodstCenaT[" + raw.index + "]"
                            font.pixelSize: Style.small
                            color: Style.muted
                        }
                    }
                }
            }
        }

        QueueStrip {
            Layout.fillWidth: true
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: bottom.implicitHeight + 20
            // The basic-production panel shows once the core has it.
            visible: Ui.element("PodstawoweProdScript.dolProdT").exists

            ColumnLayout {
                id: bottom

                anchors.fill: parent
                anchors.margins: 10
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true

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

                // One processing button per secondary material of the selected raw material.
                Repeater {
                    model: 4

                    ActionButton {
                        id: order

                        required property int index
                        readonly property string p: "PodstawoweProdScript."
                        readonly property UiElement binding: Ui.element(order.p + "buttonyDol[" + order.index + "]")
                        readonly property UiElement nazwa: Ui.element(order.p + "buttonyDolNazwa[" + order.index + "]")
                        readonly property UiElement ile: Ui.element(order.p + "buttonyDolIle[" + order.index + "]")
                        readonly property UiElement nalicz: Ui.element(order.p + "buttonyDolNalicz[" + order.index + "]")

                        Layout.fillWidth: true
                        visible: order.binding.exists && order.binding.visible
                        enabled: order.binding.enabled
                        fillColor: Style.primary
                        text: order.nazwa.text + "   " + order.ile.text
                              + (order.nalicz.text !== "" ? "   (" + order.nalicz.text + ")" : "")
                        onClicked: order.binding.click()
                    }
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
