import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// A product in the tier screen's compact view, every detail at once: name and stock, base price,
// cost and profit, build squares, the components with needed and held counts, the units built,
// and the build and sell buttons. A locked row shows its unlock price over it; a tap unlocks.
Card {
    id: root

    required property UiElement row
    readonly property UiElement lock: root.row.child("lockPan")
    readonly property UiElement price: root.row.child("cenaPan")

    implicitHeight: content.implicitHeight + 16
    // The drop shadow goes off for a moment after each accepted build tap.
    border.color: root.row.shadow ? Style.line : Style.accent
    border.width: root.row.shadow ? 1 : 2

    ColumnLayout {
        id: content

        x: 10
        y: 8
        width: parent.width - 20
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.gap

            Image {
                visible: root.row.child("obraz").picture !== ""
                source: root.row.child("obraz").picture
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
            }
            Label {
                Layout.fillWidth: true
                text: root.row.child("nazwaT").text.toUpperCase()
                elide: Text.ElideRight
                font.bold: true
                font.pixelSize: Style.body
            }
            Label {
                text: root.row.child("sztT").text
                font.pixelSize: Style.large
                font.bold: true
                color: Style.primary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            component Figure: ColumnLayout {
                required property string caption
                required property string value
                spacing: 0
                Label { text: parent.caption; font.pixelSize: Style.small; color: Style.muted }
                Label { text: parent.value; font.family: Style.moneyFamily; font.pixelSize: 12; font.bold: true }
            }
            Figure { caption: "CENA"; value: root.price.child("cenaT").text }
            Figure { caption: "KOSZT"; value: root.price.child("kosztT").text }
            Figure { caption: "ZYSK"; value: root.price.child("profitT").text }
            Figure { caption: "CZAS"; value: root.row.child("czasT").text + " s" }
            Figure { caption: "ZBUDOWANO"; value: root.row.child("zbudowaneT").text }
        }
        StepSquares {
            Layout.fillWidth: true
            strip: root.row.child("stepy")
        }
        Repeater {
            model: root.row.child("skladniki").rows

            RowLayout {
                id: line

                required property UiElement row

                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: line.row.child("nazwaT").text
                    font.pixelSize: Style.small
                    elide: Text.ElideRight
                }
                Label {
                    text: line.row.child("ileT").text
                    font.family: Style.moneyFamily
                    font.pixelSize: Style.small
                    color: Style.muted
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Style.gap

            ElementButton {
                Layout.fillWidth: true
                element: root.row.child("buildB").name
                caption: "BUDUJ"
            }
            ElementButton {
                Layout.fillWidth: true
                element: root.row.child("sellB").name
                caption: "SPRZEDAJ"
                fillColor: Style.positive
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 6
        visible: root.lock.visible
        color: "#D0F5F5F2"

        Label {
            anchors.centerIn: parent
            text: "ODBLOKUJ: " + root.lock.child("cenaT").text
            font.bold: true
            font.pixelSize: Style.body
            color: Style.primary
        }
        TapHandler {
            onTapped: root.row.child("buildB").click()
        }
    }
}
