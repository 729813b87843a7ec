import QtQuick

// A management screen over the home screen: a sheet of paper over the canvas with the screen's
// seal and title at the top, its content in the middle and the back button "back" at the bottom.
Item {
    id: frame
    property string title
    property string seal
    default property alias content: body.data

    DialogShade {}

    Panel {
        x: 30
        y: 40
        width: frame.width - 60
        height: frame.height - 80
        padding: 56

        Row {
            id: heading
            spacing: 30
            Seal {
                characters: frame.seal
                size: 124
                anchors.verticalCenter: parent.verticalCenter
            }
            TitleText {
                text: frame.title
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.titleLarge
                color: Theme.vermilionDeep
            }
        }
        Rectangle {
            id: rule
            y: heading.height + 26
            width: parent.width
            height: 3
            color: Theme.paperEdge
        }
        Item {
            id: body
            anchors.top: rule.bottom
            anchors.topMargin: 30
            anchors.bottom: footer.top
            anchors.bottomMargin: 36
            width: parent.width
        }
        Row {
            id: footer
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 48
            GameButton {
                objectName: "back"
                text: "返回"
                kind: "paper"
                width: 360
            }
        }
    }
}
