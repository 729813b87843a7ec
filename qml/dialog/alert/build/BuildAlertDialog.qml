pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The choice of a building for an empty plot: six tablets in the order of the building table,
// each with the building's name ("name", set by the dialog), what it is for, and its price and time
// ("price", set by the dialog from the quote its confirmation asks).
Item {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.centerIn: parent
        width: 940
        height: column.implicitHeight + 2 * padding
        padding: 64

        Column {
            id: column
            width: parent.width
            spacing: 40

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 26
                Seal { characters: "建造"; size: 96; anchors.verticalCenter: parent.verticalCenter }
                TitleText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "选择建筑"
                    font.pixelSize: Theme.titleLarge
                    color: Theme.vermilionDeep
                }
            }
            Rectangle { width: parent.width; height: 3; color: Theme.paperEdge }

            Grid {
                id: list
                objectName: "list"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: 36
                rowSpacing: 32
                readonly property int cell: (column.width - columnSpacing) / 2
                Repeater {
                    model: [
                        ["b1", "每时产出铜钱"], ["b2", "每时产出粮食"],
                        ["b3", "训练步兵"], ["b4", "训练骑兵"],
                        ["b5", "训练弓兵"], ["b6", "制造装备、砖与陷阱"]
                    ]
                    Item {
                        id: tile
                        required property var modelData
                        objectName: tile.modelData[0]
                        signal clicked()
                        width: list.cell
                        height: 236

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radius
                            color: tileArea.pressed ? Theme.paperEdge : Theme.paperDeep
                            border.color: Theme.inkSoft
                            border.width: 3
                        }
                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 40
                            spacing: 10
                            TitleText {
                                objectName: "name"
                                width: parent.width
                                font.pixelSize: Theme.titleSize
                            }
                            GameText {
                                width: parent.width
                                text: tile.modelData[1]
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.inkSoft
                                font.pixelSize: Theme.textSmall
                                wrapMode: Text.NoWrap
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 22
                            }
                            GameText {
                                objectName: "price"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.vermilionDeep
                                font.pixelSize: Theme.textSmall
                                wrapMode: Text.NoWrap
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 22
                            }
                        }
                        MouseArea {
                            id: tileArea
                            anchors.fill: parent
                            onClicked: tile.clicked()
                        }
                    }
                }
            }

            GameButton {
                objectName: "back"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "返回"
                kind: "paper"
                width: 360
            }
        }
    }
}
