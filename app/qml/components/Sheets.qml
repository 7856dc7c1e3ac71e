import QtQuick
import Fabrykant

// The sheets and pop-ups over the game's screen, each made when first shown or in the background
// once `warm` (Deferred), in the order they stack.
Item {
    id: sheets

    // The first frame is up and the screen under the start panel is made.
    property bool warm: false

    Deferred {
        anchors.fill: parent
        panel: "zarzadFakturamiScript.fakturyPan"
        warm: sheets.warm
        source: Qt.resolvedUrl("InvoiceSheet.qml")
    }
    Deferred {
        anchors.fill: parent
        shown: Ui.element("wyswFaktScript.WYSFAK").visible || Ui.element("wyswFaktScript.WYSMARK").visible
        warm: sheets.warm
        source: Qt.resolvedUrl("InvoiceDetails.qml")
    }
    Deferred {
        anchors.fill: parent
        panel: "upgradePanelScript.upgOptions"
        warm: sheets.warm
        source: Qt.resolvedUrl("OptionsSheet.qml")
    }
    Deferred {
        anchors.fill: parent
        shown: Settings.open
        warm: sheets.warm
        source: Qt.resolvedUrl("SettingsSheet.qml")
    }
    Deferred {
        anchors.fill: parent
        panel: "quartellyRepScript"
        warm: sheets.warm
        source: Qt.resolvedUrl("QuarterlyReport.qml")
    }
    Deferred {
        anchors.fill: parent
        panel: "quartellySalesrepScript"
        warm: sheets.warm
        source: Qt.resolvedUrl("SalesReport.qml")
    }
    Deferred {
        anchors.fill: parent
        panel: "historyScript"
        warm: sheets.warm
        source: Qt.resolvedUrl("HistorySheet.qml")
    }
    Deferred {
        anchors.fill: parent
        panel: "rewardScript.upgradePanel"
        warm: sheets.warm
        source: Qt.resolvedUrl("RewardPopup.qml")
    }
    Deferred {
        x: 16
        width: parent.width - 32
        panel: "ekranyScript.brakujeT"
        warm: sheets.warm
        source: Qt.resolvedUrl("NoticeBanner.qml")
    }
}
