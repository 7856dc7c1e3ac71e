pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The settings, from the top bar's gear: a column of rows (language, text size, reduced motion,
// the data folder, export and import of the whole game). Kept by the app, not by the game.
Sheet {
    id: sheet

    // The export file the player picked to import, waiting for the confirmation.
    property string pending: ""

    function dismiss() {
        Settings.open = false
    }

    objectName: "settingsSheet"
    visible: Settings.open
    title: qsTr("USTAWIENIA")
    closable: true
    closeElement: "settingsClose"
    onBackdropTapped: sheet.dismiss()
    onVisibleChanged: sheet.pending = ""

    Flickable {
        anchors.fill: parent
        contentHeight: rows.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: rows

            width: parent.width
            spacing: Style.gap

            LanguageRow {
                Layout.fillWidth: true
            }
            SettingRow {
                label: qsTr("ROZMIAR TEKSTU")

                Row {
                    spacing: 4

                    // Each button shows the letter at the size it gives the design's body text.
                    Repeater {
                        model: [qsTr("TEKST NORMALNY"), qsTr("TEKST WIĘKSZY"), qsTr("TEKST NAJWIĘKSZY")]

                        ActionButton {
                            required property int index
                            required property string modelData

                            objectName: "textSize" + index
                            text: "A"
                            Accessible.name: modelData
                            implicitWidth: Style.touch + 8
                            font.pixelSize: [14, 17, 20][index]
                            fillColor: Settings.textSize === index ? Style.accent : Style.primaryLight
                            onClicked: Settings.textSize = index
                        }
                    }
                }
            }
            SettingRow {
                label: qsTr("OGRANICZ RUCH")

                Switch {
                    id: motion

                    objectName: "reducedMotion"
                    Accessible.name: qsTr("OGRANICZ RUCH")
                    checked: Settings.reducedMotion
                    implicitHeight: Style.touch
                    onToggled: Settings.reducedMotion = motion.checked
                    indicator: ToggleKnob {
                        button: motion
                    }
                }
            }
            SettingRow {
                label: qsTr("FOLDER GRY")
                stacked: true

                Label {
                    objectName: "dataFolder"
                    width: parent.width
                    text: Settings.dataFolder
                    font.pixelSize: Style.caption
                    color: Style.muted
                    wrapMode: Text.WrapAnywhere
                }
            }

            SectionTitle {
                Layout.topMargin: Style.gap
                text: qsTr("PRZENIESIENIE GRY")
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Eksport zapisuje całą grę w jednym pliku. Skopiuj go do tego samego folderu na innym urządzeniu i wczytaj tam.")
                font.pixelSize: Style.caption
                color: Style.muted
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "exportFolder"
                Layout.fillWidth: true
                text: Settings.exportFolder
                font.pixelSize: Style.caption
                color: Style.text
                wrapMode: Text.WrapAnywhere
            }
            ActionButton {
                objectName: "exportButton"
                Layout.fillWidth: true
                text: qsTr("EKSPORTUJ GRĘ")
                onClicked: Settings.exportGame()
            }
            Label {
                Layout.fillWidth: true
                visible: Settings.exports.length > 0
                text: qsTr("WCZYTAJ GRĘ Z PLIKU")
                font.pixelSize: Style.small
                font.bold: true
                color: Style.primaryLight
            }
            Repeater {
                model: Settings.exports

                ActionButton {
                    required property int index
                    required property string modelData

                    objectName: "exportFile" + index
                    Layout.fillWidth: true
                    text: modelData
                    font.bold: false
                    font.pixelSize: Style.caption
                    fillColor: sheet.pending === modelData ? Style.selected : Style.stripe
                    textColor: Style.text
                    onClicked: sheet.pending = modelData
                }
            }
            // An import replaces the game being played: it is confirmed first.
            Card {
                objectName: "importConfirm"
                Layout.fillWidth: true
                visible: sheet.pending !== ""
                implicitHeight: confirm.implicitHeight + 16
                border.color: Style.negative

                ColumnLayout {
                    id: confirm

                    x: 8
                    y: 8
                    width: parent.width - 16

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Zastąpić obecną grę grą z pliku %1? Obecnej gry nie da się potem przywrócić, jeśli jej nie wyeksportujesz.").arg(sheet.pending)
                        font.pixelSize: Style.small
                        color: Style.text
                        wrapMode: Text.Wrap
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        ActionButton {
                            objectName: "importButton"
                            Layout.fillWidth: true
                            text: qsTr("WCZYTAJ")
                            fillColor: Style.negative
                            onClicked: {
                                const file = sheet.pending
                                sheet.pending = ""
                                Settings.importGame(file)
                            }
                        }
                        ActionButton {
                            objectName: "importCancel"
                            Layout.fillWidth: true
                            text: qsTr("ANULUJ")
                            fillColor: Style.primaryLight
                            onClicked: sheet.pending = ""
                        }
                    }
                }
            }
            Label {
                objectName: "settingsMessage"
                Layout.fillWidth: true
                visible: Settings.message !== ""
                text: Settings.message
                font.pixelSize: Style.small
                font.bold: true
                color: Settings.messageIsError ? Style.negative : Style.positive
                wrapMode: Text.Wrap
            }
        }
    }
}
