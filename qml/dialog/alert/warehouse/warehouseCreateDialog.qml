import QtQuick
import Orvan

// The workshop's production queue: the orders in the order they are made, and the way to the
// list of products.
Item {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.centerIn: parent
        width: 980
        height: 1400
        padding: 44

        TitleText {
            id: title
            width: parent.width
            height: 90
            text: "生产队列"
            font.pixelSize: Theme.titleSize
            color: Theme.vermilionDeep
        }
        Row {
            id: heading
            anchors.top: title.bottom
            height: 52
            Repeater {
                model: [["产品", 300], ["数量", 170], ["剩余时间", 220]]
                GameText {
                    required property var modelData
                    width: modelData[1]
                    height: 52
                    text: modelData[0]
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.inkFaint
                    font.pixelSize: Theme.textSmall
                }
            }
        }
        ScrollBox {
            id: rows
            anchors.top: heading.bottom
            anchors.topMargin: 8
            anchors.bottom: buttons.top
            anchors.bottomMargin: 24
            width: parent.width
            spacing: 0
        }
        GameText {
            anchors.centerIn: rows
            visible: rows.column.children.length === 0
            text: "工部闲置,暂无生产"
            color: Theme.inkFaint
            font.pixelSize: Theme.textSmall
        }
        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 60
            GameButton { objectName: "back"; text: "返回"; kind: "paper"; width: 340 }
            GameButton { objectName: "build"; text: "生产"; width: 340 }
        }
    }
}
