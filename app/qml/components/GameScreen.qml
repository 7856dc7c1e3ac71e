import QtQuick
import QtQuick.Layouts
import Fabrykant

// The game's screen: the challenge line, the current page and the bars under it. Each page is
// made when first shown, or in the background once `warm`.
Item {
    id: screen

    // The window has drawn its first frame: the pages not shown yet may be made.
    property bool warm: false

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Style.safeMargin
        anchors.bottomMargin: Style.safeMargin
        spacing: 0

        ChallengeStrip {
            id: challengeStrip

            Layout.fillWidth: true
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PageSlot {
                anchors.fill: parent
                panel: "ekranyScript.podstawowePan"
                warm: screen.warm
                sourceComponent: BasicProductionPage {}
            }
            PageSlot {
                anchors.fill: parent
                panel: "ekranyScript.tier1Pan"
                warm: screen.warm
                sourceComponent: TiersPage {}
            }
            PageSlot {
                anchors.fill: parent
                panel: "ekranyScript.upgrPan"
                warm: screen.warm
                sourceComponent: UpgradePage {}
            }
            PageSlot {
                anchors.fill: parent
                panel: "ekranyScript.compPan"
                warm: screen.warm
                sourceComponent: CompaniesPage {}
            }
            // Hidden, the market follows none of its live prices and its chart; they catch
            // up as it shows.
            PageSlot {
                anchors.fill: parent
                panel: "ekranyScript.marketPan"
                warm: screen.warm
                holds: ["surowceMarketScript.", "wykresTest."]
                sourceComponent: MarketPage {}
            }
            PauseOverlay {
                anchors.fill: parent
            }
            WorkSignal {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
            }
        }

        // The balance and the invoices sit over the tabs, in reach of the thumb; over the page
        // above, where the balance's change shows for a moment.
        TopBar {
            z: 1
            Layout.fillWidth: true
        }

        SaveFaultBanner {
            Layout.fillWidth: true
        }

        TabButtonBar {
            Layout.fillWidth: true
        }
    }
}
