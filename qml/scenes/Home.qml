pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The home scene: the current city, the date, its gold and food, the event log, the clock's
// start/pause and the buttons of the management screens.
Item {
    id: canvas
    objectName: "Canvas"

    // Toasts stand in the middle of the event log, where no control is, wherever the goals panel
    // leaves the log.
    readonly property real toastCentreY: 1000 + goals.room / 2
    // One pixel of the window in canvas units. Each log row is a whole number of pixels high, so
    // every separator meets the pixel grid the same way and all are drawn alike.
    readonly property real pixel: parent && parent.scale > 0 ? 1 / parent.scale : 1

    // One event-log row; the row is itself the text.
    property Component messageItem: Component {
        GameText {
            width: parent ? parent.width : 0
            height: Math.ceil(implicitHeight / canvas.pixel) * canvas.pixel
            font.pixelSize: Theme.textSmall
            color: Theme.ink
            topPadding: 14
            bottomPadding: 14
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Math.max(1, Math.round(3 / canvas.pixel)) * canvas.pixel
                antialiasing: false
                color: Theme.paperEdge
            }
        }
    }

    InkLandscape { anchors.fill: parent; mist: 0.55 }

    Panel {
        id: header
        x: 36; y: 40
        width: parent.width - 72
        height: 520
        padding: 56

        Column {
            width: parent.width * 0.6
            spacing: 14
            TitleText {
                objectName: "countryName"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.titleLarge
                color: Theme.vermilionDeep
                elide: Text.ElideRight
            }
            Row {
                spacing: 16
                Rectangle { width: 12; height: 56; color: Theme.vermilion; anchors.verticalCenter: parent.verticalCenter }
                TitleText {
                    objectName: "cityName"
                    width: header.width * 0.55
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Theme.titleSize
                    elide: Text.ElideRight
                }
            }
        }

        Rectangle {
            anchors.right: parent.right
            width: 300; height: 220
            radius: Theme.radius
            color: Theme.ink
            border.color: Theme.gold
            border.width: 3
            GameText {
                objectName: "time"
                anchors.centerIn: parent
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                color: Theme.paper
                font.family: Theme.titleFont
                font.pixelSize: 40
                lineHeight: 1.05
            }
        }

        // The bottom line: gold, food, the game's speed and the clock's start/pause, four cells of
        // the panel's width.
        readonly property int gap: 24
        readonly property int cell: (width - 2 * padding - 3 * gap - 24) / 4

        Row {
            anchors.bottom: parent.bottom
            spacing: header.gap
            Repeater {
                model: [ { label: "铜钱", name: "goods", accent: Theme.gold }, { label: "粮食", name: "foods", accent: Theme.jade } ]
                Rectangle {
                    id: tally
                    required property var modelData
                    width: header.cell; height: 140
                    radius: Theme.radius
                    color: Theme.paperDeep
                    border.color: tally.modelData.accent
                    border.width: 4
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        GameText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tally.modelData.label
                            font.pixelSize: Theme.textSmall
                            color: tally.modelData.accent
                        }
                        TitleText {
                            objectName: tally.modelData.name
                            width: tally.width - 20
                            font.pixelSize: Theme.textLarge
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 24
                        }
                    }
                }
            }
        }

        // How many game hours pass each second; its text is the speed in force.
        GameButton {
            objectName: "speed"
            anchors.right: start.left
            anchors.rightMargin: header.gap
            anchors.bottom: parent.bottom
            width: header.cell
            height: 140
            kind: "ink"
            fontSize: Theme.textSize
        }

        GameButton {
            id: start
            objectName: "start"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: header.cell + 24
            height: 140
            kind: "seal"
            // The label shows what a press does; the clock state the button reports goes to its
            // child "Text", which stays out of sight so the two never contradict each other.
            label.visible: false
            TitleText {
                objectName: "startTv"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                color: Theme.paper
                font.pixelSize: Theme.textLarge
            }
        }
    }

    Panel {
        x: 36; y: 590 + goals.room
        width: parent.width - 72
        height: 820 - goals.room
        padding: 50

        TitleText {
            id: logTitle
            width: parent.width
            height: 80
            text: "天下大事"
            font.pixelSize: Theme.textLarge
            color: Theme.vermilionDeep
        }
        ScrollBox {
            id: log
            anchors.top: logTitle.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            width: parent.width
            contentName: "messageBox"
        }
        GameText {
            objectName: "emptyLog"
            anchors.top: logTitle.bottom
            anchors.topMargin: 40
            width: parent.width
            visible: log.column.children.length === 0
            text: "天下尚无大事"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textSmall
            color: Theme.inkSoft
        }
    }

    // The first goals: the next unmet one with its why, above the event log, which gives up the
    // room it takes (so it covers no control); a press opens the whole list. Shown and filled by
    // the screen.
    Item {
        id: goals
        objectName: "goals"
        signal clicked()
        readonly property int room: visible ? height + 20 : 0
        x: 36; y: 590
        width: parent.width - 72
        height: 200
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: goalsArea.pressed ? Theme.paperEdge : Theme.paper
            border.color: Theme.vermilion
            border.width: 5
        }
        Rectangle {
            x: 0; y: 0
            width: 170; height: parent.height
            radius: Theme.radius
            color: Theme.vermilion
            GameText {
                objectName: "place"
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                color: Theme.paper
                font.family: Theme.titleFont
                font.pixelSize: Theme.textLarge
                lineHeight: 1.0
            }
        }
        Column {
            x: 200
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 200 - 90
            spacing: 6
            TitleText {
                objectName: "title"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.textLarge
                color: Theme.vermilionDeep
                elide: Text.ElideRight
            }
            GameText {
                objectName: "why"
                width: parent.width
                font.pixelSize: Theme.textSmall
                color: Theme.inkSoft
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeight: 1.05
            }
        }
        TitleText {
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            font.pixelSize: Theme.titleLarge
            color: Theme.vermilion
        }
        MouseArea {
            id: goalsArea
            anchors.fill: parent
            onClicked: goals.clicked()
        }
    }

    // Eleven buttons: two rows of four and a last row of three that fills the width as well.
    Flow {
        id: buttons
        x: 36
        y: 1440
        width: canvas.width - 72
        spacing: 24
        readonly property int cell: (width - 3 * spacing) / 4
        readonly property int lastRowCell: (width - 2 * spacing) / 3
        Repeater {
            model: [
                ["build", "建筑"], ["general", "武将"], ["soldier", "士兵"], ["city", "城池"],
                ["warehouse", "仓库"], ["mapBtn", "地图"], ["defense", "城防"], ["ranking", "排行"],
                ["journey", "出征"], ["setting", "设置"], ["bag", "福袋"]
            ]
            GameButton {
                id: shortcut
                required property var modelData
                required property int index
                objectName: shortcut.modelData[0]
                text: shortcut.modelData[1]
                width: shortcut.index < 8 ? buttons.cell : buttons.lastRowCell
                height: 132
                kind: shortcut.index === 10 ? "seal" : shortcut.index === 9 ? "ink" : "paper"
            }
        }
    }

    // The war room's button beside the log's heading, wherever the goals panel leaves the log; while
    // computer armies march on the player's cities, a red mark on it counts them.
    GameButton {
        objectName: "warRoom"
        x: canvas.width - 36 - 50 - width
        y: 590 + goals.room + 36
        width: 240
        height: 104
        text: "军情"
        kind: "ink"
        fontSize: Theme.textLarge
        Rectangle {
            objectName: "mark"
            visible: false
            anchors.right: parent.right
            anchors.rightMargin: -22
            anchors.top: parent.top
            anchors.topMargin: -22
            width: Math.max(70, markCount.implicitWidth + 30)
            height: 70
            radius: 35
            color: "#d8261b"
            border.color: Theme.paper
            border.width: 5
            Text {
                id: markCount
                objectName: "count"
                anchors.centerIn: parent
                color: "#ffffff"
                font.family: Theme.textFont
                font.pixelSize: 40
                font.weight: Font.Bold
                textFormat: Text.PlainText
            }
        }
    }
}
