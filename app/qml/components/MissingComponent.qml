import QtQuick
import QtQuick.Controls
import Fabrykant

// Why a build button is disabled: the next step's component is not ready, and where a ready one
// comes from. A secondary material is a market good processed (the good in the market's stock
// is not yet it); a product is built first. Empty while the button can build.
Label {
    id: root

    required property UiElement button
    readonly property UiElement missing: root.button.child("brakujeT")

    objectName: "missingComponent"
    visible: root.missing.text !== ""
    // The core's message: the unit missing and where a ready one comes from.
    text: root.missing.text
    wrapMode: Text.Wrap
    font.pixelSize: Style.small
    font.bold: true
    color: Style.negative
}
