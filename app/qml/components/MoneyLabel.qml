import QtQuick
import Fabrykant

// An amount from the core: right-aligned, in fixed-width digits, red while the core marks it
// negative.
ElementLabel {
    readonly property bool negative: el.mark === UiElement.Negative

    horizontalAlignment: Text.AlignRight
    font.family: Style.moneyFamily
    color: negative ? Style.negative : Style.text
}
