pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The city list: one card per city of the player's country, its menu behind "操作".
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"
    title: "城池"
    seal: "城池"

    // One city: its name and level above, its gold, food, generals and soldiers below.
    property Component tempItem: Component {
        Item {
            id: card
            width: parent ? parent.width : 900
            height: 236

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                radius: Theme.radius
                color: Theme.paperDeep
                border.color: Theme.paperEdge
                border.width: 3
            }
            Rectangle {
                x: 24; y: 34
                width: 10; height: 64
                radius: 3
                color: Theme.vermilion
            }
            TitleText {
                objectName: "name"
                x: 52; y: 26
                width: 330; height: 80
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.titleSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 30
            }
            Row {
                x: 390; y: 26
                height: 80
                spacing: 10
                GameText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "等级"
                    font.pixelSize: Theme.textSmall
                    color: Theme.inkSoft
                }
                TitleText {
                    objectName: "level"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Theme.textLarge
                    color: Theme.vermilionDeep
                }
            }
            GameButton {
                objectName: "more"
                anchors.right: parent.right
                anchors.rightMargin: 24
                y: 24
                width: 220; height: 92
                text: "操作"
                fontSize: Theme.textSize
            }
            Row {
                id: tallies
                x: 24; y: 126
                width: parent.width - 48
                spacing: 12
                Repeater {
                    model: [["golds", "铜钱"], ["foods", "粮食"], ["general", "武将"], ["soldier", "士兵"]]
                    Item {
                        id: tally
                        required property var modelData
                        width: (tallies.width - 3 * tallies.spacing) / 4
                        height: 92
                        GameText {
                            id: caption
                            width: parent.width
                            text: tally.modelData[1]
                            font.pixelSize: 30
                            color: Theme.inkFaint
                            horizontalAlignment: Text.AlignHCenter
                        }
                        GameText {
                            objectName: tally.modelData[0]
                            anchors.top: caption.bottom
                            width: parent.width
                            height: 50
                            font.pixelSize: Theme.textSize
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 22
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }

    RowList {
        anchors.fill: parent
        contentName: "listBox"
        spacing: 4
    }
}
