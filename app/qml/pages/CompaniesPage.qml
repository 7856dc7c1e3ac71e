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
                text: "FIRMY"
                font.pixelSize: Style.title
                font.bold: true
                color: Style.primary
            }
            ElementButton {
                element: "ekranyScript.quartellySalesB"
                caption: "SPRZEDAŻ KWARTAŁU"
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
                        text: company.profit.text
                        font.family: Style.moneyFamily
                        font.bold: company.name.colored
                        color: text.startsWith("-") ? Style.negative : Style.text
                    }
                }
            }
        }
    }
}
