import QtQuick

// The 10 x 10 tiles of the map, in city id order, row by row from the top left. The screen makes
// the tiles in it, each `tileSize` wide (MapTile { size: grid.tileSize }).
Grid {
    id: grid
    readonly property int tilesPerSide: 10
    readonly property real tileSize: (width - (tilesPerSide - 1) * spacing) / tilesPerSide

    objectName: "listBox"
    columns: tilesPerSide
    rows: tilesPerSide
    spacing: 6
    height: width
}
