import QtQuick
import QtQuick.Controls
import Fabrykant

// The settings row that picks the language of the screens: one button per language, each named
// in its own language; the chosen one is filled. A tap switches every screen at once.
SettingRow {
    label: qsTr("JĘZYK")

    Row {
        spacing: 4

        Repeater {
            model: Language.codes

            ActionButton {
                id: choice

                required property string modelData
                readonly property bool chosen: Language.code === choice.modelData

                objectName: "language." + choice.modelData
                width: Style.touch + 40
                text: Language.nameOf(choice.modelData)
                fillColor: choice.chosen ? Style.accent : Style.primaryLight
                Accessible.name: choice.text
                Accessible.checked: choice.chosen
                onClicked: Language.code = choice.modelData
            }
        }
    }
}
