pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// 国势: the course of the war, three line charts of what each country held on the first of the
// month. Drawn on a Canvas: a handful of polylines and labels need nothing more, and Qt Quick
// itself carries it (no chart module, whose QML side would ask the app for the widgets).
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"

    // Set by the screen: {years: [game year of each point], series: [{name, color, player,
    // cities, soldiers, gold}]}, a value per point in each list.
    property var trend: ({ years: [], series: [] })
    readonly property bool hasPoints: trend.years.length > 0

    title: "国势"
    titleName: "title"
    seal: "天下"

    TrendCharts {
        anchors.fill: parent
        trend: screen.trend
    }
}
