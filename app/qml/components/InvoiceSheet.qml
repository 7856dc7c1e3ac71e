import QtQuick
import QtQuick.Controls
import Fabrykant

// The invoice list over the current screen, one row per open invoice in list order.
Sheet {
    id: root

    readonly property UiElement list: Ui.element("zarzadFakturamiScript.rolkaFaktur")

    title: "FAKTURY"
    closable: true

    ListView {
        anchors.fill: parent
        clip: true
        model: root.list.rows
        delegate: InvoiceRow {
            width: ListView.view.width
        }

        Label {
            anchors.centerIn: parent
            visible: parent.count === 0
            text: "BRAK FAKTUR"
            color: Style.muted
        }
    }
}
