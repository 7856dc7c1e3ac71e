pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Fabrykant

// The production queue: one icon per order, head first, each with its label and a bar that
// shrinks as the order runs, and the "+N" overflow count on the title line. Icons grow in,
// pop when sped up and shrink away as the core scales them; the row slides as the core moves
// the strip, one icon pitch per place.
Item {
    id: strip

    readonly property UiElement list: Ui.element("ProdQueScript.lista")
    readonly property UiElement overflow: Ui.element("ProdQueScript.cyfraT")
    readonly property UiElement full: Ui.element("ProdQueScript.pelnaT")
    // The core's strip: an icon pitch of 120 units at full size, where it rests at x -280, and
    // half that while shrunk (scale 0.5), where it rests at x 75.
    readonly property bool shrunk: strip.list.scaleX < 0.75
    readonly property real unitsPerPitch: strip.shrunk ? 60 : 120
    readonly property real baseX: strip.shrunk ? 75 : -280
    // Five icons fill the strip's width on the narrowest phone.
    readonly property real iconWidth: 62  // as each icon draws itself
    readonly property real pitch: strip.iconWidth + 4
    readonly property real slide: (strip.list.posX - strip.baseX) / strip.unitsPerPitch * strip.pitch

    // Whether the core shows the queue. A card around the strip follows this, never the strip's
    // own visible: that one reads false while the page is hidden and would hide the card for good.
    readonly property bool shown: strip.list.exists && strip.list.visible

    visible: strip.shown
    implicitHeight: 76
    clip: true

    Label {
        id: title

        x: 2
        text: qsTr("KOLEJKA")
        font.pixelSize: Style.small
        font.bold: true
        font.letterSpacing: 1
        color: Style.primaryLight
    }
    // The five icons take the strip's whole width, so the orders beyond them ("+N") are
    // counted on the title line, before the full-queue notice.
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 2
        spacing: Style.gap

        Label {
            visible: strip.overflow.visible && strip.overflow.text !== ""
            text: strip.overflow.text
            font.pixelSize: Style.small
            font.bold: true
            color: Style.primaryLight
        }
        Label {
            visible: strip.full.visible
            text: strip.full.text
            font.pixelSize: Style.small
            font.bold: true
            color: Style.negative
        }
    }
    Label {
        x: (strip.width - width) / 2
        y: icons.y + (icons.height - height) / 2
        visible: strip.list.rows.count === 0
        text: "—"
        color: Style.muted
    }

    Row {
        id: icons

        x: strip.slide
        y: title.height + 4
        height: 56
        spacing: strip.pitch - strip.iconWidth

        Repeater {
            model: strip.list.rows

            Card {
                id: icon

                required property UiElement row

                width: strip.iconWidth
                height: 52
                // A hidden icon (beyond the fifth) keeps no place in the row.
                visible: icon.row.visible
                scale: icon.row.scaleX
                color: Style.selected

                Label {
                    x: 3
                    y: 4
                    width: parent.width - 6
                    text: icon.row.child("czasT").text
                    font.pixelSize: Style.small
                    font.letterSpacing: -0.3
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                FillBar {
                    x: 4
                    y: parent.height - 10
                    width: parent.width - 8
                    element: icon.row.name + ".pasek"
                }
            }
        }
    }
}
