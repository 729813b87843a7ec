import QtQuick

// A scrolling list of rows: "Scroll View/Viewport/Content" (or the name given as `contentName`),
// the column the screens rebuild their rows in, each row as wide as the list; a line of its own
// shows while the list is empty.
Item {
    id: list
    property alias contentName: box.contentName
    property alias spacing: box.spacing
    property alias emptyText: empty.text
    readonly property int rowCount: box.column.children.length

    ScrollBox {
        id: box
        anchors.fill: parent
        spacing: 12
    }
    GameText {
        id: empty
        objectName: "empty"
        anchors.centerIn: parent
        visible: list.rowCount === 0 && text.length > 0
        color: Theme.inkFaint
        font.pixelSize: Theme.textSmall
    }
}
