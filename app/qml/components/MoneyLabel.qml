import QtQuick
import Fabrykant

// An amount from the core: right-aligned, in fixed-width digits, red while negative.
ElementLabel {
    readonly property bool negative: text.startsWith("-") || text.startsWith("\u2212")

    horizontalAlignment: Text.AlignRight
    font.family: Style.moneyFamily
    color: negative ? Style.negative : Style.text
}
