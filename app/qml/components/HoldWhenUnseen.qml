import QtQuick
import Fabrykant

// Holds back the change signals of the elements under prefixes while target is hidden or
// scrolled out of viewport, so what it shows is neither laid out nor drawn; they catch up as it
// comes into view, before its first frame there.
QtObject {
    id: root

    required property Item target
    // The scrolling area target sits in, if any.
    property Flickable viewport: null
    property var prefixes: []

    readonly property bool seen: {
        if (!root.target || !root.target.visible)
            return false
        const v = root.viewport
        if (!v)
            return true
        // Read so that scrolling, resizing and layout changes evaluate this again.
        void (v.contentY + v.height + v.contentHeight + root.target.y + root.target.height)
        const top = root.target.mapToItem(v, 0, 0).y
        return top < v.height && top + root.target.height > 0
    }

    function follow() {
        for (const p of root.prefixes)
            Ui.hold(p, !root.seen, root)
    }

    onSeenChanged: root.follow()
    Component.onCompleted: root.follow()
}
