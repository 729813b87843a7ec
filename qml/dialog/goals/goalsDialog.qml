pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The first goals, every one with what it is for and whether it is done; the game waits while it is
// open. "close" puts the goals away for the rest of the game.
Item {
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

    DialogShade {}

    Panel {
        id: panel
        anchors.centerIn: parent
        width: 960
        height: Math.min(column.implicitHeight + 2 * padding, dialog.height - 80)
        padding: 56

        Column {
            id: column
            width: parent.width
            spacing: 28
            readonly property real listHeight: list.column.implicitHeight
            readonly property real othersHeight: headingRow.height + rule.height + note.height + buttonRow.height
                                                 + 4 * spacing

            Row {
                id: headingRow
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 26
                Seal { characters: "目标"; size: 96; anchors.verticalCenter: parent.verticalCenter }
                TitleText {
                    objectName: "heading"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "初来乍到"
                    font.pixelSize: Theme.titleLarge
                    color: Theme.vermilionDeep
                }
            }
            Rectangle { id: rule; width: parent.width; height: 3; color: Theme.paperEdge }
            // The goals scroll where the window is too short for them all; the heading, the note
            // and the buttons stay in view.
            ScrollBox {
                id: list
                width: parent.width
                height: Math.min(column.listHeight, dialog.height - 80 - 2 * panel.padding - column.othersHeight)
                contentName: "listBox"
                spacing: 16
            }
            GameText {
                id: note
                width: parent.width
                text: "目标只为指路，达成并无奖赏；游戏在此期间暂停。"
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
            Row {
                id: buttonRow
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 36
                GameButton { objectName: "close"; text: "不再显示目标"; kind: "paper"; width: 420 }
                GameButton { objectName: "back"; text: "返回"; width: 360 }
            }
        }
    }
}
