import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The current challenge in one line under the top bar, on the market and tier screens where
// challenges are done: its text and progress, or that its reward waits. A tap opens the screen
// where the game says the challenge is done (basic production once its reward waits) and the
// game points at the control there. Gone once every challenge is done. The upgrades and companies screens keep their full height for their rows.
AbstractButton {
    id: root

    readonly property string p: "challangeScript."
    readonly property UiElement challenge: Ui.element(root.p + "challT")
    readonly property UiElement progress: Ui.element(root.p + "postepT")
    readonly property UiElement collect: Ui.element(root.p + "collectB")
    readonly property UiElement bar: Ui.element(root.p + "pas")
    // After the last challenge: the nearest reward milestone, with its progress.
    readonly property UiElement goal: Ui.element("rewardScript.goal")
    readonly property bool goalShown: root.goal.exists && root.goal.visible
    readonly property string line: root.goalShown ? Ui.element("rewardScript.goal.goalT").text : root.challenge.text
    readonly property UiElement rawTab: Ui.element("ekranyScript.raw")
    readonly property UiElement lead: Ui.element("ekranyScript.wyzwanieB")
    readonly property UiElement upgradesTab: Ui.element("ekranyScript.upg")
    readonly property UiElement companiesTab: Ui.element("ekranyScript.comp")
    // The screens it stays off: basic production shows the whole card.
    readonly property bool stayOff: root.rawTab.mark === UiElement.Selected || root.upgradesTab.mark === UiElement.Selected
                                    || root.companiesTab.mark === UiElement.Selected
    readonly property bool ready: root.collect.exists && root.collect.visible
    // The core gives both bars' fill as a share of the goal.
    readonly property real share: Math.max(0, Math.min(1, root.goalShown ? Ui.element("rewardScript.goal.goalBar").fill
                                                                         : root.bar.fill))

    objectName: root.lead.name
    visible: (root.progress.exists && root.progress.visible || root.goalShown) && root.rawTab.exists && !root.stayOff
    implicitHeight: Style.touch
    leftPadding: 12
    rightPadding: 10
    text: root.line
    Accessible.name: (root.goalShown ? qsTr("CEL") : "WYZWANIE") + " " + root.line
    onClicked: root.lead.click()

    contentItem: RowLayout {
        spacing: 8

        // Left out while the reward waits, so the longest challenge keeps its whole text
        // beside the call to collect.
        Label {
            visible: !root.ready
            text: root.goalShown ? qsTr("CEL") : qsTr("WYZWANIE")
            font.pixelSize: Style.caption
            font.bold: true
            color: Style.muted
        }
        Label {
            Layout.fillWidth: true
            text: root.line
            font.pixelSize: Style.body
            font.bold: true
            color: Style.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Style.caption
            elide: Text.ElideRight
        }
        Label {
            visible: !root.ready
            text: root.goalShown ? Ui.element("rewardScript.goal.goalProgressT").text : root.progress.text
            font.family: Style.moneyFamily
            font.pixelSize: Style.body
            color: Style.muted
        }
        Label {
            visible: root.ready
            text: "\u2713 " + qsTr("ODBIERZ")
            font.pixelSize: Style.small
            font.bold: true
            color: Style.accentText
        }
        Label {
            text: "\u203A"
            font.pixelSize: Style.title
            font.bold: true
            color: Style.muted
        }
    }

    background: Rectangle {
        color: root.pressed ? Style.selected : root.ready ? Style.pressed : Style.card

        Rectangle {
            width: 3
            height: parent.height
            color: Style.accent
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Style.line
        }
        // The progress, along the bottom edge.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width * root.share
            height: 3
            color: root.ready ? Style.positive : Style.accent
        }
    }
}
