import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The detail of one invoice: number, total, its lines, and resume. Shown while the core shows
// its panel.
Sheet {
    id: root

    required property string panelName
    required property string prefix
    property var columns: []
    readonly property UiElement panel: Ui.element(root.panelName)
    readonly property UiElement lines: Ui.element(root.prefix + ".poleFakt")
    readonly property UiElement resume: Ui.element("statsScript.odpauzuj")

    visible: root.panel.exists && root.panel.visible
    title: "FAKTURA NR " + Ui.element(root.prefix + ".fakNr").text

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.gap

        RowLayout {
            Layout.fillWidth: true

            SectionTitle {
                text: "RAZEM"
            }
            MoneyLabel {
                Layout.fillWidth: true
                element: root.prefix + ".total"
                font.pixelSize: Style.large
                font.bold: true
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Repeater {
                model: root.columns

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
            model: root.lines.rows
            delegate: RowLayout {
                id: line

                required property UiElement row

                width: ListView.view.width
                height: 32

                Repeater {
                    model: root.columns.length

                    Label {
                        required property int index
                        readonly property UiElement cell: line.row.childAt(index)

                        Layout.fillWidth: index === 0
                        Layout.preferredWidth: index === 0 ? -1 : 64
                        horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                        text: cell.text
                        elide: Text.ElideRight
                        font.family: index === 0 ? Style.family : Style.moneyFamily
                        font.pixelSize: 12
                    }
                }
            }
        }
        ActionButton {
            Layout.fillWidth: true
            implicitHeight: 56
            text: "WZNÓW"
            font.bold: true
            fillColor: Style.accent
            textColor: Style.lightText
            onClicked: root.resume.click()
        }
    }
}
