import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The product tiers: the six tier tabs as a segmented row over the tier's product list.
Item {
    id: tiers

    readonly property UiElement panel: Ui.element("ekranyScript.tier1Pan")
    readonly property UiElement list: Ui.element("ProductionTiersScriptDwa.lista")
    readonly property UiElement alphabetical: Ui.element("ekranyScript.alfabetI")
    readonly property UiElement byProfit: Ui.element("ekranyScript.profitI")
    // The compact view of the same tier, switched on by the toggle beside the sort.
    readonly property UiElement compact: Ui.element("ProductionTiersScript.panel")
    readonly property bool compactShown: tiers.compact.exists && tiers.compact.visible


    visible: tiers.panel.visible

    // Opaque: a screen shown over another (the core leaves some panels up) hides it.
    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: Style.gap

        Row {
            Layout.fillWidth: true
            spacing: 0

            Repeater {
                model: 6

                AbstractButton {
                    id: tierTab

                    required property int index
                    readonly property UiElement tab: Ui.element("ekranyScript.Tier[" + index + "]")
                    readonly property bool selected: tierTab.tab.mark === UiElement.Selected

                    width: tierTab.parent ? tierTab.parent.width / 6 : 0
                    height: Style.touch
                    objectName: tierTab.tab.name
                    onClicked: tierTab.tab.click()

                    background: Rectangle {
                        color: tierTab.selected ? Style.accent : Style.card
                        border.color: Style.line
                    }
                    contentItem: Label {
                        text: "T" + (tierTab.index + 1)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.bold: true
                        color: tierTab.selected ? Style.lightText : Style.text
                    }
                }
            }
        }

        // The sort of the tier list: by name or by profit; the core marks the chosen one. The
        // compact view lists by name.
        RowLayout {
            Layout.fillWidth: true
            visible: tiers.alphabetical.exists || tiers.byProfit.exists

            ElementSwitch {
                element: "ProductionTiersScript.widokT"
                text: qsTr("KOMPAKT")
            }
            SectionTitle {
                Layout.fillWidth: true
                visible: !tiers.compactShown
                text: qsTr("SORTUJ")
            }
            Item {
                Layout.fillWidth: true
                visible: tiers.compactShown
            }
            ActionButton {
                text: "A\u2013Z"
                visible: tiers.alphabetical.exists && !tiers.compactShown
                fillColor: tiers.alphabetical.mark === UiElement.Selected ? Style.accent : Style.card
                textColor: tiers.alphabetical.mark === UiElement.Selected ? Style.lightText : Style.text
                objectName: tiers.alphabetical.name
                onClicked: tiers.alphabetical.click()
            }
            ActionButton {
                text: qsTr("ZYSK")
                visible: tiers.byProfit.exists && !tiers.compactShown
                fillColor: tiers.byProfit.mark === UiElement.Selected ? Style.accent : Style.card
                textColor: tiers.byProfit.mark === UiElement.Selected ? Style.lightText : Style.text
                objectName: tiers.byProfit.name
                onClicked: tiers.byProfit.click()
            }
        }

        ListView {
            id: productList

            objectName: tiers.list.name
            visible: !tiers.compactShown
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: tiers.list.rows
            spacing: 6
            // The core remembers each tier's scroll offset: the list reports where the player
            // left it and goes back to where the core puts it after a refill.
            onMovementEnded: tiers.list.slide(productList.contentY)
            delegate: TierListRow {
                width: ListView.view.width
                height: implicitHeight
            }

            // A tier with nothing revealed yet says how products are found.
            Label {
                objectName: "tierEmptyHint"
                visible: productList.count === 0
                anchors.fill: parent
                anchors.margins: Style.gap * 3
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: qsTr("BRAK ODKRYTYCH PRODUKTÓW\n\nProdukt pojawia się tu, gdy wytworzysz pierwszą sztukę każdego z jego składników.")
                font.pixelSize: Style.body
                color: Style.muted
            }

            function restorePosition() {
                if (productList.moving || Math.abs(productList.contentY - tiers.list.posY) < 0.5)
                    return
                const most = Math.max(0, productList.contentHeight - productList.height)
                productList.contentY = Math.min(tiers.list.posY, most)
            }

            readonly property real corePosition: tiers.list.posY
            readonly property int coreRows: tiers.list.count

            onCorePositionChanged: restoreLater.restart()
            onCoreRowsChanged: restoreLater.restart()

            // Once the list has laid out what changed (a zero timer runs after this event).
            Timer {
                id: restoreLater

                interval: 0
                onTriggered: productList.restorePosition()
            }
            Timer {
                id: keepInViewLater

                interval: 0
                onTriggered: productList.keepOpenRowInView()
            }

            // The sale list opens under the list and takes height from it: the opened row the
            // player is selling from stays in view with its build and sell buttons, which lie
            // at its foot, right over the sale list, when the row no longer fits whole.
            function keepOpenRowInView() {
                for (let i = 0; i < productList.count; ++i) {
                    const item = productList.itemAtIndex(i)
                    if (item && item.expanded && item.visible) {
                        productList.positionViewAtIndex(i, item.height > productList.height ? ListView.End
                                                                                             : ListView.Contain)
                        tiers.list.slide(productList.contentY)
                        return
                    }
                }
            }
            onHeightChanged: keepInViewLater.restart()
        }

        ListView {
            id: compactList

            readonly property UiElement coreList: Ui.element("ProductionTiersScript.lista")

            objectName: compactList.coreList.name
            visible: tiers.compactShown
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: compactList.coreList.rows
            spacing: 6
            onMovementEnded: compactList.coreList.slide(compactList.contentY)
            delegate: CompactTierRow {
                width: ListView.view.width
            }
        }

        SaleListSheet {
            Layout.fillWidth: true
            visible: !tiers.compactShown && panel.exists && panel.visible
        }
        SaleListSheet {
            Layout.fillWidth: true
            owner: "ProductionTiersScript"
            visible: tiers.compactShown && panel.exists && panel.visible
        }
    }

    NoticeBanner {
        x: 16
        width: parent.width - 32
        element: "ProductionTiersScriptDwa.brakujeT"
    }
    NoticeBanner {
        x: 16
        width: parent.width - 32
        element: "ProductionTiersScript.brakujeT"
    }
    UnlockDialog {
        anchors.fill: parent
    }
}
