import QtQuick
import Orvan

// The frame of a picked row: a band of paper with its cancel button "more" at the right end.
Item {
    id: row
    default property alias content: body.data
    width: parent ? parent.width : 900
    height: Theme.rowHeight

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        radius: Theme.radius
        color: Theme.paperDeep
        border.color: Theme.paperEdge
        border.width: 2
    }
    Item {
        id: body
        x: 28
        width: more.x - 48
        height: parent.height
    }
    GameButton {
        id: more
        objectName: "more"
        text: "取消"
        kind: "paper"
        width: 150
        height: 80
        fontSize: Theme.textSmall
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
    }
}
