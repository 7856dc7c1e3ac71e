import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// One general upgrade: level, current value → next value, the points button with its points
// price and the buy button with its cash price.
Card {
    id: root

    required property int index
    required property string caption
    readonly property string p: "upgradePanelScript."
    readonly property UiElement cost: Ui.element(root.p + "upgCostT[" + root.index + "]")
    readonly property UiElement button: Ui.element(root.p + "upgrButt[" + root.index + "]")
    readonly property UiElement level: Ui.element(root.p + "lvlT[" + root.index + "]")
    readonly property UiElement now: Ui.element(root.p + "daneT[" + root.index + "]")
    readonly property UiElement next: Ui.element(root.p + "daneTnext[" + root.index + "]")
    readonly property bool maxed: root.cost.mark === UiElement.Max
    readonly property UiElement pointsCost: Ui.element(root.p + "upgrPointsCostT[" + root.index + "]")
    readonly property UiElement pointsButton: Ui.element(root.p + "upgrPointsButt[" + root.index + "]")
    // The core marks a price the balance cannot pay.
    readonly property bool unaffordable: root.cost.colored

    implicitHeight: rows.implicitHeight + 10

    // The name and the levels on a line of their own, the options, points and buy buttons under
    // them: whole on the narrowest phone at every level.
    ColumnLayout {
        id: rows

        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 4
        anchors.leftMargin: 10
        anchors.rightMargin: 6
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            Label {
                Layout.fillWidth: true
                text: root.caption
                font.pixelSize: Style.caption
                font.bold: true
                elide: Text.ElideRight
            }
            // The level, and the value now and at the next level.
            Label {
                text: (root.level.exists ? qsTr("LVL. %1").arg(root.level.text) + "  " : "") + root.now.text
                      + (root.maxed || !root.next.visible ? "" : " \u2192 <font color=\"" + Style.positive + "\">" + root.next.text + "</font>")
                textFormat: Text.StyledText
                font.family: Style.moneyFamily
                font.pixelSize: Style.caption
                color: Style.muted
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            // The automation options of this row: its switch, its goods and its threshold.
            ElementButton {
                element: root.p + "upgrOptB[" + root.index + "]"
                caption: "\u2699"
                Accessible.name: qsTr("OPCJE AUTOMATYKI")
                implicitWidth: Style.touch
                fillColor: Style.card
                textColor: Style.primary
            }
            // The next level for upgrade points instead of cash.
            ActionButton {
                visible: root.pointsButton.exists && !root.maxed
                implicitHeight: Style.touch
                Layout.preferredWidth: 64
                enabled: root.pointsButton.enabled
                text: qsTr("%1 PKT").arg(root.pointsCost.text)
                font.pixelSize: Style.caption
                font.bold: true
                fillColor: Style.primary
                textColor: Style.lightText
                objectName: root.pointsButton.name
                onClicked: root.pointsButton.click()
            }
            ActionButton {
                implicitHeight: Style.touch
                Layout.fillWidth: true
                Layout.minimumWidth: 100
                enabled: !root.maxed && root.button.enabled
                text: root.cost.text
                font.pixelSize: Style.caption
                font.bold: true
                fillColor: root.unaffordable ? Style.card : Style.accent
                textColor: root.unaffordable ? Style.negative : Style.lightText
                objectName: root.button.name
                onClicked: root.button.click()
            }
        }
    }
}
