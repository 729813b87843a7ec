import QtQuick

// One line of a list row: plain text on one line, cut with an ellipsis rather than wrapped, as
// light as a text can be since a long list makes several for every row. A cell that may hold a
// ten-digit number sets `fits`: its type gets smaller as its text grows, so the whole text stays
// within the cell (estimated from the characters, which costs far less than measuring).
Text {
    id: cell
    property bool fits: false
    property int size: Theme.textSize

    // The largest size at which the text fits the width: CJK characters a full em wide, the
    // others about six tenths.
    function fittedSize(): int {
        let ems = 0
        for (let i = 0; i < cell.text.length; ++i) ems += cell.text.charCodeAt(i) >= 0x2e80 ? 1.0 : 0.6
        if (ems === 0) return cell.size
        return Math.max(cell.minimumPixelSize, Math.min(cell.size, Math.floor(cell.width / ems)))
    }

    height: parent ? parent.height : Theme.rowHeight
    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: fits ? fittedSize() : size
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    minimumPixelSize: 22
}
