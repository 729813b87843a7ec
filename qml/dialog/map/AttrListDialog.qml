import QtQuick
import Orvan

// The player's expeditions under way, one card each, the recall behind "操作".
ScreenFrame {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    title: "出征列表"
    seal: "行军"
    sheetName: "Box"

    // The headings of the rows' columns (dialog/map/attrList_item).
    Item {
        id: columns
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
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 12
        emptyText: "暂无出征的队伍"
    }
}
