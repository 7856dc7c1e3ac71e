import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The companies screen: the rival companies the core lists.
Item {
    id: root

    readonly property UiElement panel: Ui.element("ekranyScript.compPan")
    readonly property UiElement list: Ui.element("companysScript.lista")


    visible: root.panel.visible

    // Opaque: a screen shown over another (the core leaves some panels up) hides it.
    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: qsTr("FIRMY")
                font.pixelSize: Style.title
                font.bold: true
                color: Style.primary
            }
            ElementButton {
                element: "ekranyScript.quartellySalesB"
                caption: qsTr("SPRZEDAŻ KWARTAŁU")
            }
        }
        // What the ranking compares: units sold in total, kept alike for every company; the
        // result (receipts less costs) is known of the player's company only.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10

            Label {
                Layout.fillWidth: true
                text: qsTr("RANKING: SPRZEDANE PRODUKTY")
                font.pixelSize: Style.caption
                font.bold: true
                color: Style.muted
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.preferredWidth: 56
                horizontalAlignment: Text.AlignRight
                text: qsTr("SZT.")
                font.pixelSize: Style.caption
                font.bold: true
                color: Style.muted
            }
            Label {
                Layout.preferredWidth: 84
                horizontalAlignment: Text.AlignRight
                text: qsTr("WYNIK")
                font.pixelSize: Style.caption
                font.bold: true
                color: Style.muted
            }
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.list.rows

            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: Rectangle {
                id: company

                required property UiElement row
                required property int index
                readonly property UiElement name: company.row.child("nazwaT")
                readonly property UiElement profit: company.row.child("zyskT")
                readonly property UiElement sold: company.row.child("sztukiT")

                width: ListView.view.width
                // Not a control: rows short enough that all ten companies, the player's among
                // them, fit on a phone's screen.
                height: 40
                // The core colours the player's row.
                color: company.name.colored ? Qt.lighter(company.name.color, 1.5)
                                            : company.index % 2 ? Style.stripe : Style.card

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10

                    Label {
                        Layout.preferredWidth: 28
                        text: (company.index + 1) + "."
                        color: Style.muted
                    }
                    Label {
                        Layout.fillWidth: true
                        text: company.name.text
                        font.bold: company.name.colored
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.preferredWidth: 56
                        horizontalAlignment: Text.AlignRight
                        text: company.sold.text
                        font.family: Style.moneyFamily
                        font.bold: company.name.colored
                    }
                    Label {
                        Layout.preferredWidth: 84
                        horizontalAlignment: Text.AlignRight
                        text: company.profit.text
                        font.family: Style.moneyFamily
                        font.bold: company.name.colored
                        color: company.profit.mark === UiElement.Negative ? Style.negative : Style.text
                    }
                }
            }
        }
    }
}
