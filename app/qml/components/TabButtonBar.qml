import QtQuick
import QtQuick.Layouts
import Fabrykant

// The bottom tab bar. The core marks the selected tab (the selected picture "yel"); the market
// tab, and any tab whose element the core does not have yet, follow the app's own choice.
Rectangle {
    id: tabBar

    property string current: "raw"

    signal chosen(string key)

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

        Repeater {
            model: [
                { key: "raw", caption: "PRODUKCJA", glyph: "\u2692", tab: "ekranyScript.raw" },
                { key: "market", caption: "RYNEK", glyph: "\u21C5", tab: "" },
                { key: "tiers", caption: "PRODUKTY", glyph: "\u25A6", tab: "ekranyScript.Tier[0]" },
                { key: "upg", caption: "ULEPSZENIA", glyph: "\u2B06", tab: "ekranyScript.upg" },
                { key: "comp", caption: "FIRMY", glyph: "\u2616", tab: "ekranyScript.comp" }
            ]

            TabCell {
                id: cell

                required property var modelData
                readonly property UiElement tab: Ui.element(cell.modelData.tab)
                readonly property UiElement tierPan: Ui.element("ekranyScript.tier1Pan")

                caption: cell.modelData.caption
                glyph: cell.modelData.glyph
                selected: {
                    if (cell.modelData.key === "market" || tabBar.current === "market" || !cell.tab.exists)
                        return tabBar.current === cell.modelData.key
                    // One tier tab stands for the six: the tier screen is the selected one.
                    if (cell.modelData.key === "tiers")
                        return cell.tierPan.visible
                    return cell.tab.picture === "yel"
                }
                onTapped: cell.tab.click()
            }

            // The delegates cannot reach the bar, so the bar listens to them.
            onItemAdded: (index, item) => item.tapped.connect(() => tabBar.chosen(item.modelData.key))
        }
    }
}
