import QtQuick
import Orvan

// The frame of a picked row: a band of paper with its cancel button "more" at the right end,
// beside the first line of a row of two lines (so the second has the whole width).
Item {
    id: row
    default property alias content: body.data
    property bool twoLines: false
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
        width: row.twoLines ? row.width - 56 : more.x - 48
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
        x: row.width - width - 14
        y: row.twoLines ? 18 : (row.height - height) / 2
    }
}
