pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The first goals, every one with what it is for and whether it is done; the game waits while it is
// open. "close" puts the goals away for the rest of the game.
ScreenFrame {
    id: dialog
    // What the back key presses.
    readonly property string backButton: "back"

    // One goal: its place, title, why and mark ("已完成" / "未完成"); "done" is set by the screen.
    property Component goalItem: Component {
        Rectangle {
            id: goal
            property bool done: false
            width: parent ? parent.width : 0
            height: goalColumn.implicitHeight + 36
            radius: Theme.radius
            color: goal.done ? Theme.paperDeep : Theme.paper
            border.color: goal.done ? Theme.jade : Theme.paperEdge
            border.width: 3
            Column {
                id: goalColumn
                x: 30
                y: 18
                width: parent.width - 60
                spacing: 6
                Item {
                    width: parent.width
                    height: goalTitle.implicitHeight
                    TitleText {
                        id: goalTitle
                        objectName: "title"
                        width: parent.width - goalMark.implicitWidth - 20
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: Theme.textLarge
                        color: goal.done ? Theme.jade : Theme.ink
                        elide: Text.ElideRight
                    }
                    GameText {
                        id: goalMark
                        objectName: "mark"
                        anchors.right: parent.right
                        anchors.verticalCenter: goalTitle.verticalCenter
                        font.pixelSize: Theme.textSmall
                        font.weight: Font.Bold
                        color: goal.done ? Theme.jade : Theme.vermilion
                        wrapMode: Text.NoWrap
                    }
                }
                GameText {
                    objectName: "why"
                    width: parent.width
                    font.pixelSize: Theme.textSmall
                    color: Theme.inkSoft
                }
            }
        }
    }

    title: "初来乍到"
    titleName: "heading"
    seal: "目标"

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 28
            Column {
                objectName: "listBox"
                width: parent.width
                spacing: 16
            }
            GameText {
                width: parent.width
                text: "目标只为指路，达成并无奖赏；游戏在此期间暂停。"
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
        }
    }

    actions: GameButton { objectName: "close"; text: "不再显示目标"; kind: "paper"; width: 420; height: Theme.buttonHeight }
}
