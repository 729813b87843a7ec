pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The defence screen: the city's wall and its traps, each with its level, its fill and its menu.
ScreenFrame {
    // What the back key presses.
    readonly property string backButton: "back"
    title: "城池防御"
    seal: "城防"

    Column {
        id: cards
        width: parent.width
        spacing: 44

        Repeater {
            model: [
                { work: "wall", name: "城墙", mark: "墙", note: "以城墙砖加固城墙，升级可多容砖" },
                { work: "trap", name: "陷阱", mark: "阱", note: "布设陷阱御敌，升级可多设陷阱" }
            ]
            Rectangle {
                id: card
                required property var modelData
                width: cards.width
                height: 520
                radius: Theme.radius
                color: Theme.paperDeep
                border.color: Theme.gold
                border.width: 4

                Seal {
                    x: 44
                    y: 48
                    characters: card.modelData.mark
                    size: 150
                    rotation: 0
                }
                Column {
                    x: 240
                    y: 44
                    width: parent.width - 284
                    spacing: 10
                    Row {
                        width: parent.width
                        spacing: 24
                        TitleText {
                            text: card.modelData.name
                            height: 90
                            font.pixelSize: Theme.titleLarge
                            color: Theme.vermilionDeep
                        }
                        TitleText {
                            objectName: card.modelData.work + "Level"
                            width: parent.width - 200
                            height: 90
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: Theme.titleSize
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 26
                        }
                    }
                    GameText {
                        objectName: card.modelData.work + "Hp"
                        width: parent.width
                        font.pixelSize: Theme.textLarge
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 24
                    }
                    // The next level's price and time, from the quote its confirmation asks.
                    GameText {
                        objectName: card.modelData.work + "Price"
                        width: parent.width
                        color: Theme.vermilionDeep
                        font.pixelSize: Theme.textSize
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 22
                    }
                }
                GameText {
                    x: 44
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 44
                    width: parent.width - 340 - 3 * 44
                    text: card.modelData.note
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textSmall
                }
                GameButton {
                    objectName: card.modelData.work + "More"
                    anchors.right: parent.right
                    anchors.rightMargin: 44
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 44
                    width: 340
                    text: "升级 · 添加"
                }
            }
        }

        GameText {
            width: parent.width
            text: "城墙砖与陷阱由工部制造，存于仓库。"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }
    }
}
