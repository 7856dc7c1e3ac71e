import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Fabrykant

// The one game window: designed at 360 dp wide in portrait and scaled to the screen, with the
// top bar, the current screen, the bottom tabs and the panels that open over them.
ApplicationWindow {
    id: window

    readonly property real designWidth: 360
    readonly property real designHeight: 640
    readonly property real unit: Math.min(width / designWidth, height / designHeight)
    readonly property real safeMargin: 6
    // The pages not shown at start are made once the first frame is up.
    property bool firstFrameDrawn: false

    // Esc on a keyboard and Back on a phone close the topmost sheet or dialog, and otherwise do
    // nothing: the game is never left by a key.
    function topDismissible(item: Item): Item {
        for (let i = item.children.length - 1; i >= 0; --i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            const inner = window.topDismissible(child)
            if (inner)
                return inner
            if (typeof child.dismiss === "function")
                return child
        }
        return null
    }

    width: 360
    height: 640
    visible: true
    // A phone keeps its status and navigation bars (and the cut-outs beside them) outside the
    // window; a desktop chooses for itself.
    visibility: Qt.platform.os === "android" ? Window.Maximized : Window.AutomaticVisibility
    title: "Fabrykant"
    color: Style.background
    font.family: Style.family
    Material.theme: Material.Light
    Material.accent: Style.accent
    Material.primary: Style.primary
    onFrameSwapped: window.firstFrameDrawn = true

    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: {
            const top = window.topDismissible(stage)
            if (top)
                top.dismiss()
        }
    }

    Item {
        id: stage

        // Taller phones get more height in design units, never a wider layout.
        width: window.designWidth
        height: window.height / window.unit
        x: (window.width - width * window.unit) / 2
        scale: window.unit
        transformOrigin: Item.TopLeft

        // The safe margins take the colours of the bars next to them, so the bars reach the
        // screen's edges while their contents stay clear of rounded corners and a notch.
        Rectangle {
            width: parent.width
            height: window.safeMargin
            color: Style.card
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: window.safeMargin
            color: Style.card
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: window.safeMargin
            anchors.bottomMargin: window.safeMargin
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
                    warm: window.firstFrameDrawn
                    sourceComponent: BasicProductionPage {}
                }
                PageSlot {
                    anchors.fill: parent
                    panel: "ekranyScript.tier1Pan"
                    warm: window.firstFrameDrawn
                    sourceComponent: TiersPage {}
                }
                PageSlot {
                    anchors.fill: parent
                    panel: "ekranyScript.upgrPan"
                    warm: window.firstFrameDrawn
                    sourceComponent: UpgradePage {}
                }
                PageSlot {
                    anchors.fill: parent
                    panel: "ekranyScript.compPan"
                    warm: window.firstFrameDrawn
                    sourceComponent: CompaniesPage {}
                }
                // Hidden, the market follows none of its live prices and its chart; they catch
                // up as it shows.
                PageSlot {
                    anchors.fill: parent
                    panel: "ekranyScript.marketPan"
                    warm: window.firstFrameDrawn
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

        InvoiceSheet {
            anchors.fill: parent
        }
        InvoiceDetail {
            objectName: "productInvoice"
            anchors.fill: parent
            prefix: "wyswFaktScript.WYSFAK"
            columns: [qsTr("PRODUKT"), qsTr("CENA")]
        }
        InvoiceDetail {
            objectName: "marketInvoice"
            anchors.fill: parent
            prefix: "wyswFaktScript.WYSMARK"
            columns: [qsTr("TOWAR"), qsTr("ZAKUP"), qsTr("CENA"), qsTr("ZYSK")]
        }
        OptionsSheet {
            anchors.fill: parent
        }
        SettingsSheet {
            anchors.fill: parent
        }
        QuarterlyReport {
            objectName: "quarterlyReport"
            anchors.fill: parent
        }
        SalesReport {
            anchors.fill: parent
        }
        HistorySheet {
            anchors.fill: parent
        }
        RewardPopup {
            anchors.centerIn: parent
        }
        NoticeBanner {
            x: 16
            width: parent.width - 32
        }
        StartPanel {
            anchors.fill: parent
        }
    }
}
