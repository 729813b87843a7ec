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
            width: 34; height: 34
            color: "transparent"
            border.color: Theme.vermilion
            border.width: 5
            x: index % 2 === 0 ? 26 : panel.width - width - 26
            y: index < 2 ? 26 : panel.height - height - 26
            opacity: 0.8
        }
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: panel.padding
    }
}
