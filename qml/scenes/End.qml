pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The end of a lost game: the fallen country, how long it stood and how far it reached, the course
// of the war, and the way on: a new game or quitting. On the screens' frame, with no way back.
ScreenFrame {
    id: canvas
    objectName: "Canvas"
    seal: "国破"
    titleName: "countryName"
    backShown: false
    landscape: true

    // Set by the scene's component: the course of the war as TrendCharts draws it.
    property var trend: ({ years: [], series: [] })

    GameText {
        id: fall
        objectName: "fall"
        color: Theme.inkSoft
        font.pixelSize: Theme.textSize
    }
    Row {
        id: figures
        anchors.top: fall.bottom
        anchors.topMargin: 24
        spacing: 28
        Repeater {
            model: [ { name: "stood", accent: Theme.gold }, { name: "mostCities", accent: Theme.jade } ]
            Rectangle {
                id: figure
                required property var modelData
                width: (canvas.bodyWidth - 28) / 2
                height: 150
                radius: Theme.radius
                color: Theme.paperDeep
                border.color: figure.modelData.accent
                border.width: 4
                TitleText {
                    objectName: figure.modelData.name
                    anchors.centerIn: parent
                    width: parent.width - 30
                    font.pixelSize: Theme.textLarge
                    color: Theme.ink
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 26
                }
            }
        }
    }

    Rectangle {
        id: course
        anchors.top: figures.bottom
        anchors.topMargin: 30
        anchors.bottom: parent.bottom
        width: parent.width
        radius: Theme.radius
        color: Qt.lighter(Theme.paper, 1.03)
        border.color: Theme.paperEdge
        border.width: 3

        TitleText {
            id: courseTitle
            x: 30
            y: 20
            text: "国势"
            font.pixelSize: Theme.titleSize
            color: Theme.vermilionDeep
        }
        TrendCharts {
            anchors.top: courseTitle.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            x: 20
            width: parent.width - 40
            trend: canvas.trend
        }
    }

    actionSpacing: 44
    actions: [
        GameButton { objectName: "newGame"; text: "开始新游戏"; width: 420; height: Theme.buttonHeight; kind: "seal" },
        GameButton { objectName: "quit"; text: "退出游戏"; width: 420; height: Theme.buttonHeight; kind: "paper" }
    ]
}
