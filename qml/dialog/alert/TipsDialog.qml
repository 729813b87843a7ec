import QtQuick
import Orvan
import Orvan.Effects

// A toast: a strip of ink with the message, fading in where it covers no control. It takes no
// touches.
Item {
    id: toast
    // The kit lays no catcher of presses under a toast: the screen beneath stays usable.
    readonly property bool letsPressesThrough: true
    // The canvas height at which the toast's middle stands, chosen when it is shown: the band the
    // scene keeps free of controls, or the top edge above an open dialog.
    property real centreY: parent ? parent.height * 0.5 : 0
    // Set where toasts stack in a strip that holds one of the usual height: less ink around the
    // message, the message as large.
    property bool compact: false

    Rectangle {
        id: box
        objectName: "Box"
        anchors.horizontalCenter: parent.horizontalCenter
        y: toast.centreY - height / 2
        width: Math.min(920, message.implicitWidth + 120)
        height: message.implicitHeight + (toast.compact ? 12 : 40)
        radius: height / 2 > 60 ? 40 : height / 2
        color: "#e61e1a17"
        border.color: Theme.gold
        border.width: 3

        GameText {
            id: message
            objectName: "Text"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 800)
            color: Theme.paper
            font.pixelSize: Theme.textLarge
            horizontalAlignment: Text.AlignHCenter
        }

        ShowHideImage {
            alphaSpeed: 9
            Component.onCompleted: { ToHideThis(); UI_FadeIn_Event() }
        }
    }
}
