import QtQuick

// The health advisory every start of the game shows, low on the screen on a strip of ink so it
// reads over any art.
Rectangle {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 60
    width: 1000
    height: advisory.implicitHeight + 40
    radius: Theme.radius
    color: "#b31e1a17"

    GameText {
        id: advisory
        anchors.centerIn: parent
        width: parent.width - 40
        text: "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 32
        color: Theme.paper
    }
}
