import QtQuick
import Orvan

// One soldier the city can train: its strengths, the equipment it is trained from, what each
// soldier costs and takes with the stock there is ("price"), and "more" to choose how many.
Rectangle {
    id: item
    width: parent ? parent.width : 880
    height: 226
    radius: Theme.radius
    color: Theme.paperDeep
    border.color: Theme.paperEdge
    border.width: 2

    readonly property int textLeft: 36
    readonly property int textWidth: width - textLeft - 240

    RowCell {
        objectName: "name"
        x: item.textLeft
        y: 18
        width: 240
        height: 64
        horizontalAlignment: Text.AlignLeft
        color: Theme.vermilionDeep
        font.family: Theme.titleFont
        size: Theme.textLarge
        font.weight: Font.Bold
    }
    RowCell {
        x: item.textLeft + 250
        y: 18
        width: 80
        height: 64
        text: "消耗"
        color: Theme.inkSoft
        size: Theme.textSmall
    }
    RowCell {
        objectName: "need"
        x: item.textLeft + 330
        y: 18
        width: item.textWidth - 330
        height: 64
        size: Theme.textSmall
        horizontalAlignment: Text.AlignLeft
        color: Theme.jade
    }
    Row {
        x: item.textLeft
        y: 92
        height: 60
        spacing: 8
        RowCell { width: 80; text: "生命"; color: Theme.inkFaint; size: Theme.textSmall }
        RowCell { objectName: "hp"; width: 130; horizontalAlignment: Text.AlignLeft; font.weight: Font.Bold }
        RowCell { width: 80; text: "攻击"; color: Theme.inkFaint; size: Theme.textSmall }
        RowCell { objectName: "attr"; width: 130; horizontalAlignment: Text.AlignLeft; font.weight: Font.Bold }
        RowCell { width: 80; text: "防御"; color: Theme.inkFaint; size: Theme.textSmall }
        RowCell { objectName: "def"; width: 130; horizontalAlignment: Text.AlignLeft; font.weight: Font.Bold }
    }
    RowCell {
        objectName: "price"
        x: item.textLeft
        y: 152
        width: item.textWidth
        height: 56
        size: Theme.textSmall
        horizontalAlignment: Text.AlignLeft
        color: Theme.vermilionDeep
    }
    RowButton {
        objectName: "more"
        anchors.right: parent.right
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 110
        text: "招募"
    }
}
