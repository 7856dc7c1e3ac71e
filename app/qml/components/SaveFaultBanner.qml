import QtQuick
import QtQuick.Controls
import Fabrykant

// Shown above the tabs while the game cannot write its saves (a full disk, a read-only folder):
// the game plays on and tries again with every step, and the strip goes once a save succeeds.
Rectangle {
    id: root

    readonly property UiElement fault: Ui.element("startPanelScript.bladZapisuT")

    objectName: "saveFault"
    visible: root.fault.visible
    implicitHeight: root.visible ? message.implicitHeight + 16 : 0
    color: Style.negative
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    Label {
        id: message

        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Nie można zapisać gry: brak miejsca lub folder tylko do odczytu. Gra toczy się dalej i ponawia zapis.")
        color: Style.lightText
        font.bold: true
        font.pixelSize: Style.small
    }
}
