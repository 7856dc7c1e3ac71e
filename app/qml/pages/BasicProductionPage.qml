import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The basic-production screen: the current challenge, the raw materials, the production queue, the selected raw material
// with its buy and processing buttons, the plants and the energy meter.
Flickable {
    id: root

    readonly property UiElement panel: Ui.element("ekranyScript.podstawowePan")


    readonly property UiElement collect: Ui.element("challangeScript.collectB")

    visible: root.panel.visible
    contentHeight: column.implicitHeight + 16
    // The docked collect button covers nothing of the content.
    bottomMargin: collectDock.visible ? collectDock.height + 8 : 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    // Opaque: a screen shown over another (the core leaves some panels up) hides it.
    Rectangle {
        parent: root
        z: -1
        anchors.fill: parent
        color: Style.background
    }

    // The challenge's reward, collected at the bottom of the screen, in reach of the thumb.
    ActionButton {
        id: collectDock

        objectName: root.collect.name
        parent: root
        z: 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        visible: root.collect.exists && root.collect.visible
        pointedName: root.collect.name
        text: qsTr("ODBIERZ +%1 PKT").arg(Ui.element("challangeScript.rewT").text)
        fillColor: Style.accent
        textColor: Style.lightText
        onClicked: root.collect.click()
    }

    // A disabled button's reason, under it.
    component Reason: Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: Style.small
        color: Style.muted
        // Shown only with a reason, so an enabled button keeps the card compact.
        Layout.preferredHeight: text === "" ? 0 : implicitHeight
        opacity: text === "" ? 0 : 1
    }

    ColumnLayout {
        id: column

        x: 8
        y: 8
        width: root.width - 16
        spacing: Style.gap

        // The current challenge, first on the screen a new game opens on.
        ChallengeCard {
            Layout.fillWidth: true
        }

        // The five raw materials: tap one to select it; stock above, fixed price below.
        Card {
            Layout.fillWidth: true
            implicitHeight: 76
            visible: Ui.element("PodstawoweProdScript.towPodstIleT[0]").exists

            // The cells share the card's width edge to edge, so the longest name ("chemikalia")
            // fits one line at the smallest text size.
            Row {
                anchors.fill: parent
                anchors.margins: 4
                spacing: 0

                Repeater {
                    model: 5

                    Rectangle {
                        id: raw

                        required property int index
                        readonly property string p: "PodstawoweProdScript."
                        readonly property UiElement button: Ui.element(raw.p + "towPodstB[" + raw.index + "]")

                        objectName: raw.button.name
                        width: parent.width / 5
                        height: parent.height
                        radius: 4
                        // The selected material is marked, as a selected tab is.
                        color: raw.button.shadow ? Style.selected : "transparent"
                        border.color: raw.button.shadow ? Style.accent : "transparent"

                        Column {
                            anchors.fill: parent
                            anchors.topMargin: 4
                            anchors.bottomMargin: 4
                            anchors.leftMargin: 1
                            anchors.rightMargin: 1
                            spacing: 1

                            Label {
                                width: parent.width
                                text: raw.button.text
                                font.pixelSize: Style.small
                                font.letterSpacing: -0.2
                                lineHeight: 0.9
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                height: 30
                                verticalAlignment: Text.AlignVCenter
                                color: Style.primaryLight
                            }
                            ElementLabel {
                                width: parent.width
                                element: raw.p + "towPodstIleT[" + raw.index + "]"
                                horizontalAlignment: Text.AlignHCenter
                                font.family: Style.moneyFamily
                                font.bold: true
                            }
                            ElementLabel {
                                width: parent.width
                                element: raw.p + "towPodstCenaT[" + raw.index + "]"
                                horizontalAlignment: Text.AlignHCenter
                                font.family: Style.moneyFamily
                                font.pixelSize: Style.small
                                color: Style.muted
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: raw.button.click()
                        }
                    }
                }
            }
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: queue.implicitHeight + 12
            objectName: "queueCard"
            visible: queue.shown

            QueueStrip {
                id: queue

                x: 6
                y: 6
                width: parent.width - 12
            }
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: pods.implicitHeight + 20
            // The basic-production panel shows once the core has it.
            visible: Ui.element("PodstawoweProdScript.dolProdT").exists

            ColumnLayout {
                id: pods

                readonly property string p: "PodstawoweProdScript."

                anchors.fill: parent
                anchors.margins: 10
                spacing: 2

                // The selected raw material: name, stock and price, and the buy button.
                SectionTitle { text: qsTr("PRODUKCJA PODSTAWOWA") }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        ElementLabel {
                            Layout.fillWidth: true
                            element: pods.p + "dolProdT"
                            font.pixelSize: 16
                            font.bold: true
                        }
                        Label {
                            visible: Ui.element(pods.p + "dolProdT").text === ""
                            text: qsTr("WYBIERZ SUROWIEC")
                            font.pixelSize: Style.small
                            color: Style.muted
                        }
                    }
                    ColumnLayout {
                        Layout.preferredWidth: 44
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            text: qsTr("STAN")
                            font.pixelSize: Style.small
                            color: Style.muted
                        }
                        MoneyLabel {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            element: pods.p + "dolIleProdT"
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                    ColumnLayout {
                        Layout.preferredWidth: 44
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            text: qsTr("CENA")
                            font.pixelSize: Style.small
                            color: Style.muted
                        }
                        MoneyLabel {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            element: pods.p + "dolCenaT"
                            font.pixelSize: 16
                        }
                    }
                    ActionButton {
                        readonly property UiElement binding: Ui.element(pods.p + "kupB")

                        objectName: binding.name
                        Layout.preferredWidth: 80
                        text: qsTr("KUP")
                        enabled: binding.enabled
                        onClicked: binding.click()
                    }
                }

                // One processing button per secondary material of the selected raw material:
                // its name, the finished stock and the order counter, and the counter's bar.
                Repeater {
                    model: 4

                    ColumnLayout {
                        id: order

                        required property int index
                        readonly property UiElement binding: Ui.element("PodstawoweProdScript.buttonyDol[" + order.index + "]")
                        readonly property UiElement nazwa: Ui.element("PodstawoweProdScript.buttonyDolNazwa[" + order.index + "]")
                        readonly property UiElement ile: Ui.element("PodstawoweProdScript.buttonyDolIle[" + order.index + "]")
                        readonly property UiElement nalicz: Ui.element("PodstawoweProdScript.buttonyDolNalicz[" + order.index + "]")

                        Layout.fillWidth: true
                        visible: order.binding.exists && order.binding.visible
                        spacing: 0

                        ActionButton {
                            id: press

                            Layout.fillWidth: true
                            enabled: order.binding.enabled
                            objectName: order.binding.name
                            fillColor: Style.primary
                            onClicked: order.binding.click()

                            contentItem: RowLayout {
                                spacing: 6

                                Label {
                                    Layout.fillWidth: true
                                    text: order.nazwa.text
                                    font.pixelSize: Style.body
                                    font.bold: true
                                    elide: Text.ElideRight
                                    color: press.enabled ? Style.lightText : Style.muted
                                }
                                Label {
                                    text: qsTr("GOTOWE %1").arg(order.ile.text)
                                    font.family: Style.moneyFamily
                                    font.pixelSize: Style.small
                                    color: press.enabled ? Style.lightText : Style.muted
                                }
                                Label {
                                    visible: order.nalicz.mark === UiElement.Working
                                    text: "(" + order.nalicz.text + ")"
                                    font.family: Style.moneyFamily
                                    font.pixelSize: Style.small
                                    color: press.enabled ? Style.lightText : Style.muted
                                }
                            }
                        }
                        // The order counter's bar, along the button's foot.
                        FillBar {
                            parent: press
                            x: 10
                            y: press.height - 10
                            width: press.width - 20
                            implicitHeight: 2
                            element: "PodstawoweProdScript.buttonyDolPasek[" + order.index + "]"
                            color: "transparent"
                            barColor: Style.primaryLight
                        }
                    }
                }

                // Why the processing buttons are disabled (they share one reason).
                Reason {
                    visible: Ui.element("PodstawoweProdScript.buttonyDol[0]").visible
                    text: Ui.element("PodstawoweProdScript.buttonyDol[0].powodT").text
                }

                ActionButton {
                    readonly property UiElement binding: Ui.element(pods.p + "speedUpB")

                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    objectName: binding.name
                    text: qsTr("PRZYSPIESZ")
                    enabled: binding.enabled
                    onClicked: binding.click()
                }
                Reason {
                    text: Ui.element(pods.p + "speedUpB.powodT").text
                }
            }
        }

        PlantCards {
            Layout.fillWidth: true
            viewport: root
        }

        EnergyMeter {
            Layout.fillWidth: true
            viewport: root
        }
    }
}
