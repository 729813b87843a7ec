pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The end of a lost game: the fallen country, how long it stood and how far it reached, the course
// of the war, and the way on: a new game or quitting.
Item {
    id: canvas
    objectName: "Canvas"
    // Toasts stand over the charts, where no control is.
    readonly property real toastCentreY: 1100

    // Set by the scene's component: the course of the war as TrendCharts draws it.
    property var trend: ({ years: [], series: [] })

    InkLandscape { anchors.fill: parent; mist: 0.7 }

    Panel {
        id: heading
        x: 36; y: 40
        width: parent.width - 72
        height: 470
        padding: 56

        Row {
            id: titleRow
            spacing: 30
            Seal { characters: "国破"; size: 124; anchors.verticalCenter: parent.verticalCenter }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                TitleText {
                    objectName: "countryName"
                    width: heading.width - 2 * heading.padding - 160
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Theme.titleLarge
                    color: Theme.vermilionDeep
                    elide: Text.ElideRight
                }
                GameText {
                    objectName: "fall"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textSize
                }
            }
        }
        Rectangle {
            id: rule
            anchors.top: titleRow.bottom
            anchors.topMargin: 28
            width: parent.width
            height: 3
            color: Theme.paperEdge
        }
        Row {
            anchors.top: rule.bottom
            anchors.topMargin: 32
            spacing: 28
            Repeater {
                model: [ { name: "stood", accent: Theme.gold }, { name: "mostCities", accent: Theme.jade } ]
                Rectangle {
                    id: figure
                    required property var modelData
                    width: (heading.width - 2 * heading.padding - 28) / 2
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
    }

    Panel {
        id: course
        x: 36
        anchors.top: heading.bottom
        anchors.topMargin: 24
        anchors.bottom: buttons.top
        anchors.bottomMargin: 30
        width: parent.width - 72
        padding: 50

        TitleText {
            id: courseTitle
            text: "国势"
            font.pixelSize: Theme.titleSize
            color: Theme.vermilionDeep
        }
        TrendCharts {
            anchors.top: courseTitle.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
            trend: canvas.trend
        }
    }

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 70
        spacing: 44
        GameButton { objectName: "newGame"; text: "开始新游戏"; width: 460; kind: "seal" }
        GameButton { objectName: "quit"; text: "退出游戏"; width: 460; kind: "paper" }
    }
}
