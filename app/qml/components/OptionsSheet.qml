import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The automation options panel over the screens while the core shows it: the set's switch, its
// threshold with the held plus and minus buttons, its list of goods or products, and OK.
Sheet {
    id: options

    readonly property UiElement panel: Ui.element("upgradePanelScript.upgOptions")
    readonly property UiElement threshold: Ui.element("upgradeOptionsScript.odIluT")
    readonly property UiElement buyList: Ui.element("upgradeOptionsScript.listaRawBuy")
    readonly property UiElement processList: Ui.element("upgradeOptionsScript.listaRawProcess")
    readonly property UiElement tier1List: Ui.element("upgradeOptionsScript.listaBuild[0]")
    readonly property UiElement tier2List: Ui.element("upgradeOptionsScript.listaBuild[1]")
    readonly property UiElement closeButton: Ui.element("upgradeOptionsScript.zamknijB")

    // A toggle of one of the lists, named after its good or product by the core.
    component OptionToggle: ElementSwitch {
        Layout.fillWidth: true
        text: el.text.trim()
        font.bold: false
    }

    // A plus or minus button: it steps while held.
    component HoldButton: ActionButton {
        id: hold

        required property string element
        readonly property UiElement el: Ui.element(hold.element)

        visible: hold.el.exists && hold.el.visible
        implicitWidth: Style.touch + 8
        font.pixelSize: Style.large
        fillColor: Style.primaryLight
        objectName: hold.element
        onPressed: hold.el.press()
        onReleased: hold.el.release()
        onCanceled: hold.el.release()
    }

    visible: options.panel.exists && options.panel.visible
    title: options.buyList.visible ? qsTr("AUTOMATYCZNY ZAKUP")
           : options.processList.visible ? qsTr("AUTOMATYCZNY PRZERÓB")
           : options.tier1List.visible ? qsTr("AUTOBUDOWA: POZIOM 1")
           : options.tier2List.visible ? qsTr("AUTOBUDOWA: POZIOM 2") : qsTr("OPCJE AUTOMATYKI")
    closable: true
    closeElement: options.closeButton.name
    onBackdropTapped: options.closeButton.click()

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.gap

        ElementSwitch {
            element: "upgradeOptionsScript.rawBuyActiveToggle"
            text: qsTr("WŁĄCZONE")
        }

        RowLayout {
            Layout.fillWidth: true
            visible: options.threshold.visible
            spacing: 6

            Label {
                Layout.fillWidth: true
                text: options.buyList.visible ? qsTr("KUPUJ, GDY KASA PONAD") : qsTr("PRZERABIAJ, GDY KASA PONAD")
                font.pixelSize: Style.small
                font.bold: true
                color: Style.primaryLight
                wrapMode: Text.WordWrap
            }
            HoldButton {
                element: "upgradeOptionsScript.ButtonMinus"
                text: "−"
            }
            Label {
                Layout.preferredWidth: 64
                horizontalAlignment: Text.AlignHCenter
                text: options.threshold.text
                font.family: Style.moneyFamily
                font.pixelSize: Style.large
                font.bold: true
            }
            HoldButton {
                element: "upgradeOptionsScript.ButtonPlus"
                text: "+"
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Style.line
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: lists.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            ScrollIndicator.vertical: ScrollIndicator {}

            GridLayout {
                id: lists

                width: parent.width
                columns: 2
                columnSpacing: 4
                rowSpacing: 0

                Repeater {
                    model: 11

                    OptionToggle {
                        required property int index

                        element: "upgradeOptionsScript.listaOptRawToggle[" + index + "]"
                    }
                }
                Repeater {
                    model: 16

                    OptionToggle {
                        required property int index

                        element: "upgradeOptionsScript.listaOptRawProcessToggle[" + index + "]"
                    }
                }
                Repeater {
                    model: 38

                    OptionToggle {
                        required property int index

                        element: "upgradeOptionsScript.listaBuildToggle[" + index + "]"
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            ElementButton {
                Layout.fillWidth: true
                element: "upgradeOptionsScript.zamknijB"
                caption: qsTr("ANULUJ")
                fillColor: Style.card
                textColor: Style.primary
            }
            ElementButton {
                Layout.fillWidth: true
                element: "upgradeOptionsScript.okButt"
                caption: qsTr("OK")
            }
        }
    }
}
