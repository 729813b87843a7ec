import QtQuick
import Orvan

// One production order: the product, how many and the time left, and its menu.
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
    Row {
        anchors.fill: parent
        RowCell { objectName: "name"; width: 300; color: Theme.vermilionDeep; font.family: Theme.titleFont; font.weight: Font.Bold }
        RowCell { objectName: "count"; width: 170; fits: true; color: Theme.jade; font.weight: Font.Bold }
        RowCell { objectName: "time"; width: 220; fits: true; color: Theme.inkSoft }
    }
    RowButton {
        objectName: "more"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 92
        text: "操作"
        kind: "paper"
    }
}
