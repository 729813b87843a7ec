import QtQuick
import Orvan

// One product of the workshop: its name, what a unit costs, and "build" to order it.
Item {
    width: parent ? parent.width : 880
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
    Rectangle {
        width: 10
        height: parent.height - 50
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.vermilion
        radius: 3
    }
    GameText {
        objectName: "name"
        x: 56
        width: 380
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        color: Theme.vermilionDeep
        font.family: Theme.titleFont
        font.weight: Font.Bold
    }
    GameText {
        objectName: "need"
        x: 456
        width: 200
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
        color: Theme.gold
    }
    GameButton {
        objectName: "build"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        height: 92
        text: "生产"
        fontSize: Theme.textSize
    }
}
