pragma Singleton
import QtQuick
import Fabrykant

// The look shared by every screen: one light theme with an industrial accent. Every text size
// and colour of the screens comes from here; no text is smaller than `caption`, and every text
// colour keeps at least 4.5:1 against the surface it is meant for.
QtObject {
    readonly property string family: "DejaVu Sans"
    // DejaVu Sans draws every digit at the same width, so money in it does not jitter.
    readonly property string moneyFamily: "DejaVu Sans"
    readonly property color accent: "#C84200"
    // The accent as text on white and on the light fills.
    readonly property color accentText: "#B03A00"
    readonly property color primary: "#37474F"
    readonly property color primaryLight: "#546E7A"
    readonly property color background: "#F5F5F2"
    readonly property color card: "#FFFFFF"
    readonly property color stripe: "#FAFAF8"
    readonly property color pressed: "#FFF3E0"
    readonly property color line: "#D7D7D2"
    readonly property color text: "#212121"
    readonly property color muted: "#616161"
    readonly property color lightText: "#FFFFFF"
    // Secondary text on the dark top bar.
    readonly property color lightMuted: "#CFD8DC"
    readonly property color negative: "#C62828"
    // A negative balance on the dark top bar.
    readonly property color negativeOnDark: "#FF8A80"
    readonly property color positive: "#256D29"
    readonly property color receivable: "#256D29"
    readonly property color payable: "#C62828"
    readonly property color selected: "#FFE0B2"
    readonly property color amber: "#F9A825"
    readonly property color disabledFill: "#E0E0E0"
    readonly property color scrim: "#99000000"
    readonly property color startScrim: "#F0263238"
    readonly property color chartBack: "#FAFAF8"
    readonly property int touch: 48
    // The bars reach the screen's edges; their contents keep this far from them (rounded
    // corners, a notch).
    readonly property int safeMargin: 6
    readonly property int gap: 8
    // Text sizes, in dp of the 360 dp design: the smallest is the legible floor. The player's
    // text size (the settings) scales them all.
    readonly property real textScale: Settings.textScale
    readonly property int caption: Math.round(12 * textScale)
    readonly property int small: Math.round(12 * textScale)
    readonly property int body: Math.round(14 * textScale)
    readonly property int title: Math.round(16 * textScale)
    readonly property int large: Math.round(22 * textScale)
    readonly property int huge: Math.round(34 * textScale)
    // The player asked for less movement: decorative animations take no time.
    readonly property bool reducedMotion: Settings.reducedMotion
    function motion(ms: int): int {
        return reducedMotion ? 0 : ms
    }
    // The market table's name, price, change and stock columns, shared by its header and rows;
    // the average price takes the rest of the row.
    readonly property list<int> marketColumns: [76, 70, 56, 46]

    // A fill the core colours (the session's phase), deep enough for white text on it.
    function deepen(fill: color): color {
        return Qt.darker(fill, 1.5)
    }
}
