import QtQuick
import Fabrykant

// The two invoice details over the screens: a product sale's and the market's.
Item {
    InvoiceDetail {
        objectName: "productInvoice"
        anchors.fill: parent
        prefix: "wyswFaktScript.WYSFAK"
        columns: [qsTr("PRODUKT"), qsTr("CENA")]
    }
    InvoiceDetail {
        objectName: "marketInvoice"
        anchors.fill: parent
        prefix: "wyswFaktScript.WYSMARK"
        columns: [qsTr("TOWAR"), qsTr("ZAKUP"), qsTr("CENA"), qsTr("ZYSK")]
    }
}
