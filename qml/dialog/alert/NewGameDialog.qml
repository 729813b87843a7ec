import QtQuick
import Orvan

// Founding a country: its name and the difficulty, then the start.
Item {
    // What the back key presses.
    readonly property string backButton: "Box/Holder/back"
    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.centerIn: parent
        width: 940
        height: column.implicitHeight + 2 * padding
        padding: 70

        Column {
            id: column
            width: parent.width
            spacing: 44

            TitleText {
                width: parent.width
                text: "开 国"
                font.pixelSize: Theme.titleLarge
                color: Theme.vermilionDeep
            }
            GameText {
                width: parent.width
                text: "为你的国家取一个名字"
                color: Theme.inkSoft
                horizontalAlignment: Text.AlignHCenter
            }
            GameInput {
                objectName: "InputField"
                width: parent.width
                placeholder: "请输入国家名"
                input.horizontalAlignment: TextInput.AlignHCenter
            }
            GameText {
                width: parent.width
                text: "难度"
                color: Theme.inkSoft
                horizontalAlignment: Text.AlignHCenter
            }
            // The three tiles share the width inside the frame.
            Row {
                id: choices
                objectName: "nBox"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30
                readonly property real tile: (column.width - 2 * spacing) / 3
                ChoiceTile { objectName: "n1"; width: choices.tile; text: "简单"; caption: "初出茅庐" }
                ChoiceTile { objectName: "n2"; width: choices.tile; text: "普通"; caption: "群雄并起" }
                ChoiceTile { objectName: "n3"; width: choices.tile; text: "困难"; caption: "天下大乱" }
            }
            Row {
                objectName: "Holder"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 60
                GameButton { objectName: "back"; text: "返回"; kind: "paper"; width: 320 }
                GameButton { objectName: "go"; text: "开始游戏"; width: 380 }
            }
        }
    }
}
