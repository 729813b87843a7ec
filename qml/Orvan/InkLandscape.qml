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

    Repeater {
        model: [
            { base: 0.78, peak: 0.46, shade: "#9c9084", alpha: 0.35, phase: 0.0 },
            { base: 0.86, peak: 0.58, shade: "#6e645b", alpha: 0.45, phase: 0.37 },
            { base: 0.97, peak: 0.72, shade: "#3b342f", alpha: 0.55, phase: 0.71 }
        ]
        Shape {
            id: hill
            required property var modelData
            anchors.fill: parent
            opacity: hill.modelData.alpha * land.mist
            ShapePath {
                strokeWidth: -1
                fillColor: hill.modelData.shade
                startX: 0; startY: hill.height * hill.modelData.base
                PathCurve { x: hill.width * (0.12 + hill.modelData.phase * 0.1); y: hill.height * (hill.modelData.peak + 0.06) }
                PathCurve { x: hill.width * (0.30 + hill.modelData.phase * 0.12); y: hill.height * hill.modelData.peak }
                PathCurve { x: hill.width * (0.48 + hill.modelData.phase * 0.05); y: hill.height * (hill.modelData.peak + 0.09) }
                PathCurve { x: hill.width * (0.70 - hill.modelData.phase * 0.08); y: hill.height * (hill.modelData.peak - 0.03) }
                PathCurve { x: hill.width * 0.88; y: hill.height * (hill.modelData.peak + 0.07) }
                PathCurve { x: hill.width; y: hill.height * (hill.modelData.peak + 0.02) }
                PathLine { x: hill.width; y: hill.height }
                PathLine { x: 0; y: hill.height }
                PathLine { x: 0; y: hill.height * hill.modelData.base }
            }
        }
    }
}
