import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The upgrades: points in the header, four general rows, then the six plants.
Flickable {
    id: root

    readonly property UiElement panel: Ui.element("ekranyScript.upgrPan")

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

    ScrollIndicator.vertical: ScrollIndicator {}

    ColumnLayout {
        id: column

        x: 8
        y: 8
        width: root.width - 16
        spacing: 6

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: "ULEPSZENIA"
                font.pixelSize: 16
                font.bold: true
                color: Style.primary
            }
            Label {
                text: "PUNKTY"
                font.pixelSize: Style.small
                color: Style.muted
            }
            MoneyLabel {
                element: "upgradePanelScript.upgrPointsT"
                font.pixelSize: 16
                font.bold: true
                color: Style.accent
            }
        }

        Repeater {
            model: ["AUTO-ZAKUP", "AUTO-PRZETWARZANIE", "AUTO-BUDOWA TIER 1", "AUTO-BUDOWA TIER 2"]

            UpgradeRow {
                required property string modelData

                Layout.fillWidth: true
                caption: modelData
            }
        }

        SectionTitle {
            Layout.topMargin: 6
            text: "ZAKŁADY PRZETWÓRCZE"
        }
        Repeater {
            model: 6

            PlantUpgradeRow {
                Layout.fillWidth: true
            }
        }
    }
}
