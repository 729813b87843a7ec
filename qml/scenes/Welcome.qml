import QtQuick
import Orvan

// The start scene: the game's seal on paper while the title scene is on its way.
Item {
    objectName: "Canvas"

    InkLandscape { anchors.fill: parent; mist: 0.7 }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -160
        spacing: 70
        Seal {
            anchors.horizontalCenter: parent.horizontalCenter
            characters: "九州城池"
            size: 380
        }
        TitleText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "运筹帷幄 · 决胜千里"
            font.pixelSize: Theme.textLarge
            color: Theme.inkSoft
        }
    }
    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 120
        text: "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"
        width: 960
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 30
        color: Theme.paper
    }
}
