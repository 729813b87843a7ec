pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// 国势: the course of the war, three line charts of what each country held on the first of the
// month. Drawn on a Canvas: a handful of polylines and labels need nothing more, and Qt Quick
// itself carries it (no chart module, whose QML side would ask the app for the widgets).
Item {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"

    // Set by the screen: {years: [game year of each point], series: [{name, color, player,
    // cities, soldiers, gold}]}, a value per point in each list.
    property var trend: ({ years: [], series: [] })
    readonly property bool hasPoints: trend.years.length > 0

    DialogShade {}

    Panel {
        anchors.fill: parent
        anchors.margins: 30
        anchors.topMargin: 60
        anchors.bottomMargin: 60
        padding: 56

        Row {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 26
            Seal { characters: "天下"; size: 96; anchors.verticalCenter: parent.verticalCenter }
            TitleText {
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                text: "国势"
                font.pixelSize: Theme.titleLarge
                color: Theme.vermilionDeep
            }
        }

        TrendCharts {
            anchors.top: heading.bottom
            anchors.topMargin: 24
            anchors.bottom: buttons.top
            anchors.bottomMargin: 24
            width: parent.width
            trend: screen.trend
        }

        GameButton {
            id: buttons
            objectName: "back"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: "返回"
            kind: "paper"
            width: 420
        }
    }
}
