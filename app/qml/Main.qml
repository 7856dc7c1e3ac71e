import QtQuick
import Fabrykant

// The one game window: designed at 360 dp wide in portrait and scaled to the screen, with the
// top bar, the current screen, the bottom tabs and the panels that open over them. The first
// frame draws only what the player sees first: the start panel, in Qt Quick's own items. The
// screen under it is made in the background at once, the hidden pages and the sheets once that
// frame is up, each at once when shown before then (Deferred); the controls' style is read with
// the first of them.
Window {
    id: window

    readonly property real designWidth: 360
    readonly property real designHeight: 640
    readonly property real unit: Math.min(width / designWidth, height / designHeight)
    // The parts not shown at start are made once the first frame is up.
    property bool firstFrameDrawn: false
    // Every part of the screens is made (the script and screenshot modes start once it is).
    readonly property bool made: Deferrals.waiting === 0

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
            height: Style.safeMargin
            color: Style.card
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Style.safeMargin
            color: Style.card
        }

        Deferred {
            id: screen

            anchors.fill: parent
            shown: !startPanel.visible
            warm: true
            source: Qt.resolvedUrl("components/GameScreen.qml")
        }
        // Its hidden pages wait for the first frame.
        Binding {
            when: screen.made
            target: screen.item
            property: "warm"
            value: window.firstFrameDrawn
        }

        // The sheets over it, made once it is (Sheets.qml); they are reached from it only.
        Deferred {
            id: sheets

            anchors.fill: parent
            shown: screen.shown
            warm: window.firstFrameDrawn
            source: Qt.resolvedUrl("components/Sheets.qml")
        }
        Binding {
            when: sheets.made
            target: sheets.item
            property: "warm"
            value: window.firstFrameDrawn && screen.made
        }

        StartPanel {
            id: startPanel

            anchors.fill: parent
        }
    }
}
