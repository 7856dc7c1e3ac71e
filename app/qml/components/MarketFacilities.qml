pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The work the market sets going, in view beside the table: the selected good's mine (its level,
// switch and next level) and automatic buying; the rings of the mines and of the company's
// automatic work; the plants' progress and the energy meter. Rings and plants take their lines
// once there is one to show, so an early game keeps more of the table in view.
Card {
    id: root

    // The scrolling area the card sits in; the rings follow their cycles while it is in view.
    property Flickable viewport: null
    readonly property UiElement mineLabel: Ui.element("surowceMarketScript.buttMineStatText")
    readonly property UiElement mineLevel: Ui.element("surowceMarketScript.poziomKopalniT")
    // Whether anything runs or waits that the rings show: a mine built, automation bought.
    readonly property bool anyRing: {
        for (const s of ["mineScript.wskT[0]", "mineScript.wskT[1]", "automatyzacjaScript.wskOffRB",
                         "automatyzacjaScript.wskOffRP", "automatyzacjaScript.wskOffT1B", "automatyzacjaScript.wskOffT2B"]) {
            const e = Ui.element(s)
            if (!e.visible || e.mark !== UiElement.NotBought)
                return true
        }
        return false
    }
    readonly property bool anyPlant: {
        for (let i = 0; i < 6; ++i) {
            if (Ui.element("pieceScript.pieceT[" + i + "]").mark !== UiElement.NotBought)
                return true
        }
        return false
    }

    implicitHeight: content.implicitHeight + 8

    HoldWhenUnseen {
        target: root
        viewport: root.viewport
        // The plants and the energy meter shown here too.
        prefixes: ["mineScript.", "automatyzacjaScript.", "pieceScript.", "EnergyScript."]
    }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        anchors.leftMargin: 8
        spacing: 2

        // The selected good's mine and automatic buying.
        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            ElementButton {
                Layout.preferredWidth: 76
                element: "surowceMarketScript.mineToggleB"
                caption: root.mineLabel.text !== "" ? root.mineLabel.text : qsTr("KOPALNIA")
                font.pixelSize: Style.caption
                fillColor: Style.primaryLight
                textColor: Style.lightText
            }
            ElementButton {
                Layout.fillWidth: true
                element: "surowceMarketScript.buildMineB"
                caption: qsTr("BUDUJ")
                font.pixelSize: Style.caption
                leftPadding: 4
                rightPadding: 4
                fillColor: Style.primaryLight
                textColor: Style.lightText
            }
            ElementSwitch {
                element: "surowceMarketScript.autoBuildToggle"
                text: qsTr("AUTO")
                Accessible.name: qsTr("AUTOZAKUP")
                spacing: 2
                rightPadding: 0
            }
        }

        // The mine's level, and the rings once one has something to show.
        RowLayout {
            objectName: "marketRings"
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "mineLevel"
                Layout.preferredWidth: root.anyRing ? 72 : -1
                Layout.fillWidth: !root.anyRing
                text: root.mineLevel.text
                font.pixelSize: Style.caption
                font.bold: true
                color: Style.primaryLight
                wrapMode: root.anyRing ? Text.Wrap : Text.NoWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Repeater {
                // A mine's ring has its cost per delivered unit under its name.
                model: [["mineScript.wskIm[0]", "mineScript.wskT[0]", Ui.element("surowceMarketScript.tabela[0].nazwaT").text,
                         "mineScript.unitCostT[0]"],
                        ["mineScript.wskIm[1]", "mineScript.wskT[1]", Ui.element("surowceMarketScript.tabela[1].nazwaT").text,
                         "mineScript.unitCostT[1]"],
                        ["automatyzacjaScript.wskRB", "automatyzacjaScript.wskOffRB", qsTr("ZAKUP")],
                        ["automatyzacjaScript.wskRP", "automatyzacjaScript.wskOffRP", qsTr("PRZER.")],
                        ["automatyzacjaScript.wskT1B", "automatyzacjaScript.wskOffT1B", qsTr("BUD. 1")],
                        ["automatyzacjaScript.wskT2B", "automatyzacjaScript.wskOffT2B", qsTr("BUD. 2")]]

                CycleIndicator {
                    required property var modelData

                    visible: root.anyRing
                    Layout.fillWidth: true
                    fill: modelData[0]
                    status: modelData[1]
                    caption: modelData[2].trim().toUpperCase()
                    note: modelData.length > 3 ? Ui.element(modelData[3]).text : ""
                    ringSize: 28
                }
            }
        }

        // The plants: each bought one's bar, with what it makes (three a line, so a good's name
        // fits beside the plant's number); then the energy meter.
        GridLayout {
            objectName: "marketPlants"
            Layout.fillWidth: true
            visible: root.anyPlant
            columns: 3
            rowSpacing: 2
            columnSpacing: 4

            Repeater {
                model: 6

                ColumnLayout {
                    id: plant

                    required property int index
                    readonly property UiElement label: Ui.element("pieceScript.pieceT[" + plant.index + "]")

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 1

                    Label {
                        Layout.fillWidth: true
                        text: (plant.index + 1) + " " + (plant.label.mark === UiElement.NotBought ? "\u2014" : plant.label.text)
                        font.pixelSize: Style.caption
                        elide: Text.ElideRight
                        color: plant.label.mark === UiElement.NotBought ? Style.muted
                               : plant.label.mark === UiElement.Idle ? Style.positive : Style.text
                    }
                    FillBar {
                        Layout.fillWidth: true
                        element: "pieceScript.pieceIm[" + plant.index + "]"
                    }
                }
            }
        }
        RowLayout {
            objectName: "marketEnergy"
            Layout.fillWidth: true
            visible: root.anyPlant
            spacing: 4

            Label {
                text: "\u26A1"
                font.pixelSize: Style.caption
                color: Style.muted
            }
            Repeater {
                // Here the draw as what it costs a minute; the full meter on basic production has both.
                model: [[qsTr("ZUŻYCIE"), "EnergyScript.zuzycieT"], [qsTr("KOSZT / MIN"), "EnergyScript.costRateT"],
                    [qsTr("RACHUNEK"), "EnergyScript.billT"]]

                RowLayout {
                    id: meter

                    required property var modelData

                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        text: meter.modelData[0]
                        font.pixelSize: Style.caption
                        color: Style.muted
                    }
                    MoneyLabel {
                        Layout.fillWidth: true
                        element: meter.modelData[1]
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: Style.caption
                    }
                }
            }
        }
    }
}
