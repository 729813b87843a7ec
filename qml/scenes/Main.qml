import QtQuick
import Orvan
import Orvan.Effects

// The title scene: the game's name, its six buttons and a motto that floats up and away.
Item {
    objectName: "Canvas"
    // Toasts stand between the heading and the buttons.
    readonly property real toastCentreY: 700

    InkLandscape { anchors.fill: parent }

    Column {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 230
        spacing: 30
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            TitleText {
                text: "九州城池"
                font.pixelSize: Theme.titleHuge
                font.weight: Font.Black
                color: Theme.ink
                style: Text.Raised
                styleColor: Theme.paperEdge
            }
            Seal {
                anchors.verticalCenter: parent.verticalCenter
                characters: "城池"
                size: 120
            }
        }
        TitleText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "百城之地　九国争雄"
            font.pixelSize: Theme.textLarge
            color: Theme.inkSoft
        }
    }

    // The motto stands as a couplet down the left margin and rises up it, a column that the
    // heading, the seal and the buttons all keep clear of.
    Item {
        objectName: "Slogan"
        anchors.fill: parent
        Item {
            objectName: "Box"
            anchors.fill: parent
            TitleText {
                objectName: "Text"
                x: 52
                y: 860
                width: font.pixelSize * 1.2
                text: "群雄逐鹿　一统九州"
                wrapMode: Text.WrapAnywhere
                lineHeight: 0.95
                font.pixelSize: 64
                color: Theme.vermilion
            }
        }
        TextMovedByTween {}
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 820
        spacing: 44
        GameButton { objectName: "newGame"; text: "开始新游戏"; width: 560 }
        GameButton { objectName: "load"; text: "继续游戏"; width: 560; kind: "ink" }
        GameButton { objectName: "about"; text: "关于我们"; width: 560; kind: "paper" }
        GameButton { objectName: "quit"; text: "退出游戏"; width: 560; kind: "paper" }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 90
        spacing: 40
        GameButton { objectName: "ys"; text: "隐私政策"; kind: "paper"; width: 300; height: 96; fontSize: Theme.textSmall }
        GameButton { objectName: "yh"; text: "用户协议"; kind: "paper"; width: 300; height: 96; fontSize: Theme.textSmall }
    }
}
