pragma ComponentBehavior: Bound

import QtQuick
import Orvan

// The rewarded "video" of the game's own advertising network: a short reel of the game's art over
// the whole window, a countdown to the reward and a close button. Closing before the end forgoes
// the reward.
Rectangle {
    // What the back key presses.
    readonly property string backButton: "close"
    color: Theme.letterbox

    // Takes every touch, so nothing beneath reacts while the video plays.
    MouseArea { anchors.fill: parent; preventStealing: true }

    Rectangle {
        id: screen
        anchors.centerIn: parent
        width: parent.width - 80
        height: 1240
        color: Theme.paper
        border.color: Theme.gold
        border.width: 4
        clip: true

        InkLandscape { anchors.fill: parent }

        // Drifting clouds: the reel moves while it plays. Each is a few soft puffs that drifts to
        // and fro inside the screen, never reaching its frame.
        Repeater {
            model: 3
            Item {
                id: cloud
                required property int index
                readonly property real reach: 150 + cloud.index * 40
                readonly property real start: 60 + cloud.index * 170
                width: 360 + cloud.index * 60
                height: width * 0.34
                x: start
                // Above the seal, and low over the hills: the reel's words stay clear.
                y: [110, 770, 990][cloud.index]
                opacity: 0.6
                // The puffs fade as one cloud, without seams where they overlap.
                layer.enabled: true
                Rectangle { x: 0; y: parent.height * 0.45; width: parent.width; height: parent.height * 0.55; radius: height / 2; color: Theme.paper }
                Rectangle { x: parent.width * 0.14; y: parent.height * 0.2; width: parent.width * 0.36; height: width; radius: width / 2; color: Theme.paper }
                Rectangle { x: parent.width * 0.4; y: 0; width: parent.width * 0.42; height: width; radius: width / 2; color: Theme.paper }
                Rectangle { x: parent.width * 0.66; y: parent.height * 0.3; width: parent.width * 0.26; height: width; radius: width / 2; color: Theme.paper }
                SequentialAnimation on x {
                    loops: Animation.Infinite
                    NumberAnimation {
                        from: cloud.start; to: Math.min(cloud.start + cloud.reach, screen.width - cloud.width - 40)
                        duration: 6000 + cloud.index * 1500
                        easing.type: Easing.InOutSine // qmllint disable
                    }
                    NumberAnimation {
                        from: Math.min(cloud.start + cloud.reach, screen.width - cloud.width - 40); to: cloud.start
                        duration: 6000 + cloud.index * 1500
                        easing.type: Easing.InOutSine // qmllint disable
                    }
                }
            }
        }

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -120
            spacing: 44
            Seal {
                anchors.horizontalCenter: parent.horizontalCenter
                characters: "九州城池"
                size: 260
            }
            TitleText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "百城之地　九国争雄"
                font.pixelSize: Theme.titleSize
            }
            TitleText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "建城池 · 练精兵 · 争天下"
                font.pixelSize: Theme.textLarge
                color: Theme.vermilionDeep
            }
        }
    }

    Row {
        anchors.top: parent.top
        anchors.topMargin: 90
        anchors.left: parent.left
        anchors.leftMargin: 60
        spacing: 20
        Rectangle {
            width: 90
            height: 56
            radius: 8
            color: Theme.vermilion
            anchors.verticalCenter: parent.verticalCenter
            GameText {
                anchors.centerIn: parent
                text: "奖励"
                color: Theme.paper
                font.pixelSize: Theme.textSmall * 0.8
            }
        }
        GameText {
            objectName: "countdown"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.paper
            font.family: Theme.titleFont
            font.pixelSize: Theme.textLarge
        }
    }

    GameButton {
        objectName: "close"
        anchors.top: parent.top
        anchors.topMargin: 70
        anchors.right: parent.right
        anchors.rightMargin: 60
        width: 220
        height: 100
        kind: "paper"
        fontSize: Theme.textSize
        text: "关闭"
    }

    Item {
        id: progress
        objectName: "progress"
        property real value: 0
        property real to: 1
        anchors.top: screen.bottom
        anchors.topMargin: 50
        anchors.horizontalCenter: parent.horizontalCenter
        width: screen.width
        height: 16
        Rectangle { anchors.fill: parent; radius: 8; color: Theme.inkSoft }
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, progress.value / progress.to))
            height: parent.height
            radius: 8
            color: Theme.gold
        }
    }

    GameText {
        objectName: "hint"
        anchors.top: progress.bottom
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: screen.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.paperDeep
        font.pixelSize: Theme.textSmall
    }
}
