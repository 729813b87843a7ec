import QtQuick
import Orvan

// One expedition under way, on one line under the list's headings: from, to, transport or war,
// the time still to march, and its menu. Kept to few elements, since a long march of armies makes
// a long list.
Rectangle {
    id: row
    // A march to war, not a convoy (set by the screen).
    property bool war: false
    width: parent ? parent.width : 890
    height: 120
    radius: Theme.radius
    color: Theme.paperDeep
    border.color: Theme.paperEdge
    border.width: 3

    TitleText {
        objectName: "start_name"
        x: 20
        width: 190; height: row.height
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 44
        elide: Text.ElideRight
    }
    TitleText {
        objectName: "end_name"
        x: 214
        width: 190; height: row.height
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 44
        elide: Text.ElideRight
    }
    TitleText {
        objectName: "type"
        x: 408
        width: 100; height: row.height
        font.pixelSize: Theme.textSize
        color: row.war ? Theme.vermilion : Theme.jade
    }
    Text {
        objectName: "time"
        x: 512
        width: 200; height: row.height
        color: Theme.ink
        font.family: Theme.textFont
        font.pixelSize: 38
        font.weight: Font.Bold
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    // The menu's button: a seal-red tablet like the game's buttons, drawn with fewer pieces.
    Rectangle {
        id: more
        objectName: "more"
        signal clicked()
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 140; height: 80
        radius: Theme.radius
        color: area.pressed ? Theme.vermilionDeep : Theme.vermilion
        border.color: Theme.vermilionDeep
        border.width: Theme.border
        Text {
            objectName: "Text"
            anchors.centerIn: parent
            text: "操作"
            color: Theme.paper
            font.family: Theme.titleFont
            font.pixelSize: Theme.textSize
            font.weight: Font.Bold
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: more.clicked()
        }
    }
}
