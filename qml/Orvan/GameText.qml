import QtQuick

// Body text. Plain by default: the game's texts use angle brackets ("<金矿>") as ordinary characters.
Text {
    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: Theme.textSize
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    lineHeight: 1.15
}
