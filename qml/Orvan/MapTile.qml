import QtQuick

// One tile of a TileGrid: a square tinted with its city's colour (its `tint`); the tile itself is
// the button. The screen's tile template gives it the grid's `tileSize`.
Item {
    id: tile
    property real size: 100
    property color tint: Theme.paperDeep
    signal clicked()

    width: size
    height: size

    Rectangle {
        objectName: "Image"
        anchors.fill: parent
        radius: 6
        color: tile.tint
        border.color: Theme.inkSoft
        border.width: 2
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
