import QtQuick
import QtQuick.Layouts
import Fabrykant

// The detail of one invoice: number, total, its lines, and resume. Shown while the core shows
// its panel.
Sheet {
    id: detail

    // The panel's element name; its children are total, fakNr, poleFakt and wznowB.
    required property string prefix
    // Column captions over the lines.
    property list<string> columns: []
    readonly property UiElement panel: Ui.element(detail.prefix)
    readonly property UiElement lines: Ui.element(detail.prefix + ".poleFakt")
    readonly property UiElement resume: Ui.element(detail.prefix + ".wznowB")

    visible: detail.panel.exists && detail.panel.visible
    title: qsTr("FAKTURA NR %1").arg(Ui.element(detail.prefix + ".fakNr").text)
    // A tap beside the card closes it and resumes, as its resume button does.
    onBackdropTapped: detail.resume.click()

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.gap

        RowLayout {
            Layout.fillWidth: true

            SectionTitle {
                text: qsTr("RAZEM")
            }
            MoneyLabel {
                Layout.fillWidth: true
                element: detail.prefix + ".total"
                font.pixelSize: Style.large
                font.bold: true
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Repeater {
                model: detail.columns

                SectionTitle {
                    required property string modelData
                    required property int index

                    Layout.fillWidth: index === 0
                    Layout.preferredWidth: index === 0 ? -1 : 64
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                    text: modelData
                }
            }
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: detail.lines.rows
            delegate: InvoiceLine {
                width: ListView.view.width
            }
        }
        ElementButton {
            Layout.fillWidth: true
            implicitHeight: 56
            element: detail.prefix + ".wznowB"
            caption: qsTr("WZNÓW")
        }
    }
}
