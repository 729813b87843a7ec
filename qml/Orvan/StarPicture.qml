pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// A general's grade: `picture` five-pointed stars of gold edged in ink, in a row from the left,
// each as high as the picture; any count outside 1 to 5 draws none. A screen shows one picture in
// another element by handing on its `picture`.
Item {
    id: stars
    property int picture: 0
    readonly property int count: picture >= 1 && picture <= 5 ? picture : 0
    readonly property real starSize: height
    readonly property real gap: starSize * 0.12

    implicitHeight: 48
    implicitWidth: 5 * starSize + 4 * gap

    // The ten corners of a star of size `size`, pointing up.
    function corners(size: real): list<point> {
        const points = [];
        const centre = size / 2;
        for (let i = 0; i <= 10; ++i) {
            const radius = i % 2 === 0 ? size * 0.5 : size * 0.21;
            const angle = -Math.PI / 2 + i * Math.PI / 5;
            points.push(Qt.point(centre + radius * Math.cos(angle), centre * 1.06 + radius * Math.sin(angle)));
        }
        return points;
    }

    Row {
        spacing: stars.gap
        Repeater {
            model: stars.count
            Shape {
                width: stars.starSize
                height: stars.starSize
                ShapePath {
                    fillColor: Theme.gold
                    strokeColor: Theme.vermilionDeep
                    strokeWidth: Math.max(2, stars.starSize * 0.06)
                    joinStyle: ShapePath.RoundJoin
                    PathPolyline { path: stars.corners(stars.starSize) }
                }
            }
        }
    }
}
