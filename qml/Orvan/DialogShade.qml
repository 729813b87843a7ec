import QtQuick

// The dimmed canvas behind a dialog; it takes every touch, so nothing beneath reacts.
Rectangle {
    anchors.fill: parent
    color: Theme.shade
    MouseArea {
        anchors.fill: parent
        preventStealing: true
    }
}
