import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// A product in the tier screen's compact view, one dense line a product, no taller than a row of
// the full list: name and stock, build squares with the price, profit and sale time (or what the
// next step lacks, or else why selling is disabled), and the build and sell buttons. A locked row
// shows its name and unlock price in full contrast; a tap unlocks.
Card {
    id: root

    required property UiElement row
    readonly property UiElement lock: root.row.child("lockPan")
    readonly property UiElement price: root.row.child("cenaPan")
    readonly property UiElement build: root.row.child("buildB")
    readonly property UiElement sell: root.row.child("sellB")
    readonly property bool locked: root.lock.visible
    readonly property string missing: root.build.child("brakujeT").text
    readonly property string unsold: root.sell.child("powodT").text

    implicitHeight: Math.max(Style.touch + 8, content.implicitHeight + 8)
    // The drop shadow goes off for a moment after each accepted build tap.
    border.color: root.row.shadow ? Style.line : Style.accent
    border.width: root.row.shadow ? 1 : 2

    RowLayout {
        id: content

        x: 10
        y: 4
        width: parent.width - 16
        height: parent.height - 8
        spacing: 6

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                Label {
                    Layout.fillWidth: true
                    text: root.row.child("nazwaT").text.trim().toUpperCase()
                    elide: Text.ElideRight
                    font.bold: true
                    font.pixelSize: Style.body
                    color: Style.text
                }
                Label {
                    visible: !root.locked
                    text: root.row.child("sztT").text
                    font.pixelSize: Style.title
                    font.bold: true
                    color: Style.primary
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: !root.locked
                spacing: 6

                StepSquares {
                    Layout.preferredWidth: 44
                    strip: root.row.child("stepy")
                }
                Label {
                    Layout.fillWidth: true
                    text: root.missing !== ""
                          ? qsTr("brak: %1").arg(root.missing)
                          : root.unsold !== "" ? root.unsold
                          : root.price.child("cenaT").text + " \u00B7 " + root.price.child("profitT").text
                            + " \u00B7 " + root.row.child("czasT").text + " s"
                    elide: Text.ElideRight
                    font.family: Style.moneyFamily
                    font.pixelSize: Style.caption
                    font.bold: root.missing !== ""
                    color: root.missing !== "" ? Style.negative : Style.muted
                }
            }
        }
        ElementButton {
            visible: !root.locked
            Layout.preferredWidth: 66
            element: root.build.name
            caption: qsTr("BUDUJ")
            font.pixelSize: Style.caption
        }
        ElementButton {
            visible: !root.locked
            Layout.preferredWidth: 84
            element: root.sell.name
            caption: qsTr("SPRZEDAJ")
            font.pixelSize: Style.caption
            leftPadding: 3
            rightPadding: 3
            fillColor: Style.positive
        }
        // While locked, the unlock price in the buttons' place; a tap anywhere on the row opens
        // the unlock dialog.
        Label {
            visible: root.locked
            text: qsTr("ODBLOKUJ: %1").arg(root.lock.child("cenaT").text)
            font.bold: true
            font.pixelSize: Style.body
            color: Style.primary
        }
    }
    TapHandler {
        enabled: root.locked
        onTapped: root.build.click()
    }
}
