import QtQuick

// The title's motto, a couplet standing in one column, in a box of the canvas: drawn once when the
// game is built (tools/make_title.cpp) at the canvas's own scale, and shown on the title scene as
// that picture, which the motto's effect fades in and out.
Item {
    width: Theme.titleMottoWidth
    height: Theme.titleMottoHeight

    TitleText {
        width: font.pixelSize * 1.2
        text: "群雄逐鹿　一统九州"
        wrapMode: Text.WrapAnywhere
        lineHeight: 0.95
        font.pixelSize: 64
        color: Theme.vermilion
    }
}
