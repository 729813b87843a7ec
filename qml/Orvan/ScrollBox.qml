import QtQuick

// A scrolling list: "Scroll View/Viewport/Content", where Content is the column the rows go in.
Flickable {
    id: view
    objectName: "Scroll View"
    default property alias rows: column.data
    property alias column: column
    property alias contentName: column.objectName
    property alias spacing: column.spacing

    clip: true
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    Component.onCompleted: contentItem.objectName = "Viewport"

    Column {
        id: column
        objectName: "Content"
        width: view.width - 18
    }

    Rectangle {
        visible: view.contentHeight > view.height
        anchors.right: parent.right
        y: view.visibleArea.yPosition * view.height
        width: 8
        height: view.visibleArea.heightRatio * view.height
        radius: 4
        color: Theme.inkFaint
        opacity: 0.6
    }
}
