import QtQuick
import Orvan

// One march of the war room: its kind, the route, what it carries (a hostile army's country in its
// colour), the arrival date, the time still to march, and its button. A hostile army's card is
// edged in vermilion.
Rectangle {
    id: row
    // Set by the screen: a computer army marching on the player, and any march to war.
    property bool hostile: false
    property bool war: false
    width: parent ? parent.width : 890
    height: 206
    radius: Theme.radius
    color: row.hostile ? "#f1d9c9" : Theme.paperDeep
    border.color: row.hostile ? Theme.vermilion : Theme.paperEdge
    border.width: row.hostile ? 5 : 3

    // The kind, as a small seal.
    Rectangle {
        id: badge
        x: 18; y: 18
        width: 104; height: 64
        radius: Theme.radius
        color: row.war ? Theme.vermilion : Theme.jade
        Text {
            id: kind
            objectName: "kind"
            anchors.centerIn: parent
            color: Theme.paper
            font.family: Theme.titleFont
            font.pixelSize: 38
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
    }
    TitleText {
        objectName: "route"
        anchors.left: badge.right
        anchors.leftMargin: 18
        anchors.right: time.left
        anchors.rightMargin: 12
        y: 14
        height: 72
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 44
        elide: Text.ElideRight
    }
    Text {
        id: time
        objectName: "time"
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 14
        height: 72
        color: row.hostile ? Theme.vermilionDeep : Theme.ink
        font.family: Theme.textFont
        font.pixelSize: 44
        font.weight: Font.Bold
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
    }
    Text {
        objectName: "detail"
        x: 20
        y: 94
        width: more.x - x - 16
        height: 50
        color: Theme.ink
        font.family: Theme.textFont
        font.pixelSize: Theme.textSmall
        textFormat: Text.StyledText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    Text {
        objectName: "arrival"
        x: 20
        y: 146
        width: more.x - x - 16
        height: 46
        color: Theme.inkSoft
        font.family: Theme.textFont
        font.pixelSize: 34
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    // The row's button: 召回 for the player's own, 应对 for a hostile army.
    Rectangle {
        id: more
        objectName: "more"
        signal clicked()
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: 150; height: 84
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
