import QtQuick
import Orvan

// The politics panel: what the ranking's relations mean.
Item {
    // What the back key presses.
    readonly property string backButton: "btn"
    DialogShade {}

    Panel {
        anchors.centerIn: parent
        width: 900
        height: column.implicitHeight + 2 * padding
        padding: 70

        Column {
            id: column
            width: parent.width
            spacing: 36

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 26
                Seal { characters: "外交"; size: 96; anchors.verticalCenter: parent.verticalCenter }
                TitleText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "外 交"
                    font.pixelSize: Theme.titleLarge
                    color: Theme.vermilionDeep
                }
            }
            Rectangle { width: parent.width; height: 3; color: Theme.paperEdge }
            GameText {
                width: parent.width
                text: "敌对：你曾出兵攻打过它的城池。从此它的每座城池每天都可能向你的任意一座城池反击，至死方休。"
            }
            GameText {
                width: parent.width
                text: "中立：你还未向它出兵。它仍会吞并无主之地，也会攻打与它相邻的城池，你的也不例外。"
            }
            GameText {
                width: parent.width
                text: "城池数为各国现有的城池；失去全部城池的国家以 0 城留在榜上。"
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
            GameButton {
                objectName: "btn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                text: "知道了"
            }
        }
    }
}
