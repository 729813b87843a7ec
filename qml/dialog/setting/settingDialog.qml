import QtQuick
import Orvan

// The settings: the saved game, the music, the documents and help, the events the clock stops
// for, quitting. The game stands still while it is open.
Item {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.centerIn: parent
        width: 880
        height: column.implicitHeight + 2 * padding
        padding: 70

        Column {
            id: column
            width: parent.width
            spacing: 40

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 26
                Seal { characters: "设置"; size: 96; anchors.verticalCenter: parent.verticalCenter }
                TitleText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "设 置"
                    font.pixelSize: Theme.titleLarge
                    color: Theme.vermilionDeep
                }
            }
            GameText {
                width: parent.width
                text: "游戏已暂停，返回后继续"
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle { width: parent.width; height: 3; color: Theme.paperEdge }

            Grid {
                id: grid
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: 40
                rowSpacing: 36
                property int cell: (column.width - columnSpacing) / 2
                GameButton { objectName: "save"; text: "保存游戏"; width: grid.cell }
                GameButton { objectName: "load"; text: "读取存档"; width: grid.cell; kind: "ink" }
                GameButton { objectName: "sound"; text: "音乐:开"; width: grid.cell; kind: "paper" }
                GameButton { objectName: "help"; text: "游戏帮助"; width: grid.cell; kind: "paper" }
                GameButton { objectName: "yh"; text: "用户协议"; width: grid.cell; kind: "paper" }
                GameButton { objectName: "ys"; text: "隐私政策"; width: grid.cell; kind: "paper" }
            }

            // The events the clock stops for: choices of this device, kept beside the game speed.
            Rectangle { width: parent.width; height: 3; color: Theme.paperEdge }
            Column {
                width: parent.width
                spacing: 8
                GameText {
                    width: parent.width
                    text: "自动暂停"
                    color: Theme.vermilionDeep
                    font.family: Theme.titleFont
                    font.pixelSize: Theme.textLarge
                    horizontalAlignment: Text.AlignHCenter
                }
                GameToggle { objectName: "pauseOnHostileArmy"; width: parent.width }
                GameToggle { objectName: "pauseOnStarvation"; width: parent.width }
                GameToggle { objectName: "pauseOnFinishedWork"; width: parent.width }
            }

            Rectangle { width: parent.width; height: 3; color: Theme.paperEdge }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                GameButton { objectName: "exit"; text: "退出游戏"; width: grid.cell; kind: "paper" }
                GameButton { objectName: "back"; text: "返回游戏"; width: grid.cell }
            }
        }
    }
}
