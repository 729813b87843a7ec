import QtQuick
import QtQuick.Shapes

// Rice paper with ink-wash mountains and a pale sun: the backdrop of every scene.
Rectangle {
    id: land
    property real mist: 1.0
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#efe3c8" }
        GradientStop { position: 0.55; color: Theme.paper }
        GradientStop { position: 1.0; color: "#e2cfa6" }
    }

    Rectangle {
        x: parent.width * 0.62; y: parent.height * 0.12
        width: parent.width * 0.26; height: width; radius: width / 2
        color: Theme.vermilion
        opacity: 0.16
    }

    // A range of hills: its foot at `base` and its peaks about `peak` (fractions of the height),
    // shifted along by `phase`. Typed properties rather than a model of script objects, so that
    // every binding below is compiled ahead of time.
    component Hill: Shape {
        id: hill
        required property real base
        required property real peak
        required property color shade
        required property real phase
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: hill.shade
            startX: 0; startY: hill.height * hill.base
            PathCurve { x: hill.width * (0.12 + hill.phase * 0.1); y: hill.height * (hill.peak + 0.06) }
            PathCurve { x: hill.width * (0.30 + hill.phase * 0.12); y: hill.height * hill.peak }
            PathCurve { x: hill.width * (0.48 + hill.phase * 0.05); y: hill.height * (hill.peak + 0.09) }
            PathCurve { x: hill.width * (0.70 - hill.phase * 0.08); y: hill.height * (hill.peak - 0.03) }
            PathCurve { x: hill.width * 0.88; y: hill.height * (hill.peak + 0.07) }
            PathCurve { x: hill.width; y: hill.height * (hill.peak + 0.02) }
            PathLine { x: hill.width; y: hill.height }
            PathLine { x: 0; y: hill.height }
            PathLine { x: 0; y: hill.height * hill.base }
        }
    }

    Hill { base: 0.78; peak: 0.46; shade: "#9c9084"; phase: 0.0; opacity: 0.35 * land.mist }
    Hill { base: 0.86; peak: 0.58; shade: "#6e645b"; phase: 0.37; opacity: 0.45 * land.mist }
    Hill { base: 0.97; peak: 0.72; shade: "#3b342f"; phase: 0.71; opacity: 0.55 * land.mist }
}
