import QtQuick

Text {
    color: Theme.ink
    font.family: Theme.titleFont
    font.pixelSize: Theme.titleSize
    font.weight: Font.Bold
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
