import QtQuick
import QtQuick.Controls.Basic

// An on/off switch with its label in the child "Text".
Switch {
    id: toggle
    implicitHeight: 100
    font.family: Theme.textFont
    font.pixelSize: Theme.textLarge

    indicator: Rectangle {
        x: toggle.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 150; height: 72; radius: 36
        color: toggle.checked ? Theme.vermilion : Theme.paperEdge
        border.color: Theme.ink
        border.width: 4
        Rectangle {
            x: toggle.checked ? parent.width - width - 8 : 8
            anchors.verticalCenter: parent.verticalCenter
            width: 56; height: 56; radius: 28
            color: Theme.paper
            border.color: Theme.ink
            border.width: 3
        }
    }
    contentItem: Text {
        objectName: "Text"
        leftPadding: toggle.indicator.width + 30
        text: toggle.text
        color: Theme.ink
        font: toggle.font
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
    }
}
