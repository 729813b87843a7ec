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
    }
    RowCell {
        objectName: "name"
        x: 56
        width: 380
        horizontalAlignment: Text.AlignLeft
        color: Theme.vermilionDeep
        font.family: Theme.titleFont
        font.weight: Font.Bold
    }
    RowCell {
        objectName: "need"
        x: 456
        width: 200
        horizontalAlignment: Text.AlignLeft
        color: Theme.gold
    }
    RowButton {
        objectName: "build"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "生产"
    }
}
