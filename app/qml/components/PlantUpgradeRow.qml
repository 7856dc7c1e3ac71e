import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One plant's power and efficiency levels with their buy buttons and prices, cash and points.
Card {
    id: root

    required property int index
    readonly property string p: "upgradePanelScript."

    implicitHeight: rows.implicitHeight + 12

    component LevelButton: ActionButton {
        id: levelButton

        required property string levelName
        required property string costName
        required property int upgrade
        readonly property UiElement level: Ui.element(levelButton.levelName)
        readonly property UiElement cost: Ui.element(levelButton.costName)
        readonly property UiElement binding: Ui.element("upgradePanelScript.upgrButt[" + levelButton.upgrade + "]")
        readonly property bool maxed: levelButton.cost.mark === UiElement.Max
        // The core marks a price the balance cannot pay.
        readonly property bool unaffordable: levelButton.cost.colored

        Layout.fillWidth: true
        implicitHeight: Style.touch
        pointedName: levelButton.binding.name
        enabled: !levelButton.maxed && levelButton.binding.enabled
        text: levelButton.level.text + "  " + levelButton.cost.text
        font.pixelSize: Style.caption
        font.bold: true
        fillColor: levelButton.unaffordable ? Style.card : Style.primary
        textColor: levelButton.unaffordable ? Style.negative : Style.lightText
        objectName: levelButton.binding.name
        onClicked: levelButton.binding.click()

        // The level on the left, the price (or MAX) on the right: two figures that do not run
        // together.
        contentItem: RowLayout {
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: levelButton.level.text
                font.pixelSize: Style.caption
                color: levelButton.enabled && !levelButton.unaffordable ? Style.lightMuted : Style.muted
            }
            Label {
                text: levelButton.cost.text
                font.family: Style.moneyFamily
                font.pixelSize: Style.body
                font.bold: true
                color: levelButton.enabled ? levelButton.textColor : Style.muted
            }
        }
    }

    // The same level for upgrade points.
    component PointsButton: ActionButton {
        id: pointsButton

        required property int upgrade
        readonly property UiElement cost: Ui.element("upgradePanelScript.upgrPointsCostT[" + pointsButton.upgrade + "]")
        readonly property UiElement binding: Ui.element("upgradePanelScript.upgrPointsButt[" + pointsButton.upgrade + "]")

        visible: pointsButton.binding.exists && pointsButton.cost.mark !== UiElement.Max
        implicitHeight: Style.touch
        Layout.preferredWidth: 64
        enabled: pointsButton.binding.enabled
        text: qsTr("%1 PKT").arg(pointsButton.cost.text)
        font.pixelSize: Style.caption
        font.bold: true
        fillColor: Style.primaryLight
        textColor: Style.lightText
        objectName: pointsButton.binding.name
        onClicked: pointsButton.binding.click()
    }

    // The plant's name over its two upgrades, so each has the row's half for its two buttons.
    GridLayout {
        id: rows

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 10
        anchors.rightMargin: 6
        anchors.topMargin: 6
        columns: 2
        columnSpacing: 6
        rowSpacing: 0

        Label {
            Layout.columnSpan: 2
            text: qsTr("ZAKŁAD %1").arg(root.index + 1)
            font.pixelSize: Style.body
            font.bold: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 0
            SectionTitle { text: qsTr("MOC"); font.pixelSize: Style.caption }
            RowLayout {
                spacing: 2
                LevelButton {
                    levelName: root.p + "upgrPiecPowerLvlT[" + root.index + "]"
                    costName: root.p + "upgrPiecPowerCostT[" + root.index + "]"
                    upgrade: 7 + 2 * root.index
                }
                PointsButton { upgrade: 7 + 2 * root.index }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 0
            SectionTitle { text: qsTr("SPRAWNOŚĆ"); font.pixelSize: Style.caption }
            RowLayout {
                spacing: 2
                LevelButton {
                    levelName: root.p + "upgrPiecEffcLvlT[" + root.index + "]"
                    costName: root.p + "upgrPiecEffcCostT[" + root.index + "]"
                    upgrade: 8 + 2 * root.index
                }
                PointsButton { upgrade: 8 + 2 * root.index }
            }
        }
    }
}
