import QtQuick

// One row of a list, 110 units high; the row itself is the button.
Item {
    id: row
    property alias text: label.text
    property alias label: label
    signal clicked()

    width: parent ? parent.width : 600
    height: Theme.rowHeight

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        radius: Theme.radius
        color: area.pressed ? Theme.paperEdge : Theme.paperDeep
        border.color: Theme.paperEdge
        border.width: 2
    }
    Rectangle {
        width: 10
        height: parent.height - 44
        anchors.left: parent.left
        anchors.leftMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.vermilion
        radius: 3
    }
    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 56
        anchors.rightMargin: 30
        color: Theme.ink
        font.family: Theme.textFont
        font.pixelSize: Theme.textSize
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
