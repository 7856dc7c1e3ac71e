import QtQuick
import QtQuick.Controls
import Fabrykant

// Why a build button is disabled: the next step's component is not ready, and where a ready one
// comes from. A secondary material is a market good processed (the good in the market's stock
// is not yet it); a product is built first. Empty while the button can build.
Label {
    id: root

    required property UiElement button
    readonly property string missing: root.button.child("brakujeT").text
    readonly property bool fromMarket: root.button.child("zrodloT").text === "rynek"

    objectName: "missingComponent"
    visible: root.missing !== ""
    text: root.fromMarket ? qsTr("Brak gotowego: %1. Na RYNKU kup surowiec i PRZETWÓRZ go.").arg(root.missing)
                          : qsTr("Brak gotowego: %1. Najpierw go zbuduj.").arg(root.missing)
    wrapMode: Text.Wrap
    font.pixelSize: Style.small
    font.bold: true
    color: Style.negative
}
