import QtQuick
import Orvan

// The frame of the input dialogs: "list" with its prompt, the field and two buttons.
Item {
    // The element the back key presses, as the dialog's own way back.
    property string backButton
    property alias field: field

    DialogShade {}

    Panel {
        objectName: "list"
        anchors.centerIn: parent
        width: 900
        height: column.implicitHeight + 2 * padding
        padding: 64

        Column {
            id: column
            width: parent.width
            spacing: 44

            GameText {
                objectName: "Text"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.titleFont
                font.weight: Font.Bold
                font.pixelSize: Theme.textLarge
                color: Theme.vermilionDeep
            }
            GameInput {
                id: field
                objectName: "InputField"
                width: parent.width
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 60
                GameButton { objectName: "cancel"; text: "取消"; kind: "paper"; width: 320 }
                GameButton { objectName: "submit"; text: "确定"; width: 320 }
            }
        }
    }
}
