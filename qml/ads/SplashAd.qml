import QtQuick
import Orvan

// The splash of the game's own advertising network: its title art over the start of the app,
// with a skip button that counts down. A press anywhere else is a click on the splash.
Item {
    // What the back key presses.
    readonly property string backButton: "skip"
    Item {
        objectName: "body"
        anchors.fill: parent
        signal clicked()

        InkLandscape { anchors.fill: parent; mist: 0.9 }

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -220
            spacing: 60
            Seal {
                anchors.horizontalCenter: parent.horizontalCenter
                characters: "城池"
                size: 300
            }
            TitleText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "九州城池"
                font.pixelSize: Theme.titleHuge
                font.weight: Font.Black
                style: Text.Raised
                styleColor: Theme.paperEdge
            }
            TitleText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "百城之地　九国争雄"
                font.pixelSize: Theme.textLarge
                color: Theme.inkSoft
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 260
            width: hint.implicitWidth + 120
            height: 110
            radius: height / 2
            color: "#cc1e1a17"
            border.color: Theme.gold
            border.width: 3
            GameText {
                id: hint
                anchors.centerIn: parent
                text: "点击进入游戏"
                color: Theme.paper
                font.family: Theme.titleFont
                font.pixelSize: Theme.textLarge
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: parent.clicked()
        }
    }

    // The start of the game shows its health advisory, readable for as long as the splash lasts.
    HealthAdvisory {}

    GameButton {
        objectName: "skip"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 60
        width: 260
        height: 104
        kind: "ink"
        fontSize: Theme.textSize
        text: "跳过"
    }
}
