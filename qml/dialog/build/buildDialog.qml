pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The build screen: the city's level and its level-up, and its building plots, each row a button.
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"
    title: "城池营造"
    seal: "营造"

    // A plot with a building: its name and its level or state.
    property Component tempItem: Component {
        Item {
            id: plot
            signal clicked()
            width: parent ? parent.width : 900
            height: 150

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                radius: Theme.radius
                color: plotArea.pressed ? Theme.paperEdge : Theme.paperDeep
                border.color: Theme.paperEdge
                border.width: 3
            }
            Rectangle {
                x: 24
                width: 12
                height: parent.height - 56
                anchors.verticalCenter: parent.verticalCenter
                radius: 4
                color: Theme.vermilion
            }
            TitleText {
                objectName: "name"
                x: 64
                width: parent.width - levelTag.width - 110
                height: parent.height
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.titleSize
                elide: Text.ElideRight
            }
            Rectangle {
                id: levelTag
                anchors.right: parent.right
                anchors.rightMargin: 28
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                height: 86
                radius: Theme.radius
                color: Theme.ink
                border.color: Theme.gold
                border.width: 3
                TitleText {
                    objectName: "level"
                    anchors.fill: parent
                    anchors.margins: 10
                    color: Theme.paper
                    font.pixelSize: Theme.textLarge
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                }
            }
            MouseArea {
                id: plotArea
                anchors.fill: parent
                onClicked: plot.clicked()
            }
        }
    }

    // An empty plot, waiting for a building.
    property Component emptyItem: Component {
        Item {
            id: empty
            signal clicked()
            width: parent ? parent.width : 900
            height: 150

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                radius: Theme.radius
                color: emptyArea.pressed ? Theme.paperDeep : Theme.paper
                border.color: Theme.inkFaint
                border.width: 3
            }
            Rectangle {
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                width: 76
                height: 76
                radius: 38
                color: "transparent"
                border.color: Theme.vermilion
                border.width: 5
                Rectangle { anchors.centerIn: parent; width: 36; height: 6; color: Theme.vermilion }
                Rectangle { anchors.centerIn: parent; width: 6; height: 36; color: Theme.vermilion }
            }
            TitleText {
                x: 140
                height: parent.height
                text: "空地"
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.titleSize
                color: Theme.inkSoft
            }
            GameText {
                anchors.right: parent.right
                anchors.rightMargin: 40
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: "点击建造"
                color: Theme.inkFaint
                font.pixelSize: Theme.textSmall
            }
            MouseArea {
                id: emptyArea
                anchors.fill: parent
                onClicked: empty.clicked()
            }
        }
    }

    Rectangle {
        id: cityStrip
        width: parent.width
        height: 244
        radius: Theme.radius
        color: Theme.paperDeep
        border.color: Theme.gold
        border.width: 4

        Column {
            x: 40
            width: parent.width - upLevel.width - 110
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            TitleText {
                objectName: "cityLevel"
                width: parent.width
                height: 80
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.titleSize
                color: Theme.vermilionDeep
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 30
            }
            GameText {
                objectName: "time"
                width: parent.width
                text: "城池未在升级"
                color: Theme.inkSoft
                font.pixelSize: Theme.textSize
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
            }
        }
        GameButton {
            id: upLevel
            objectName: "upLevel"
            anchors.right: parent.right
            anchors.rightMargin: 36
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -22
            width: 300
            height: 130
        }
        // What the level-up costs and lasts, or that its speed-up is a video (set by the screen).
        GameText {
            objectName: "upLevelPrice"
            anchors.top: upLevel.bottom
            anchors.topMargin: 4
            anchors.horizontalCenter: upLevel.horizontalCenter
            width: upLevel.width + 40
            horizontalAlignment: Text.AlignHCenter
            color: Theme.vermilionDeep
            font.pixelSize: Theme.textSmall
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
        }
    }

    GameText {
        id: plotsHeading
        anchors.top: cityStrip.bottom
        anchors.topMargin: 36
        width: parent.width
        text: "城中地块 · 点选地块建造、升级或拆除"
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
    }

    RowList {
        anchors.top: plotsHeading.bottom
        anchors.topMargin: 18
        anchors.bottom: parent.bottom
        width: parent.width
        contentName: "listBox"
        spacing: 4
        emptyText: "城中尚无地块"
    }
}
