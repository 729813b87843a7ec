import QtQuick
import Orvan

// The player's expeditions under way, one card each, the recall behind "操作".
Item {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.fill: parent
        anchors.margins: 30
        anchors.topMargin: 60
        anchors.bottomMargin: 60
        padding: 56

        Row {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 26
            Seal { characters: "行军"; size: 96; anchors.verticalCenter: parent.verticalCenter }
            TitleText {
                anchors.verticalCenter: parent.verticalCenter
                text: "出征列表"
                font.pixelSize: Theme.titleLarge
                color: Theme.vermilionDeep
            }
        }

        // The headings of the rows' columns (dialog/map/attrList_item).
        Item {
            id: columns
            anchors.top: heading.bottom
            anchors.topMargin: 30
            width: parent.width
            height: 50
            Repeater {
                model: [["出发", 20, 190], ["目标", 214, 190], ["类型", 408, 100], ["剩余时间", 512, 200]]
                GameText {
                    required property var modelData
                    x: modelData[1]
                    width: modelData[2]
                    text: modelData[0]
                    font.pixelSize: Theme.textSmall
                    color: Theme.inkFaint
                    horizontalAlignment: modelData[1] < 400 ? Text.AlignLeft : Text.AlignHCenter
                }
            }
        }

        RowList {
            anchors.top: columns.bottom
            anchors.topMargin: 12
            anchors.bottom: back.top
            anchors.bottomMargin: 30
            width: parent.width
            spacing: 12
            emptyText: "暂无出征的队伍"
        }

        GameButton {
            id: back
            objectName: "back"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            text: "返回"
            kind: "paper"
        }
    }
}
