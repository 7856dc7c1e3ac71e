import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The invoice list over the current screen, one row per open invoice in list order.
Sheet {
    id: root

    readonly property UiElement list: Ui.element("zarzadFakturamiScript.rolkaFaktur")
    readonly property UiElement resume: Ui.element("statsScript.odpauzuj")
    readonly property UiElement panel: Ui.element("zarzadFakturamiScript.fakturyPan")
    readonly property UiElement close: Ui.element("zarzadFakturamiScript.zamknijB")

    objectName: "invoiceSheet"
    visible: root.panel.visible
    title: qsTr("FAKTURY")
    closable: true
    closeElement: root.close.name
    onBackdropTapped: root.close.click()

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.gap

        // A tap on an invoice without a detail of its own still pauses the game; the sheet
        // covers the top bar's pause badge, so it offers the resume itself.
        ActionButton {
            objectName: root.resume.name
            Layout.fillWidth: true
            visible: root.resume.exists && root.resume.visible
            enabled: root.resume.enabled
            text: qsTr("PAUZA \u2014 WZNÓW") + " \u25B6"
            fillColor: Style.amber
            textColor: Style.text
            onClicked: root.resume.click()
        }

        ListView {
            id: rows

            objectName: root.list.name
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.list.rows
            delegate: InvoiceRow {
                width: ListView.view.width
            }

            ScrollIndicator.vertical: ScrollIndicator {}

            Label {
                anchors.centerIn: parent
                visible: rows.count === 0
                text: qsTr("BRAK FAKTUR")
                color: Style.muted
            }
        }
    }
}
