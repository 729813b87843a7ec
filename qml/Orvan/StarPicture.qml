pragma ComponentBehavior: Bound
import QtQuick

// A general's grade: `picture` stars of gold edged in vermilion, in a row from the left, each as
// high as the picture; any count outside 1 to 5 draws none. A screen shows one picture in another
// element by handing on its `picture`. Drawn as text, so that a scrolling list clips it like
// everything else in its rows.
Item {
    id: stars
    property int picture: 0
    readonly property int count: picture >= 1 && picture <= 5 ? picture : 0
    readonly property real starSize: height

    implicitHeight: 48
    implicitWidth: 5 * starSize

    Row {
        Repeater {
            model: stars.count
            Text {
                width: stars.starSize
                height: stars.starSize
                text: "★"
                color: Theme.gold
                style: Text.Outline
                styleColor: Theme.vermilionDeep
                font.family: Theme.textFont
                font.pixelSize: stars.starSize * 1.05
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
