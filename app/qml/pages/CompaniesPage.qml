import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Fabrykant

// The companies screen: the rival companies the core lists.
Item {
    id: root

    readonly property UiElement panel: Ui.element("ekranyScript.compPan")
    readonly property UiElement list: Ui.element("companysScript.lista")

    // Until the core has this screen's panel, the app's own tab choice shows it.
    property bool shownLocally: false

    visible: root.panel.exists ? root.panel.visible : root.shownLocally

    // Opaque: a screen shown over another (the core leaves some panels up) hides it.
    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8

        Label {
            text: "FIRMY"
            font.pixelSize: 16
            font.bold: true
            color: Style.primary
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.list.rows
            delegate: RowLayout {
                id: company

                required property UiElement row

                width: ListView.view.width
                height: Style.touch

                Label { Layout.fillWidth: true; text: company.row.childAt(0).text; elide: Text.ElideRight }
                Label { text: company.row.childAt(1).text; font.family: Style.moneyFamily }
            }
        }
    }
}
