import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The selected good's mine and automatic buying, and the rings of the mines and of the company's
// automatic work.
Card {
    id: root

    // The scrolling area the card sits in; the rings follow their cycles while it is in view.
    property Flickable viewport: null
    readonly property UiElement mineLabel: Ui.element("surowceMarketScript.buttMineStatText")
    readonly property UiElement mineLevel: Ui.element("surowceMarketScript.poziomKopalniT")

    implicitHeight: content.implicitHeight + 16

    HoldWhenUnseen {
        target: root
        viewport: root.viewport
        prefixes: ["mineScript.", "automatyzacjaScript."]
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            Label {
                Layout.fillWidth: true
                text: root.mineLevel.text
                font.pixelSize: Style.small
                font.bold: true
                color: Style.primaryLight
                elide: Text.ElideRight
            }
            ElementSwitch {
                element: "surowceMarketScript.autoBuildToggle"
                text: "AUTOZAKUP"
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            ElementButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                element: "surowceMarketScript.mineToggleB"
                caption: root.mineLabel.text !== "" ? root.mineLabel.text : "KOPALNIA"
                font.pixelSize: 12
                fillColor: Style.primaryLight
                textColor: Style.lightText
            }
            ElementButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                element: "surowceMarketScript.buildMineB"
                caption: "BUDUJ"
                font.pixelSize: 12
                fillColor: Style.primaryLight
                textColor: Style.lightText
            }
        }

        SectionTitle {
            text: "KOPALNIE I AUTOMATYKA"
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Repeater {
                // A mine's ring has its cost per delivered unit under its name.
                model: [["mineScript.wskIm[0]", "mineScript.wskT[0]", Ui.element("surowceMarketScript.tabela[0].nazwaT").text,
                         "mineScript.unitCostT[0]"],
                        ["mineScript.wskIm[1]", "mineScript.wskT[1]", Ui.element("surowceMarketScript.tabela[1].nazwaT").text,
                         "mineScript.unitCostT[1]"],
                        ["automatyzacjaScript.wskRB", "automatyzacjaScript.wskOffRB", "ZAKUP"],
                        ["automatyzacjaScript.wskRP", "automatyzacjaScript.wskOffRP", "PRZERÓB"],
                        ["automatyzacjaScript.wskT1B", "automatyzacjaScript.wskOffT1B", "BUD. 1"],
                        ["automatyzacjaScript.wskT2B", "automatyzacjaScript.wskOffT2B", "BUD. 2"]]

                CycleIndicator {
                    required property var modelData

                    Layout.fillWidth: true
                    fill: modelData[0]
                    status: modelData[1]
                    caption: modelData[2].trim().toUpperCase()
                    note: modelData.length > 3 ? Ui.element(modelData[3]).text : ""
                }
            }
        }
    }
}
