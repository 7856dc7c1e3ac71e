import QtQuick
import QtQuick.Layouts
import Fabrykant

// The bar over every screen: balance, game time, pause badge and the invoices button.
Rectangle {
    id: root

    readonly property UiElement resume: Ui.element("statsScript.odpauzuj")
    readonly property UiElement invoices: Ui.element("zarzadFakturamiScript.rolkaFaktur")

    signal invoicesRequested()

    implicitHeight: 64
    color: Style.primary

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: Style.gap

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            MoneyLabel {
                objectName: "balance"
                Layout.fillWidth: true
                element: "cashScript.kasaT"
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Style.large
                font.bold: true
                color: negative ? "#FF8A80" : Style.lightText
            }
            ElementLabel {
                Layout.fillWidth: true
                element: "ekranyScript.gameTime"
                // Its line is kept while the clock has not written it yet, so the balance does
                // not jump when it appears.
                Layout.minimumHeight: 14
                font.pixelSize: Style.small
                color: "#CFD8DC"
            }
        }

        // Shown while the game is paused: the resume control is visible exactly then.
        ActionButton {
            visible: root.resume.exists && root.resume.visible
            enabled: root.resume.enabled
            text: "PAUZA \u25B6"
            font.bold: true
            implicitHeight: Style.touch
            fillColor: Style.amber
            textColor: Style.text
            onClicked: root.resume.click()
        }

        ActionButton {
            text: "FAKTURY " + root.invoices.count
            font.bold: true
            implicitHeight: Style.touch
            fillColor: Style.accent
            textColor: Style.lightText
            onClicked: root.invoicesRequested()
        }
    }
}
