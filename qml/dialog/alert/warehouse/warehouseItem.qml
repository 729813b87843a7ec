import QtQuick
import Orvan

// One production order: the product, how many and the time left, and its menu.
Item {
    width: parent ? parent.width : 880
    height: 120

    component Cell: GameText {
        height: parent ? parent.height : 120
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
    }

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
        Cell { objectName: "name"; width: 300; color: Theme.vermilionDeep; font.family: Theme.titleFont; font.weight: Font.Bold }
        Cell { objectName: "count"; width: 170; color: Theme.jade; font.weight: Font.Bold }
        Cell { objectName: "time"; width: 220; color: Theme.inkSoft }
    }
    GameButton {
        objectName: "more"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 92
        text: "操作"
        kind: "paper"
        fontSize: Theme.textSmall
    }
}
