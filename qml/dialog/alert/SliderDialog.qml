import QtQuick
import Orvan

// Choosing an amount: a number field and a slider that follow each other.
Item {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.centerIn: parent
        width: 900
        height: column.implicitHeight + 2 * padding
        padding: 64

        Column {
            id: column
            width: parent.width
            spacing: 40

            TitleText {
                objectName: "Text"
                width: parent.width
                height: 100
                color: Theme.vermilionDeep
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 30
            }
            GameInput {
                objectName: "InputField"
                width: parent.width
                inputMethodHints: Qt.ImhFormattedNumbersOnly // qmllint disable type property
                input.horizontalAlignment: TextInput.AlignHCenter
            }
            GameSlider {
                objectName: "Slider"
                width: parent.width
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 60
                GameButton { objectName: "back"; text: "返回"; kind: "paper"; width: 320 }
                GameButton { objectName: "submit"; text: "确定"; width: 320 }
            }
        }
    }
}
