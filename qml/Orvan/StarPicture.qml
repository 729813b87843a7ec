import QtQuick

// A general's grade: `picture` stars of gold edged in vermilion, in a row from the left, each as
// high as the picture, five of them narrowed to the picture's width; any count outside 1 to 5
// draws none. A screen shows one picture in another
// element by handing on its `picture`. Drawn as text, so that a scrolling list clips it like
// everything else in its rows.
Text {
    property int picture: 0
    readonly property int count: picture >= 1 && picture <= 5 ? picture : 0

    height: 48
    width: 5 * height
    text: "★".repeat(count)
    color: Theme.gold
    style: Text.Outline
    styleColor: Theme.vermilionDeep
    font.family: Theme.textFont
    font.pixelSize: height * 1.05
    font.letterSpacing: height * 0.02
    // The glyphs run wider than their height: five would overrun a row's edge.
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 12
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
