import QtQuick
import QtQuick.Controls.Basic

// The amount slider: whole numbers from 0 up.
Slider {
    id: slider
    from: 0
    to: 100
    stepSize: 1
    snapMode: Slider.SnapAlways
    implicitHeight: 110

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: 22
        radius: 11
        color: Theme.paperEdge
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 11
            color: Theme.vermilion
        }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: 84
        height: 84
        radius: 42
        color: slider.pressed ? Theme.paperDeep : Theme.paper
        border.color: Theme.ink
        border.width: 6
        Rectangle {
            anchors.centerIn: parent
            width: 26; height: 26; radius: 13
            color: Theme.vermilion
        }
    }
}
