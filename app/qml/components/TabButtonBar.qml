import QtQuick
import QtQuick.Layouts
import Fabrykant

// The bottom tab bar. The core marks the selected tab (the selected picture "yel"); a tab whose
// element the core does not have yet follows the app's own choice, as does the market while it
// is the app's own screen.
Rectangle {
    id: tabBar

    property string current: "raw"
    readonly property UiElement marketTab: Ui.element("ekranyScript.market")

    signal chosen(string key)

    function isSelected(key: string, tab: UiElement): bool {
        if (!tab.exists)
            return tabBar.current === key
        // While the market is the app's own screen, it covers whatever the core shows.
        if (tabBar.current === "market" && !tabBar.marketTab.exists)
            return false
        // One tab stands for the six tier tabs: selected while one of them is.
        if (key === "tiers") {
            for (let i = 0; i < 6; ++i) {
                if (Ui.element("ekranyScript.Tier[" + i + "]").picture === "yel")
                    return true
            }
            return false
        }
        return tab.picture === "yel"
    }

    function choose(key: string, tab: UiElement) {
        tabBar.chosen(key)
        tab.click()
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
            readonly property UiElement tab: Ui.element("ekranyScript.raw")

            caption: "PRODUKCJA"
            iconKind: "raw"
            selected: tabBar.isSelected("raw", tab)
            onTapped: tabBar.choose("raw", tab)
        }
        TabCell {
            caption: "RYNEK"
            iconKind: "market"
            selected: tabBar.isSelected("market", tabBar.marketTab)
            onTapped: tabBar.choose("market", tabBar.marketTab)
        }
        TabCell {
            readonly property UiElement tab: Ui.element("ekranyScript.Tier[0]")

            caption: "PRODUKTY"
            // The product tiers appear with their screen in the core.
            visible: Ui.element("ProductionTiersScriptDwa.lista").exists
            iconKind: "tiers"
            selected: tabBar.isSelected("tiers", tab)
            onTapped: tabBar.choose("tiers", tab)
        }
        TabCell {
            readonly property UiElement tab: Ui.element("ekranyScript.upg")

            caption: "ULEPSZENIA"
            iconKind: "upg"
            selected: tabBar.isSelected("upg", tab)
            onTapped: tabBar.choose("upg", tab)
        }
        TabCell {
            readonly property UiElement tab: Ui.element("ekranyScript.comp")

            caption: "FIRMY"
            iconKind: "comp"
            selected: tabBar.isSelected("comp", tab)
            onTapped: tabBar.choose("comp", tab)
        }
    }
}
