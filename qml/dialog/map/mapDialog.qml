pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The map: the 10 x 10 cities, larger than the phone's screen so that every name stays readable;
// the player drags it about, and it opens on the current city.
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"
    title: "地图"
    seal: "九州"

    // The tile size at which every text reads well on a phone; the whole map shrinks the tiles and
    // what they show alike.
    readonly property real readableTile: 220
    // The whole map is too small for the tiles' texts: it shows the owners by colour, with the
    // legend of the countries (set by the screen) beneath, and a tap names the city above it.
    property bool wholeMap: false
    property var legend: []
    property string picked
    onWholeMapChanged: picked = ""

    // A scouted city: a small ink tag in the tile's top corner with the age of its report, at the
    // tile's scale like the texts.
    component ScoutMark: Rectangle {
        id: mark
        required property real tileSize
        objectName: "scoutMark"
        visible: false
        x: 6 * tileSize / screen.readableTile
        y: 4 * tileSize / screen.readableTile
        width: tagRow.width + 16
        height: 40
        scale: tileSize / screen.readableTile
        transformOrigin: Item.TopLeft
        radius: 8
        color: Theme.ink
        opacity: 0.88
        Row {
            id: tagRow
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            TitleText {
                text: "探"
                font.pixelSize: 30
                color: Theme.gold
                anchors.verticalCenter: parent.verticalCenter
            }
            GameText {
                objectName: "age"
                font.pixelSize: 30
                color: Theme.paper
                wrapMode: Text.NoWrap
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // A city with an owner: its name, its owner and its level on the owner's colour.
    property Component mapItem: Component {
        MapTile {
            id: tile
            size: grid.tileSize
            onClicked: if (screen.wholeMap) screen.picked = cityName.text + " · " + owner.text + " · " + cityLevel.text
            Column {
                objectName: "Box"
                visible: !screen.wholeMap
                anchors.centerIn: parent
                // Down a little under the scouting mark, which takes the top edge.
                anchors.verticalCenterOffset: scoutMark.visible ? 21 * tile.size / screen.readableTile : 0
                width: screen.readableTile - 24
                scale: tile.size / screen.readableTile
                spacing: scoutMark.visible ? 1 : 6
                TitleText {
                    id: cityName
                    objectName: "name"
                    width: parent.width
                    height: 62
                    font.pixelSize: 46
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 26
                }
                GameText {
                    id: owner
                    objectName: "ascription"
                    width: parent.width
                    font.pixelSize: Theme.textSmall
                    color: Theme.inkSoft
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                }
                GameText {
                    id: cityLevel
                    objectName: "level"
                    width: parent.width
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.Bold
                    color: Theme.vermilionDeep
                    wrapMode: Text.NoWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            ScoutMark { id: scoutMark; tileSize: tile.size }
            // The current city: a vermilion frame and seal.
            Item {
                objectName: "select"
                anchors.fill: parent
                visible: false
                onVisibleChanged: if (visible) view.marked = tile
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "transparent"
                    border.color: Theme.vermilion
                    border.width: 10
                }
                Seal {
                    characters: "当前"
                    size: 54 * tile.size / screen.readableTile
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 4
                }
            }
        }
    }
    // A city of nobody: the paper shows through.
    property Component mapItemEmpty: Component {
        MapTile {
            id: emptyTile
            size: grid.tileSize
            tint: "#66e8d8b6"
            ScoutMark { tileSize: emptyTile.size }
        }
    }

    GameText {
        id: hint
        objectName: "hint"
        width: parent.width
        text: !screen.wholeMap ? "拖动地图或点“全图”看全部城池，点城池选择操作"
              : screen.picked.length > 0 ? screen.picked : "全图以颜色示归属，点城池可见其名"
        font.pixelSize: Theme.textSmall
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        id: frame
        anchors.top: hint.bottom
        anchors.topMargin: 24
        anchors.bottom: parent.bottom
        width: parent.width
        color: Theme.paperDeep
        border.color: Theme.paperEdge
        border.width: 3
        radius: Theme.radius

        Flickable {
            id: view
            // The tile of the current city, where the map opens.
            property Item marked: null
            function centreOnMarked() {
                if (!marked) return
                contentX = Math.max(0, Math.min(contentWidth - width, marked.x + marked.width / 2 - width / 2))
                contentY = Math.max(0, Math.min(contentHeight - height, marked.y + marked.height / 2 - height / 2))
            }

            anchors.fill: parent
            anchors.margins: 10
            clip: true
            contentWidth: grid.width
            contentHeight: grid.height
            boundsBehavior: Flickable.StopAtBounds
            onMarkedChanged: centreOnMarked()

            TileGrid {
                id: grid
                width: screen.wholeMap ? view.width : 10 * screen.readableTile + 9 * spacing
                spacing: 8
                onPositioningComplete: view.centreOnMarked()
            }
        }

        // The countries by colour, under the whole map.
        Flow {
            objectName: "legend"
            visible: screen.wholeMap
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            spacing: 22
            Repeater {
                model: screen.legend
                Row {
                    id: entry
                    required property var modelData
                    spacing: 10
                    Rectangle {
                        width: 44
                        height: 44
                        radius: 6
                        color: entry.modelData.colour
                        border.color: Theme.inkSoft
                        border.width: 2
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    GameText {
                        text: entry.modelData.name
                        font.pixelSize: Theme.textSmall
                        wrapMode: Text.NoWrap
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }

    actions: [
        GameButton { objectName: "attrBtn"; text: "出征列表"; kind: "ink"; width: 300; height: Theme.buttonHeight },
        GameButton {
            objectName: "zoom"
            text: screen.wholeMap ? "放大" : "全图"
            kind: "paper"
            width: 240
            height: Theme.buttonHeight
            onClicked: screen.wholeMap = !screen.wholeMap
        }
    ]
}
