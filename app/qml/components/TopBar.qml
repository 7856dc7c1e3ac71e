import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The bar over the tabs on every screen: balance, game time, the bankruptcy countdown while it
// runs, the pause badge and the invoices button, all in reach of the thumb.
Rectangle {
    id: root

    readonly property UiElement resume: Ui.element("statsScript.odpauzuj")
    readonly property UiElement invoices: Ui.element("zarzadFakturamiScript.rolkaFaktur")
    readonly property UiElement invoicesButton: Ui.element("zarzadFakturamiScript.fakturyB")
    readonly property UiElement history: Ui.element("historyScript.openB")
    readonly property UiElement change: Ui.element("historyScript.changeT")
    // Why the balance moved, by the core's kind of money (-1: several at once).
    readonly property list<string> reasons: [qsTr("różne"), qsTr("zakup"), qsTr("przetwarzanie"), qsTr("odblokowanie"),
        qsTr("kopalnia"), qsTr("ulepszenie"), qsTr("energia"), qsTr("płatność"), qsTr("sprzedaż"),
        qsTr("faktura opłacona"), qsTr("wpływ")]
    // The countdown's own invoice row, while the balance is negative.
    readonly property UiElement bankruptcy: {
        for (let i = 0; i < root.invoices.count; ++i) {
            const r = root.invoices.childAt(i)
            if (r.child("kwotaT").mark === UiElement.Bankruptcy)
                return r
        }
        return null
    }

    implicitHeight: 56
    color: Style.primary

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 6
        spacing: 4

        // The balance and the game time; a tap on them opens the company's history, with the last
        // game minute's income and costs at its top.
        Item {
            Layout.fillWidth: true
            implicitHeight: balanceColumn.implicitHeight

            ColumnLayout {
                id: balanceColumn

                width: parent.width
                spacing: 0

                MoneyLabel {
                    objectName: "balance"
                    Layout.fillWidth: true
                    element: "cashScript.kasaT"
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Style.large
                    font.bold: true
                    color: negative ? Style.negativeOnDark : Style.lightText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Style.body
                }
                ElementLabel {
                    Layout.fillWidth: true
                    element: "ekranyScript.gameTime"
                    // Its line is kept while the clock has not written it yet, so the balance
                    // does not jump when it appears.
                    Layout.minimumHeight: 15
                    font.pixelSize: Style.small
                    color: Style.lightMuted
                }
            }
            // A finger's height, reaching over the bar's edges around the two lines.
            MouseArea {
                objectName: "historyScript.openB"
                anchors.fill: parent
                anchors.topMargin: Math.min(0, (parent.height - Style.touch) / 2)
                anchors.bottomMargin: Math.min(0, (parent.height - Style.touch) / 2)
                Accessible.name: qsTr("HISTORIA FIRMY")
                Accessible.role: Accessible.Button
                onClicked: root.history.click()
            }
        }

        // The bankruptcy countdown: seconds left, from the invoice that carries it.
        Rectangle {
            objectName: "bankruptcyBadge"
            visible: root.bankruptcy !== null
            implicitWidth: badgeColumn.implicitWidth + 8
            implicitHeight: 44
            radius: 4
            color: Style.negative

            Column {
                id: badgeColumn

                anchors.centerIn: parent

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("BANKRUCTWO")
                    font.pixelSize: Style.caption
                    font.bold: true
                    color: Style.lightText
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.bankruptcy ? root.bankruptcy.child("czasT").text + " s" : ""
                    font.family: Style.moneyFamily
                    font.pixelSize: Style.body
                    font.bold: true
                    color: Style.lightText
                }
            }
        }

        // Shown while the game is paused: the resume control is visible exactly then.
        ActionButton {
            visible: root.resume.exists && root.resume.visible
            enabled: root.resume.enabled
            text: "\u275A\u275A " + qsTr("PAUZA")
            Accessible.name: qsTr("WZNÓW")
            font.pixelSize: Style.caption
            implicitHeight: Style.touch
            fillColor: Style.amber
            textColor: Style.text
            objectName: root.resume.name
            onClicked: root.resume.click()
        }

        ActionButton {
            objectName: "settingsButton"
            text: "\u2699"
            Accessible.name: qsTr("USTAWIENIA")
            // A finger's width, no more: the balance and the countdown need the room.
            implicitWidth: Style.touch
            implicitHeight: Style.touch
            leftPadding: 2
            rightPadding: 2
            font.pixelSize: Style.large
            fillColor: Style.primaryLight
            textColor: Style.lightText
            onClicked: Settings.open = true
        }

        ActionButton {
            objectName: root.invoicesButton.name
            text: qsTr("FAKTURY %1").arg(root.invoices.count)
            font.bold: true
            implicitHeight: Style.touch
            fillColor: Style.accent
            textColor: Style.lightText
            onClicked: root.invoicesButton.click()
        }
    }
    // The latest change of the balance with its reason, for a moment after it moves: just over
    // the balance, on the page's edge above the bar, so it takes no room from the bar's buttons.
    Rectangle {
        objectName: "balanceChange"
        x: 12
        y: 6 - height
        z: 2
        visible: root.change.exists && root.change.visible
        implicitWidth: changeRow.implicitWidth + 12
        implicitHeight: changeRow.implicitHeight + 6
        radius: 4
        color: Style.card
        border.color: Style.line

        Row {
            id: changeRow

            anchors.centerIn: parent
            spacing: 6

            Label {
                text: root.change.text
                font.family: Style.moneyFamily
                font.pixelSize: Style.body
                font.bold: true
                color: root.change.color
            }
            Label {
                anchors.baseline: parent.children[0].baseline
                text: root.reasons[Math.round(root.change.value) + 1] || ""
                font.pixelSize: Style.caption
                color: Style.muted
            }
        }
    }
}
