import QtQuick
import Fabrykant

// The automation options panel over the screens while the core shows it, drawn from the
// elements the core puts in it.
Sheet {
    id: options

    readonly property UiElement panel: Ui.element("upgradePanelScript.upgOptions")

    visible: options.panel.exists && options.panel.visible
    title: "OPCJE AUTOMATYKI"

    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: content.implicitHeight

        GenericGroup {
            id: content

            width: parent.width
            element: options.panel
        }
    }
}
