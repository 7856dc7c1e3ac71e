import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The quarterly sales report: the revealed products with tier and units sold this quarter.
Sheet {
    id: root

    readonly property UiElement panel: Ui.element("quartellySalesrepScript")
    readonly property UiElement list: Ui.element("quartellySalesrepScript.lista")

    objectName: "salesReport"
    visible: root.panel.exists && root.panel.visible
    title: qsTr("SPRZEDAŻ KWARTAŁU")
    // A tap beside the card closes it, as its close button does.
    onBackdropTapped: Ui.element("quartellySalesrepScript.zamknijB").click()

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true

            SectionTitle { text: qsTr("TIER"); Layout.preferredWidth: 40 }
            SectionTitle { text: qsTr("PRODUKT"); Layout.fillWidth: true }
            SectionTitle { text: qsTr("SZT."); Layout.preferredWidth: 56; horizontalAlignment: Text.AlignRight }
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.list.rows

            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: RowLayout {
                id: line

                required property UiElement row

                width: ListView.view.width
                height: 36

                Label { Layout.preferredWidth: 40; text: line.row.child("tierT").text; font.pixelSize: Style.caption }
                Label { Layout.fillWidth: true; text: line.row.child("nazwaT").text; font.pixelSize: Style.caption; elide: Text.ElideRight }
                Label {
                    Layout.preferredWidth: 56
                    horizontalAlignment: Text.AlignRight
                    text: line.row.child("ileT").text
                    font.family: Style.moneyFamily
                    font.pixelSize: Style.caption
                }
            }

            Label {
                anchors.centerIn: parent
                visible: parent.count === 0
                text: qsTr("BRAK SPRZEDAŻY")
                color: Style.muted
            }
        }
        ElementButton {
            Layout.fillWidth: true
            element: "quartellySalesrepScript.prizeB"
            caption: qsTr("ODBIERZ NAGRODĘ")
        }
        // Closing is the quieter of the two actions.
        ElementButton {
            Layout.fillWidth: true
            element: "quartellySalesrepScript.zamknijB"
            caption: qsTr("ZAMKNIJ")
            fillColor: Style.card
            textColor: Style.primary
        }
    }
}
