pragma Singleton
import QtQuick
import Fabrykant

// The control the challenge line points at, by its core element name ("" when none): the
// control of that name draws a ring round itself.
QtObject {
    readonly property UiElement pointer: Ui.element("ekranyScript.wskazanie")
    readonly property string target: pointer.exists ? pointer.text : ""
}
