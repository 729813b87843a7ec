pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The transport screen: gold and food planned from each of the player's other cities to the
// target city, sent as convoys when carried out. The game stands still while it is open.
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"
    title: "运输"
    seal: "运输"

    // One source city: its name and menu "more", what it has, and what it is to send.
    property Component tempItem: Component {
        Item {
            width: parent ? parent.width : 900
            height: 220

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                radius: Theme.radius
                color: Theme.paperDeep
                border.color: Theme.paperEdge
                border.width: 2
            }
            Rectangle {
                x: 22; y: 30
                width: 10; height: 56
                radius: 3
                color: Theme.vermilion
            }
            TitleText {
                objectName: "name"
                x: 50; y: 20
                width: 560; height: 76
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.textLarge
                elide: Text.ElideRight
            }
            GameButton {
                objectName: "more"
                text: "操作"
                kind: "paper"
                x: parent.width - width - 18; y: 18
                width: 200; height: 82
                fontSize: Theme.textSize
            }
            AmountLine { y: 104; caption: "现有"; goldName: "beGoods"; foodName: "beFoods"; tone: Theme.ink }
            AmountLine { y: 156; caption: "运送"; goldName: "goods"; foodName: "foods"; tone: Theme.vermilionDeep }
        }
    }

    // An amount in its cell: digits are all of one width, so a number longer than ten digits is
    // set smaller by its length, which costs far less than fitting its laid-out text.
    component Amount: Text {
        width: 270
        height: 52
        font.family: Theme.textFont
        font.pixelSize: Math.min(Theme.textSize, width / (0.6 * Math.max(text.length, 1)))
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
    }

    // "现有" or "运送": gold and food side by side, each wide enough for ten digits.
    component AmountLine: Row {
        id: amounts
        property string caption
        property string goldName
        property string foodName
        property color tone
        x: 50
        height: 52
        spacing: 14
        GameText { text: amounts.caption; width: 90; height: 52; color: Theme.inkFaint; font.pixelSize: Theme.textSmall; verticalAlignment: Text.AlignVCenter }
        GameText { text: "铜钱"; width: 76; height: 52; color: Theme.gold; font.pixelSize: Theme.textSmall; verticalAlignment: Text.AlignVCenter }
        Amount { objectName: amounts.goldName; color: amounts.tone }
        GameText { text: "粮食"; width: 76; height: 52; color: Theme.jade; font.pixelSize: Theme.textSmall; verticalAlignment: Text.AlignVCenter }
        Amount { objectName: amounts.foodName; color: amounts.tone }
    }

    Row {
        id: target
        anchors.horizontalCenter: parent.horizontalCenter
        height: 70
        spacing: 16
        GameText { text: "运往"; height: 70; color: Theme.inkSoft; verticalAlignment: Text.AlignVCenter }
        TitleText {
            objectName: "targetName"
            height: 70
            font.pixelSize: Theme.titleSize
            color: Theme.vermilionDeep
        }
    }
    GameText {
        id: stillNote
        anchors.top: target.bottom
        width: parent.width
        height: 50
        text: "运输安排期间，时间停止流逝"
        color: Theme.inkFaint
        font.pixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        anchors.top: stillNote.bottom
        anchors.topMargin: 14
        anchors.bottom: bulk.top
        anchors.bottomMargin: 20
        width: parent.width
        radius: Theme.radius
        color: Qt.lighter(Theme.paper, 1.03)
        border.color: Theme.paperEdge
        border.width: 3
        RowList {
            anchors.fill: parent
            anchors.margins: 14
            contentName: "listBox"
            spacing: 0
            emptyText: "没有其他城池可以运输"
        }
    }

    Grid {
        id: bulk
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        columnSpacing: 40
        rowSpacing: 20
        property int cell: (parent.width - columnSpacing) / 2
        GameButton { objectName: "allGoods"; text: "全部铜钱"; kind: "ink"; width: bulk.cell; height: 100; fontSize: Theme.textSize }
        GameButton { objectName: "allFoods"; text: "全部粮食"; kind: "ink"; width: bulk.cell; height: 100; fontSize: Theme.textSize }
        GameButton { objectName: "canGoods"; text: "取消铜钱"; kind: "paper"; width: bulk.cell; height: 100; fontSize: Theme.textSize }
        GameButton { objectName: "canFoods"; text: "取消粮食"; kind: "paper"; width: bulk.cell; height: 100; fontSize: Theme.textSize }
    }

    actions: GameButton { objectName: "submit"; text: "执行运输"; width: 400; height: Theme.buttonHeight }
}
