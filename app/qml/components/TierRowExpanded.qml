pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// An opened product row: build squares, components with their stock and cost, the price panel
// with the price setting, the demand, and the build and sell controls.
Card {
    id: root

    required property UiElement row
    readonly property UiElement prices: root.row.child("cenaPan")
    // The component table's two number columns, shared by its headings and its lines.
    readonly property real countsWidth: 148
    readonly property real costWidth: 56

    component Figure: ColumnLayout {
        property alias caption: captionLabel.text
        property alias value: valueLabel.text

        Layout.fillWidth: true
        spacing: 0

        Label {
            id: captionLabel

            font.pixelSize: Style.small
            font.bold: true
            color: Style.muted
        }
        Label {
            id: valueLabel

            font.pixelSize: Style.body
            font.bold: true
            color: Style.text
        }
    }

    implicitHeight: content.implicitHeight + 20
    border.color: Style.accent

    ColumnLayout {
        id: content

        x: 10
        y: 10
        width: parent.width - 20
        spacing: 6

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: root.row.child("nazwaT").text.toUpperCase()
                elide: Text.ElideRight
                font.bold: true
                font.pixelSize: 16
                color: Style.primary
            }
            Label {
                text: qsTr("SZT. %1").arg(root.row.child("sztT").text)
                font.bold: true
                font.pixelSize: Style.body
                color: Style.primary
            }
        }
        StepSquares {
            Layout.fillWidth: true
            strip: root.row.child("stepy")
        }
        // The components, one line per run of the recipe, in columns under their headings.
        RowLayout {
            Layout.fillWidth: true

            SectionTitle {
                Layout.fillWidth: true
                text: qsTr("SKŁADNIKI")
            }
            SectionTitle {
                Layout.preferredWidth: root.countsWidth
                horizontalAlignment: Text.AlignRight
                text: qsTr("ILE")
                font.letterSpacing: 0
            }
            SectionTitle {
                Layout.preferredWidth: root.costWidth
                horizontalAlignment: Text.AlignRight
                text: qsTr("KOSZT")
            }
        }
        Repeater {
            model: root.row.child("skladniki").rows

            RowLayout {
                id: line

                required property UiElement row
                readonly property bool lacking: line.row.mark === UiElement.Missing

                Layout.fillWidth: true

                Label {
                    Layout.fillWidth: true
                    text: line.row.child("nazwaT").text
                    elide: Text.ElideRight
                    font.pixelSize: Style.body
                }
                // The counts in words; a component short of what the recipe needs shows so.
                Label {
                    objectName: "componentCounts"
                    Layout.preferredWidth: root.countsWidth
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("potrzeba %1, masz %2").arg(line.row.child("trzebaT").text).arg(line.row.child("maT").text)
                    font.pixelSize: Style.body
                    // A little narrower where the column is short, never cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Style.caption
                    font.bold: line.lacking
                    color: line.lacking ? Style.negative : Style.text
                }
                Label {
                    Layout.preferredWidth: root.costWidth
                    horizontalAlignment: Text.AlignRight
                    text: parent.row.child("kosztT").text
                    font.pixelSize: Style.body
                }
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            rowSpacing: 4

            Figure {
                caption: qsTr("CENA")
                value: root.prices.child("cenaT").text
            }
            Figure {
                caption: qsTr("MARŻA")
                value: root.prices.child("marzaT").text
            }
            Figure {
                caption: qsTr("CZAS SPRZEDAŻY")
                value: root.prices.child("czasT").text + " s"
            }
            Figure {
                caption: qsTr("KOSZT ŚR.")
                value: root.prices.child("kosztT").text
            }
            Figure {
                caption: qsTr("KOSZT BUDOWY")
                value: root.prices.child("kosztBudowyT").text
            }
            Figure {
                caption: qsTr("POPYT")
                value: root.row.child("popytT").text
            }
        }
        RowLayout {
            Layout.fillWidth: true

            ElementButton {
                element: root.row.child("cenaMinusB").name
                caption: "\u2212"
                implicitWidth: Style.touch
                fillColor: Style.primaryLight
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("CENA: %1").arg(root.prices.child("nazwaCenyT").text.toUpperCase())
                elide: Text.ElideRight
                font.bold: true
                font.pixelSize: Style.body
                color: Style.primary
            }
            ElementButton {
                element: root.row.child("cenaPlusB").name
                caption: "+"
                implicitWidth: Style.touch
                fillColor: Style.primaryLight
            }
        }
        RowLayout {
            Layout.fillWidth: true

            ElementButton {
                Layout.fillWidth: true
                element: root.row.child("buildB").name
                caption: qsTr("BUDUJ")
            }
            ElementButton {
                Layout.fillWidth: true
                element: root.row.child("sellB").name
                caption: qsTr("SPRZEDAJ")
                fillColor: Style.positive
            }
        }
        // What the next build step lacks, and where it comes from.
        MissingComponent {
            Layout.fillWidth: true
            button: root.row.child("buildB")
        }
        // Why selling is disabled, under the sell button's half of the row.
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            horizontalAlignment: Text.AlignRight
            text: root.row.child("sellB").child("powodT").text
            font.pixelSize: Style.small
            color: Style.muted
        }
    }
}
