import QtQuick
import Orvan

// One soldier the city can train: its strengths, the equipment it is trained from, and "more"
// to choose how many.
Rectangle {
    width: parent ? parent.width : 880
    height: 170
    radius: Theme.radius
    color: Theme.paperDeep
    border.color: Theme.paperEdge
    border.width: 2

    component Figure: Row {
        id: figure
        property alias label: caption.text
        property alias objectNameOfValue: value.objectName
        height: 56
        spacing: 8
        GameText { id: caption; height: figure.height; verticalAlignment: Text.AlignVCenter; color: Theme.inkFaint; font.pixelSize: Theme.textSmall }
        GameText {
            id: value
            width: 110
            height: figure.height
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 22
            font.weight: Font.Bold
        }
    }

    Column {
        x: 36
        width: parent.width - 36 - 240
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Row {
            width: parent.width
            height: 62
            spacing: 20
            GameText {
                objectName: "name"
                width: 250
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                color: Theme.vermilionDeep
                font.family: Theme.titleFont
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
            }
            GameText {
                width: parent.width - 270
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
                text: "消耗"
                GameText {
                    objectName: "need"
                    x: 86
                    width: parent.width - 86
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 22
                    color: Theme.jade
                    font.pixelSize: Theme.textSize
                }
            }
        }
        Row {
            spacing: 14
            Figure { label: "生命"; objectNameOfValue: "hp" }
            Figure { label: "攻击"; objectNameOfValue: "attr" }
            Figure { label: "防御"; objectNameOfValue: "def" }
        }
    }
    GameButton {
        objectName: "more"
        anchors.right: parent.right
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 110
        text: "招募"
        fontSize: Theme.textSize
    }
}
