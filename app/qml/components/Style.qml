pragma Singleton
import QtQuick

// The look shared by every screen: one light theme with an industrial accent.
QtObject {
    readonly property string family: "DejaVu Sans"
    // DejaVu Sans draws every digit at the same width, so money in it does not jitter.
    readonly property string moneyFamily: "DejaVu Sans"
    readonly property color accent: "#E65100"
    readonly property color primary: "#37474F"
    readonly property color primaryLight: "#546E7A"
    readonly property color background: "#F5F5F2"
    readonly property color card: "#FFFFFF"
    readonly property color line: "#D7D7D2"
    readonly property color text: "#212121"
    readonly property color muted: "#757575"
    readonly property color lightText: "#FFFFFF"
    readonly property color negative: "#C62828"
    readonly property color positive: "#2E7D32"
    readonly property color receivable: "#2E7D32"
    readonly property color payable: "#C62828"
    readonly property color selected: "#FFE0B2"
    readonly property color amber: "#F9A825"
    readonly property int touch: 48
    readonly property int gap: 8
    readonly property int small: 11
    readonly property int body: 14
    readonly property int large: 22
}
