import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The settings row that picks the language of the screens: one button per language, each named
// in its own language; the chosen one is filled. A tap switches every screen at once.
RowLayout {
    id: root

    spacing: 8

    Label {
        Layout.fillWidth: true
        text: qsTr("JĘZYK")
        font.pixelSize: Style.body
        font.bold: true
        color: Style.text
        elide: Text.ElideRight
    }
    Repeater {
        model: Language.codes

        ActionButton {
            id: choice

            required property string modelData
            readonly property bool chosen: Language.code === choice.modelData

            objectName: "language." + choice.modelData
            Layout.preferredWidth: 112
            text: Language.nameOf(choice.modelData)
            fillColor: choice.chosen ? Style.accent : Style.card
            textColor: choice.chosen ? Style.lightText : Style.text
            Accessible.name: choice.text
            Accessible.checked: choice.chosen
            onClicked: Language.code = choice.modelData
        }
    }
}
