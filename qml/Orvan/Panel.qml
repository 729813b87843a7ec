pragma ComponentBehavior: Bound
import QtQuick

// A sheet of paper framed in ink, with vermilion corner marks.
Rectangle {
    id: panel
    default property alias content: inner.data
    property int padding: Theme.margin
    color: Theme.paper
    radius: Theme.radius
    border.color: Theme.ink
    border.width: Theme.border * 1.5

    Rectangle {
        anchors.fill: parent
        anchors.margins: 14
        radius: Theme.radius - 6
        color: "transparent"
        border.color: Theme.paperEdge
        border.width: 3
    }
    Repeater {
        model: 4
        Rectangle {
            id: mark
            required property int index
            width: 24; height: 24
            color: "transparent"
            border.color: Theme.vermilion
            border.width: 4
            x: mark.index % 2 === 0 ? 20 : panel.width - width - 20
            y: mark.index < 2 ? 20 : panel.height - height - 20
            opacity: 0.8
        }
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: panel.padding
    }
}
