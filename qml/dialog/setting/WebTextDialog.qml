import QtQuick
import Orvan

// A long document of the game under its title, scrolled by the player.
Item {
    // What the back key presses.
    readonly property string backButton: "Holder/Holder2/dismiss"
    DialogShade {}

    Panel {
        objectName: "Holder"
        anchors.centerIn: parent
        width: 960
        height: 1680
        padding: 64

        Item {
            id: titleBox
            objectName: "TitleBox"
            width: parent.width
            height: 110
            Item {
                objectName: "Title"
                anchors.fill: parent
                TitleText {
                    objectName: "Text"
                    anchors.fill: parent
                    font.pixelSize: Theme.titleSize
                    color: Theme.vermilionDeep
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 30
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.6
                height: 3
                color: Theme.paperEdge
            }
        }

        ScrollBox {
            anchors.top: titleBox.bottom
            anchors.topMargin: 30
            anchors.bottom: holder2.top
            anchors.bottomMargin: 36
            width: parent.width
            contentName: "Lines"
            GameText {
                objectName: "Content"
                width: parent.width
                font.pixelSize: Theme.textSmall
                lineHeight: 1.35
                bottomPadding: 20
            }
        }

        Row {
            id: holder2
            objectName: "Holder2"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            GameButton { objectName: "dismiss"; text: "我知道了"; width: 420 }
        }
    }
}
