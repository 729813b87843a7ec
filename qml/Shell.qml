import QtQuick
import Orvan

// The window: the 1080 x 1920 canvas, scaled to fit and centred, with ink bars around it.
Rectangle {
    color: Theme.letterbox

    Item {
        id: stage
        objectName: "stage"
        width: 1080
        height: 1920
        anchors.centerIn: parent
        scale: Math.min(parent.width / width, parent.height / height)
        clip: true
    }
}
