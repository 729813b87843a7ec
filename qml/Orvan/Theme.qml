pragma Singleton
import QtQuick

// The one look of the game: ink on rice paper with vermilion seals. Sizes are canvas units of the
// 1080 x 1920 portrait canvas, chosen to stay readable when a phone shows the canvas at a third.
QtObject {
    readonly property color ink: "#1e1a17"
    readonly property color inkSoft: "#4a413a"
    readonly property color inkFaint: "#8a7d70"
    readonly property color paper: "#f4ead5"
    readonly property color paperDeep: "#e8d8b6"
    readonly property color paperEdge: "#c9b189"
    readonly property color vermilion: "#b8322a"
    readonly property color vermilionDeep: "#8e231d"
    readonly property color gold: "#a8772a"
    readonly property color jade: "#3f6b5a"
    readonly property color shade: "#b0140f0c"
    readonly property color letterbox: "#0f0d0b"
    readonly property color chosen: "#808080"
    readonly property color unchosen: "#ffffff"

    readonly property string titleFont: "Orvan Serif"
    readonly property string textFont: "Orvan Sans"

    readonly property int titleHuge: 150
    readonly property int titleLarge: 76
    readonly property int titleSize: 58
    readonly property int textLarge: 48
    readonly property int textSize: 42
    readonly property int textSmall: 36

    readonly property int rowHeight: 110
    readonly property int buttonHeight: 120
    readonly property int radius: 14
    readonly property int margin: 48
    readonly property int border: 4

    // The boxes of the title's heading and motto (TitleHeading, TitleMotto), drawn into pictures
    // when the game is built.
    readonly property int titleHeadingWidth: 800
    readonly property int titleHeadingHeight: 350
    // The motto's box is its column of text's own (the build checks it): its effect lifts it by
    // its height.
    readonly property real titleMottoWidth: 76.8
    readonly property real titleMottoHeight: 703.2
}
