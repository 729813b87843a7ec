import QtQuick
import Orvan

// What the city's workshop can make, five products a level, each for gold.
Item {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.centerIn: parent
        width: 980
        height: 1560
        padding: 44

        TitleText {
            id: title
            width: parent.width
            height: 90
            text: "工部产品"
            font.pixelSize: Theme.titleSize
            color: Theme.vermilionDeep
        }
        GameText {
            id: hint
            anchors.top: title.bottom
            width: parent.width
            height: 50
            text: "每件产品耗铜钱10,生产10小时"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }
        ScrollBox {
            id: rows
            anchors.top: hint.bottom
            anchors.topMargin: 16
            anchors.bottom: back.top
            anchors.bottomMargin: 24
            width: parent.width
            spacing: 0
        }
        GameText {
            anchors.centerIn: rows
            visible: rows.column.children.length === 0
            width: parent.width
            text: "建造工部后可生产装备、陷阱与砖"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkFaint
            font.pixelSize: Theme.textSmall
        }
        GameButton {
            id: back
            objectName: "back"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            text: "返回"
            kind: "paper"
        }
    }
}
