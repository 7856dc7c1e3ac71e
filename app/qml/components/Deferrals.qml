pragma Singleton
import QtQuick

// How many parts of the screens are still to be made (Deferred): none once the background has
// made them all.
QtObject {
    property int waiting: 0
}
