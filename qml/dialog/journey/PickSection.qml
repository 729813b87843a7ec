import QtQuick
import Orvan

// One list of the expedition setup: its title and buttons on top, the picked rows below in a
// scrolling list whose column is named `contentName`.
Item {
    id: section
    property alias title: heading.text
    property alias contentName: list.contentName
    property alias emptyText: list.emptyText
    default property alias buttons: buttonRow.data
    property int headerHeight: 100

    TitleText {
        id: heading
        x: 8
        height: section.headerHeight
        font.pixelSize: Theme.textLarge
        color: Theme.vermilionDeep
    }
    Row {
        id: buttonRow
        anchors.right: parent.right
        height: section.headerHeight
        spacing: 20
    }
    Rectangle {
        y: section.headerHeight
        width: parent.width
        height: parent.height - section.headerHeight
        radius: Theme.radius
        color: Qt.lighter(Theme.paper, 1.03)
        border.color: Theme.paperEdge
        border.width: 3
        RowList {
            id: list
            anchors.fill: parent
            anchors.margins: 14
            spacing: 0
        }
    }
}
