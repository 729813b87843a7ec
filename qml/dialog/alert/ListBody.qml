import QtQuick
import Orvan

// The frame of the pick lists: the panel "list", 88 units of title on top, the rows of
// "Scroll View/Viewport/Content" below it (110 units a row) and `footer` units left free at the
// bottom. Its height is set by the dialog kit from the number of entries (the rows plus 120, or
// plus 230 with a back button) and the title's `titleRoom`, so the title and the last row keep
// clear of the frame. A title of several lines (a building and its time left) gets a line's room
// more for each, at full size. A list without rows says so.
Item {
    id: body
    // The element the back key presses, as the dialog's own way back.
    property string backButton
    property int footer: 32
    // The units a title of more than one line needs beyond the one line's.
    readonly property int titleRoom: (title.text.split("\n").length - 1) * body.titleLineHeight
    readonly property int titleLineHeight: 64
    default property alias extras: panel.content

    DialogShade {}

    Panel {
        id: panel
        objectName: "list"
        anchors.centerIn: parent
        width: 900
        height: 450
        padding: 0

        TitleText {
            id: title
            objectName: "Text"
            x: 70
            y: 22
            width: parent.width - 140
            height: 64 + body.titleRoom
            font.pixelSize: Theme.textLarge
            color: Theme.vermilionDeep
            fontSizeMode: Text.Fit
            minimumPixelSize: 26
            wrapMode: Text.Wrap
        }
        ScrollBox {
            id: rows
            x: 64
            y: 88 + body.titleRoom
            width: parent.width - 110
            height: parent.height - y - body.footer
        }
        GameText {
            objectName: "empty"
            y: 84 + body.titleRoom
            width: parent.width
            height: 36
            visible: rows.column.children.length === 0
            text: "暂无"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 32
            color: Theme.inkSoft
        }
    }
}
