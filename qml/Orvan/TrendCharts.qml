pragma ComponentBehavior: Bound
import QtQuick

// The course of the war as the 国势 screen and the end of a game show it: the legend, then three
// line charts ("城池", "兵力", "铜钱") of what each country held on the first of the month, filling the
// piece's height. Drawn on a Canvas: a handful of polylines and labels need nothing more, and Qt
// Quick itself carries it (no chart module, whose QML side would ask the app for the widgets).
Item {
    id: screen

    // {years: [game year of each point], series: [{name, color, player, cities, soldiers, gold}]},
    // a value per point in each list.
    property var trend: ({ years: [], series: [] })
    readonly property bool hasPoints: trend.years.length > 0

    // Whole numbers the way a Chinese reader counts them: 万 and 亿 past ten thousand.
    function shortNumber(value: real): string {
        if (value >= 1e8)
            return (value / 1e8).toFixed(value >= 1e9 ? 0 : 1).replace(/\.0$/, "") + "亿"
        if (value >= 1e4)
            return (value / 1e4).toFixed(value >= 1e5 ? 0 : 1).replace(/\.0$/, "") + "万"
        return Math.round(value).toString()
    }

    // A top for the value axis that reads well: 1, 2 or 5 times a power of ten, at least `most`.
    function niceTop(most: real): real {
        if (most <= 0)
            return 1
        const power = Math.pow(10, Math.floor(Math.log(most) / Math.LN10))
        for (const step of [1, 2, 5, 10]) {
            if (step * power >= most)
                return step * power
        }
        return 10 * power
    }

    function leadingDigit(value: real): int {
        return Math.round(value / Math.pow(10, Math.floor(Math.log(value) / Math.LN10 + 1e-9)))
    }

    component TrendChart: Item {
        id: chart
        required property string title
        required property string field
        property var trend: screen.trend
        onTrendChanged: canvas.requestPaint()

        TitleText {
            id: caption
            text: chart.title
            font.pixelSize: Theme.textLarge
            color: Theme.vermilionDeep
        }

        Canvas {
            id: canvas
            anchors.top: caption.bottom
            anchors.topMargin: 4
            anchors.bottom: parent.bottom
            width: parent.width
            renderStrategy: Canvas.Immediate

            readonly property real plotLeft: 130
            readonly property real plotRight: width - 24
            readonly property real plotTop: 18
            readonly property real plotBottom: height - 56
            readonly property int labelSize: 30

            function xOf(year: real, first: real, last: real): real {
                return last > first ? plotLeft + (year - first) / (last - first) * (plotRight - plotLeft) : (plotLeft + plotRight) / 2
            }
            function yOf(value: real, most: real): real {
                return plotBottom - value / most * (plotBottom - plotTop)
            }

            function drawAxes(ctx: var, first: real, last: real, most: real) {
                ctx.font = labelSize + "px \"" + Theme.textFont + "\""
                ctx.lineWidth = 2
                ctx.textBaseline = "middle"
                ctx.textAlign = "right"
                // Steps of a round size: a top of 1 or 5 in fifths, a top of 2 in quarters; the
                // figures are whole, so a top of 5 or less goes up by ones.
                const steps = most <= 5 ? Math.round(most) : screen.leadingDigit(most) === 2 ? 4 : 5
                for (let i = 0; i <= steps; ++i) {
                    const value = most * i / steps
                    const y = yOf(value, most)
                    ctx.strokeStyle = i === 0 ? Theme.inkSoft : Theme.paperEdge
                    ctx.beginPath()
                    ctx.moveTo(plotLeft, y)
                    ctx.lineTo(plotRight, y)
                    ctx.stroke()
                    ctx.fillStyle = Theme.inkSoft
                    ctx.fillText(screen.shortNumber(value), plotLeft - 14, y)
                }
                // Game years along the bottom, at most six labels, whole years only.
                const span = Math.max(1, Math.floor(last) - Math.ceil(first))
                const every = Math.max(1, Math.ceil(span / 5))
                ctx.textAlign = "center"
                ctx.textBaseline = "top"
                for (let year = Math.ceil(first); year <= Math.floor(last); year += every) {
                    const x = xOf(year, first, last)
                    ctx.strokeStyle = Theme.paperEdge
                    ctx.beginPath()
                    ctx.moveTo(x, plotTop)
                    ctx.lineTo(x, plotBottom + 8)
                    ctx.stroke()
                    ctx.fillStyle = Theme.inkSoft
                    ctx.fillText(year + "年", Math.min(Math.max(x, plotLeft + 40), plotRight - 40), plotBottom + 14)
                }
            }

            function drawLine(ctx: var, years: var, values: var, colour: color, player: bool,
                              first: real, last: real, most: real) {
                ctx.beginPath()
                for (let i = 0; i < values.length; ++i) {
                    const x = xOf(years[i], first, last)
                    const y = yOf(values[i], most)
                    if (i === 0)
                        ctx.moveTo(x, y)
                    else
                        ctx.lineTo(x, y)
                }
                // An ink edge under the colour keeps the pale colours readable on the paper.
                ctx.lineJoin = "round"
                ctx.strokeStyle = Theme.ink
                ctx.lineWidth = player ? 15 : 9
                ctx.stroke()
                ctx.strokeStyle = colour
                ctx.lineWidth = player ? 10 : 6
                ctx.stroke()
                if (!player)
                    return
                // The player's own points, marked.
                const x = xOf(years[years.length - 1], first, last)
                const y = yOf(values[values.length - 1], most)
                ctx.beginPath()
                ctx.arc(x, y, 13, 0, 2 * Math.PI)
                ctx.fillStyle = colour
                ctx.fill()
                ctx.lineWidth = 4
                ctx.strokeStyle = Theme.ink
                ctx.stroke()
            }

            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const years = chart.trend.years
                if (years.length === 0)
                    return
                const first = years[0]
                const last = years[years.length - 1]
                let most = 0
                for (const country of chart.trend.series) {
                    for (const value of country[chart.field])
                        most = Math.max(most, value)
                }
                most = screen.niceTop(most)
                drawAxes(ctx, first, last, most)
                // The player's line last, on top of the others.
                for (const country of chart.trend.series) {
                    if (!country.player)
                        drawLine(ctx, years, country[chart.field], country.color, false, first, last, most)
                }
                for (const country of chart.trend.series) {
                    if (country.player)
                        drawLine(ctx, years, country[chart.field], country.color, true, first, last, most)
                }
            }
        }
    }

    // Each country's name in its colour beside a stroke of its line; the player's marked.
    Flow {
        id: legend
        objectName: "legend"
        width: parent.width
        spacing: 14
        Repeater {
            model: screen.trend.series
            Row {
                id: entry
                required property var modelData
                spacing: 8
                height: 56
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: entry.modelData.player ? 15 : 10
                    radius: height / 2
                    color: entry.modelData.color
                    border.color: Theme.ink
                    border.width: 2
                }
                GameText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: (entry.modelData.player ? "★" : "") + entry.modelData.name
                    font.pixelSize: Theme.textSmall
                    font.weight: entry.modelData.player ? Font.Bold : Font.Normal
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    Column {
        id: charts
        anchors.top: legend.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
        visible: screen.hasPoints
        readonly property real chartHeight: (height - 2 * spacing) / 3
        spacing: 12
        TrendChart { objectName: "cities"; title: "城池"; field: "cities"; width: charts.width; height: charts.chartHeight }
        TrendChart { objectName: "soldiers"; title: "兵力"; field: "soldiers"; width: charts.width; height: charts.chartHeight }
        TrendChart { objectName: "gold"; title: "铜钱"; field: "gold"; width: charts.width; height: charts.chartHeight }
    }

    GameText {
        objectName: "empty"
        anchors.centerIn: charts
        visible: !screen.hasPoints
        text: "尚无记录：每月初一记下各国的城池、兵力与铜钱。"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkSoft
    }
}
