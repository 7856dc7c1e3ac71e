import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The quarterly report card: costs, incomes, result and the ranking of the ten companies. The
// figures scroll; the resume button stays below them, always in reach.
Sheet {
    id: report

    readonly property string prefix: "quartellyRepScript"
    readonly property UiElement panel: Ui.element(report.prefix)

    objectName: "quarterlyReport"
    visible: report.panel.exists && report.panel.visible
    title: qsTr("RAPORT KWARTALNY")
    cardHeight: parent ? parent.height - 24 : 500
    // A tap beside the card closes it and resumes, as its resume button does.
    onBackdropTapped: Ui.element(report.prefix + ".wznowB").click()

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.gap

        Flickable {
            objectName: "quarterlyReportBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: column

                width: parent.width
                spacing: 4

                SectionTitle {
                    text: qsTr("KOSZTY")
                }
                ReportLine { Layout.fillWidth: true; caption: qsTr("Zakupy"); element: report.prefix + ".C1" }
                ReportLine { Layout.fillWidth: true; caption: qsTr("Przetwarzanie i kopalnie"); element: report.prefix + ".C2" }
                ReportLine { Layout.fillWidth: true; caption: qsTr("Odblokowania"); element: report.prefix + ".C3" }
                ReportLine { Layout.fillWidth: true; caption: qsTr("Dostawy z kopalń"); element: report.prefix + ".C4" }
                ReportLine { Layout.fillWidth: true; caption: qsTr("RAZEM"); element: report.prefix + ".CT"; strong: true }

                SectionTitle {
                    Layout.topMargin: 8
                    text: qsTr("PRZYCHODY")
                }
                ReportLine { Layout.fillWidth: true; caption: qsTr("Rynek"); element: report.prefix + ".I1" }
                ReportLine { Layout.fillWidth: true; caption: qsTr("Produkty"); element: report.prefix + ".I2" }
                ReportLine { Layout.fillWidth: true; caption: qsTr("RAZEM"); element: report.prefix + ".IT"; strong: true }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    implicitHeight: 1
                    color: Style.line
                }
                ReportLine { Layout.fillWidth: true; caption: qsTr("WYNIK"); element: report.prefix + ".P"; strong: true }
                ElementLabel {
                    Layout.fillWidth: true
                    element: report.prefix + ".prizeT"
                    color: Style.accent
                    font.bold: true
                    wrapMode: Text.Wrap
                }

                SectionTitle {
                    Layout.topMargin: 8
                    text: qsTr("RANKING FIRM")
                }
                Repeater {
                    model: 10

                    Rectangle {
                        id: rank

                        required property int index
                        readonly property UiElement name: Ui.element("quartellyRepScript.compNazwa[" + rank.index + "]")
                        readonly property UiElement profit: Ui.element("quartellyRepScript.compProfit[" + rank.index + "]")
                        // The core colours the player's row.
                        readonly property bool mine: rank.name.colored

                        objectName: rank.index === 9 ? "quarterlyReportLastRank" : ""
                        Layout.fillWidth: true
                        implicitHeight: 28
                        color: rank.mine ? Qt.lighter(rank.name.color, 1.5) : "transparent"
                        radius: 3

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 6
                            anchors.rightMargin: 6

                            Label {
                                Layout.preferredWidth: 24
                                text: (rank.index + 1) + "."
                                font.pixelSize: Style.caption
                                color: Style.muted
                            }
                            Label {
                                Layout.fillWidth: true
                                text: rank.name.text
                                font.pixelSize: Style.caption
                                font.bold: rank.mine
                                elide: Text.ElideRight
                            }
                            Label {
                                text: rank.profit.text
                                font.family: Style.moneyFamily
                                font.pixelSize: Style.caption
                                font.bold: rank.mine
                                color: rank.profit.mark === UiElement.Negative ? Style.negative : Style.text
                            }
                        }
                    }
                }
            }
        }
        ElementButton {
            Layout.fillWidth: true
            implicitHeight: 56
            element: report.prefix + ".wznowB"
            caption: qsTr("WZNÓW")
        }
    }
}
