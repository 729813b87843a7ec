import QtQuick
import Orvan
import Orvan.Effects

// The title scene: the game's name, its six buttons and a motto that floats up and away.
Item {
    objectName: "Canvas"
    // Toasts stand between the heading and the buttons.
    readonly property real toastCentreY: 700

    InkLandscape { anchors.fill: parent }

    // The game's name, its seal and the line under it, and the motto, are pictures of the same
    // glyphs drawn when the game is built (Orvan/TitleHeading, Orvan/TitleMotto): nothing to lay
    // out or rasterise before the first frame.
    BuiltPicture {
        objectName: "Heading"
        name: "heading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 230 - 16
        width: Theme.titleHeadingWidth
        height: Theme.titleHeadingHeight
    }

    // The motto stands as a couplet down the left margin and rises up it, a column that the
    // heading, the seal and the buttons all keep clear of. Its effect fades it by its colour's
    // alpha, as it would a text.
    Item {
        objectName: "Slogan"
        anchors.fill: parent
        Item {
            objectName: "Box"
            anchors.fill: parent
            BuiltPicture {
                objectName: "Text"
                property color color: Theme.vermilion
                name: "motto"
                x: 52
                y: 860
                width: Theme.titleMottoWidth
                height: Theme.titleMottoHeight
                opacity: color.a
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
