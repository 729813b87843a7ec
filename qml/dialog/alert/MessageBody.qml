import QtQuick
import Orvan

// The shared frame of the message dialogs: "Holder" with its title, its message, a note under it
// and, under "SubmitBox", the buttons the dialog puts there.
Item {
    id: body
    // The element the back key presses, as the dialog's own way back.
    property string backButton
    default property alias buttons: submit.data

    DialogShade {}

    Panel {
        id: holder
        objectName: "Holder"
        anchors.centerIn: parent
        // Wide enough that the game's longer messages ("正在优化存档，请稍后，请勿关闭游戏") keep to one line.
        width: 960
        height: column.implicitHeight + 2 * padding
        padding: 60

        Column {
            id: column
            width: parent.width
            spacing: 36

            Item {
                objectName: "TitleBox"
                width: parent.width
                height: 96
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
            Item {
                objectName: "Message"
                width: parent.width
                height: Math.max(120, Math.min(980, text.implicitHeight))
                clip: true
                GameText {
                    id: text
                    objectName: "Text"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.textLarge
                }
            }
            // A line under the message that a question may add (the odds of an attack), in smaller
            // type so that it keeps to one line; hidden while empty.
            Item {
                objectName: "Note"
                width: parent.width
                height: note.implicitHeight
                visible: note.text !== ""
                GameText {
                    id: note
                    objectName: "Text"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.textSmall
                    color: Theme.jade
                }
            }
            Row {
                id: submit
                objectName: "SubmitBox"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 60
            }
        }
    }
}
