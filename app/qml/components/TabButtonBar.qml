import QtQuick
import QtQuick.Layouts
import Fabrykant

// The bottom tab bar: each tab is the game's, which switches the screens and marks the selected
// tab with the selected picture "yel".
Rectangle {
    id: tabBar

    // One tab stands for the six tier tabs: selected while one of them is.
    function tiersSelected(): bool {
        for (let i = 0; i < 6; ++i) {
            if (Ui.element("ekranyScript.Tier[" + i + "]").mark === UiElement.Selected)
                return true
        }
        return false
    }

    implicitHeight: 56
    color: Style.card

    Rectangle {
        width: parent.width
        height: 1
        color: Style.line
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        TabCell {
            tab: "ekranyScript.raw"
            caption: qsTr("PRODUKCJA")
            iconKind: "raw"
            // The game marks what waits there: a challenge's reward, a finished order.
            badge: Ui.element("ekranyScript.rawNowe").visible
        }
        TabCell {
            tab: "ekranyScript.market"
            caption: qsTr("RYNEK")
            iconKind: "market"
        }
        TabCell {
            tab: "ekranyScript.Tier[0]"
            caption: qsTr("PRODUKTY")
            iconKind: "tiers"
            selected: tabBar.tiersSelected()
            // Products revealed since the tier screen was last shown.
            badge: Ui.element("ekranyScript.tierNowe").visible
        }
        TabCell {
            tab: "ekranyScript.upg"
            caption: qsTr("ULEPSZENIA")
            iconKind: "upg"
        }
        TabCell {
            tab: "ekranyScript.comp"
            caption: qsTr("FIRMY")
            iconKind: "comp"
        }
    }
}
