import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The bottom tab bar. The core marks the selected tab (the selected picture, shadow off); the
// market tab is the app's own view and marks itself.
Rectangle {
    id: root

    property bool marketShown: false
    readonly property UiElement raw: Ui.element("ekranyScript.raw")
    readonly property UiElement upg: Ui.element("ekranyScript.upg")
    readonly property UiElement comp: Ui.element("ekranyScript.comp")
    readonly property UiElement tier1: Ui.element("ekranyScript.Tier[0]")
    readonly property UiElement tierPan: Ui.element("ekranyScript.tier1Pan")

    signal marketRequested()
    signal screenRequested()

    function isSelected(el: UiElement): bool {
        return el.exists && el.picture === "yel"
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
            caption: "PRODUKCJA"
            glyph: "\u2692"
            selected: !root.marketShown && root.isSelected(root.raw)
            onTapped: {
                root.screenRequested()
                root.raw.click()
            }
        }
        TabCell {
            caption: "RYNEK"
            glyph: "\u21C5"
            selected: root.marketShown
            onTapped: root.marketRequested()
        }
        TabCell {
            caption: "PRODUKTY"
            glyph: "\u25A6"
            selected: !root.marketShown && root.tierPan.visible && !root.isSelected(root.raw)
                      && !root.isSelected(root.upg) && !root.isSelected(root.comp)
            onTapped: {
                root.screenRequested()
                root.tier1.click()
            }
        }
        TabCell {
            caption: "ULEPSZENIA"
            glyph: "\u2B06"
            selected: !root.marketShown && root.isSelected(root.upg)
            onTapped: {
                root.screenRequested()
                root.upg.click()
            }
        }
        TabCell {
            caption: "FIRMY"
            glyph: "\u2616"
            selected: !root.marketShown && root.isSelected(root.comp)
            onTapped: {
                root.screenRequested()
                root.comp.click()
            }
        }
    }
}
