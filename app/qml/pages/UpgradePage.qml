import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The upgrades: points in the header, four general rows, then the six plants.
Flickable {
    id: root

    readonly property UiElement panel: Ui.element("ekranyScript.upgrPan")


    visible: root.panel.visible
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

    ScrollIndicator.vertical: ScrollIndicator {}

    ColumnLayout {
        id: column

        x: 8
        y: 8
        width: root.width - 16
        spacing: 6

        Label {
            Layout.fillWidth: true
            text: qsTr("ULEPSZENIA")
            font.pixelSize: Style.title
            font.bold: true
            color: Style.primary
        }
        // The two purses apart: the points bought with cash, and the cash every price below is
        // paid from.
        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            Card {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 48

                Column {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 10

                    SectionTitle {
                        text: qsTr("PUNKTY ULEPSZEŃ")
                    }
                    ElementLabel {
                        element: "upgradePanelScript.upgrPointsT"
                        font.family: Style.moneyFamily
                        font.pixelSize: Style.title
                        font.bold: true
                        color: Style.accentText
                    }
                }
            }
            Card {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 48

                Column {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 10

                    SectionTitle {
                        text: qsTr("GOTÓWKA NA CENY")
                    }
                    MoneyLabel {
                        element: "cashScript.kasaT"
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: Style.title
                        font.bold: true
                    }
                }
            }
        }

        Repeater {
            model: [qsTr("AUTO-ZAKUP"), qsTr("AUTO-PRZETWARZANIE"), qsTr("AUTO-BUDOWA TIER 1"), qsTr("AUTO-BUDOWA TIER 2")]

            UpgradeRow {
                required property string modelData

                Layout.fillWidth: true
                caption: modelData
            }
        }

        SectionTitle {
            Layout.topMargin: 6
            text: qsTr("ZAKŁADY PRZETWÓRCZE")
        }
        Repeater {
            model: 6

            PlantUpgradeRow {
                Layout.fillWidth: true
            }
        }
    }
}
