pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The warehouse screen: the goods stored in the city, and the way into its workshop.
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"
    title: "仓廪府库"
    seal: "仓库"

    // The columns of a goods row and of their heading, in canvas units (a ten-digit stock fits its
    // column); the last holds "more".
    readonly property var goodsColumns: [290, 220, 150, 90, 160]

    // One kind of goods: its name, stock, price and whether it is for sale, and its menu.
    property Component tempItem: Component {
        Item {
            width: parent ? parent.width : 900
            height: 120
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                radius: Theme.radius
                color: Theme.paperDeep
                border.color: Theme.paperEdge
                border.width: 2
            }
            Row {
                anchors.fill: parent
                RowCell { objectName: "name"; width: screen.goodsColumns[0]; size: 38; color: Theme.vermilionDeep; font.family: Theme.titleFont; font.weight: Font.Bold }
                RowCell { objectName: "count"; width: screen.goodsColumns[1]; size: 38; color: Theme.jade; font.weight: Font.Bold }
                RowCell { objectName: "price"; width: screen.goodsColumns[2]; fits: true }
                RowCell { objectName: "isSale"; width: screen.goodsColumns[3]; color: Theme.inkSoft }
                Item {
                    width: screen.goodsColumns[4]
                    height: parent.height
                    RowButton {
                        objectName: "more"
                        anchors.centerIn: parent
                        width: parent.width - 12
                        height: 92
                        text: "操作"
                        kind: "paper"
                    }
                }
            }
        }
    }

    TitleText {
        id: goodsTitle
        width: parent.width
        height: 66
        text: "库存货物"
        font.pixelSize: Theme.textLarge
        color: Theme.vermilionDeep
    }
    Row {
        id: heading
        anchors.top: goodsTitle.bottom
        height: 56
        Repeater {
            model: ["名称", "数量", "价格", "出售", ""]
            RowCell {
                required property string modelData
                required property int index
                width: screen.goodsColumns[index]
                height: 56
                text: modelData
                color: Theme.inkFaint
                size: Theme.textSmall
            }
        }
    }
    RowList {
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentName: "listBox"
        spacing: 0
        emptyText: "仓库空空如也"
    }

    actions: GameButton {
        objectName: "createProp"
        width: 420
        height: Theme.buttonHeight
        text: "工部生产"
    }
}
