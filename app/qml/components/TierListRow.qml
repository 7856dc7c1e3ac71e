import QtQuick
import Fabrykant

// One entry of the tier list: the plain or the opened form of the row at its position; a row
// the core hides (the plain row of an opened product) takes no room.
Item {
    id: entry

    required property UiElement row
    required property int index
    readonly property bool expanded: entry.row.exists && entry.row.has("buildB")
    readonly property string view: entry.expanded ? "TierRowExpanded.qml" : "TierRow.qml"

    // The row has just opened (and has its height): the list brings it into view and reports
    // where it now stands.
    function bringIntoView() {
        const view = entry.ListView.view
        if (!view)
            return
        view.positionViewAtIndex(entry.index, ListView.Contain)
        Ui.element("ProductionTiersScriptDwa.lista").slide(view.contentY)
    }

    function load() {
        loader.setSource(Qt.resolvedUrl(entry.view), { row: entry.row })
        if (entry.expanded)
            bringIntoViewLater.restart()
    }

    visible: entry.row.visible
    implicitHeight: entry.row.visible ? loader.implicitHeight : 0
    onViewChanged: entry.load()
    Component.onCompleted: entry.load()

    // Once the opened row has its height (a zero timer runs after this event).
    Timer {
        id: bringIntoViewLater

        interval: 0
        onTriggered: entry.bringIntoView()
    }

    Loader {
        id: loader

        width: parent.width
    }
}
