import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The current challenge: its text and reward, the progress bar, and that it is done; its collect
// button is the page's, at the bottom in reach of the thumb. After the last one the card only
// says that every challenge is done.
Card {
    id: root

    readonly property string p: "challangeScript."
    readonly property UiElement challenge: Ui.element(root.p + "challT")
    readonly property UiElement reward: Ui.element(root.p + "rewT")
    readonly property UiElement completed: Ui.element(root.p + "completedT")
    readonly property UiElement collect: Ui.element(root.p + "collectB")
    readonly property UiElement bar: Ui.element(root.p + "pas")
    readonly property UiElement goal: Ui.element("rewardScript.goal")
    // The core's bar is 400 wide when full.
    readonly property real share: Math.max(0, Math.min(1, root.bar.fill))

    visible: root.challenge.exists
    implicitHeight: content.implicitHeight + 16
    border.color: root.completed.enabled ? Style.accent : Style.line

    ColumnLayout {
        id: content

        x: 10
        y: 8
        width: parent.width - 20
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            SectionTitle {
                Layout.fillWidth: true
                text: qsTr("WYZWANIE")
            }
            Label {
                visible: root.reward.text !== ""
                text: qsTr("+%1 PKT").arg(root.reward.text)
                font.pixelSize: Style.small
                font.bold: true
                color: Style.accent
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: root.challenge.text
                font.pixelSize: 16
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                visible: root.completed.enabled
                text: "\u2713 " + root.completed.text.toUpperCase()
                font.pixelSize: Style.small
                font.bold: true
                color: Style.positive
            }
        }
        // The progress bar, as wide as the card's content when full.
        Rectangle {
            Layout.fillWidth: true
            visible: root.bar.visible
            implicitHeight: 8
            radius: 4
            color: Style.line

            Rectangle {
                width: parent.width * root.share
                height: parent.height
                radius: 4
                color: root.completed.enabled ? Style.positive : Style.accent
            }
        }
        // After the last challenge: the nearest reward milestone, what it pays and how far it is.
        ColumnLayout {
            objectName: "rewardScript.goal"
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: root.goal.exists && root.goal.visible
            spacing: 4

            RowLayout {
                Layout.fillWidth: true

                SectionTitle {
                    Layout.fillWidth: true
                    text: qsTr("NASTĘPNY CEL")
                }
                Label {
                    text: qsTr("+%1 PKT").arg(Ui.element("rewardScript.goal.goalRewardT").text)
                    font.pixelSize: Style.small
                    font.bold: true
                    color: Style.accent
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Label {
                    objectName: "rewardScript.goal.goalT"
                    Layout.fillWidth: true
                    text: Ui.element("rewardScript.goal.goalT").text
                    font.pixelSize: Style.body
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Label {
                    text: Ui.element("rewardScript.goal.goalProgressT").text
                    font.family: Style.moneyFamily
                    font.pixelSize: Style.body
                    color: Style.muted
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 8
                radius: 4
                color: Style.line

                Rectangle {
                    width: parent.width * Ui.element("rewardScript.goal.goalBar").fill
                    height: parent.height
                    radius: 4
                    color: Style.accent
                }
            }
        }
    }
}
