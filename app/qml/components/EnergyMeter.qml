import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The energy meter: consumption, current draw and the running bill, followed while in view.
Card {
    id: meter

    // The scrolling area the meter sits in.
    property Flickable viewport: null

    implicitHeight: column.implicitHeight + 16

    HoldWhenUnseen {
        target: meter
        viewport: meter.viewport
        prefixes: ["EnergyScript."]
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 8
        spacing: 2

        SectionTitle {
            text: "\u26A1 " + qsTr("ENERGIA")
        }
        Repeater {
            model: [[qsTr("ZUŻYCIE"), "EnergyScript.zuzycieT"], [qsTr("POBÓR"), "EnergyScript.currentT"],
                [qsTr("KOSZT / MIN"), "EnergyScript.costRateT"], [qsTr("RACHUNEK"), "EnergyScript.billT"]]

            RowLayout {
                id: meterRow

                required property var modelData

                Layout.fillWidth: true

                Label {
                    text: meterRow.modelData[0]
                    font.pixelSize: Style.small
                    color: Style.muted
                }
                MoneyLabel {
                    Layout.fillWidth: true
                    element: meterRow.modelData[1]
                }
            }
        }
    }
}
