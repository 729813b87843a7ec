import QtQuick
import Orvan.Effects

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

    // A range of hills (Orvan.Effects' InkHill: its foot at `base`, its peaks about `peak`, shifted
    // along by `phase`), filled as a shape would be but without loading Qt Quick Shapes, whose
    // module and plugin were the largest part of the start-up over a bare window.
    component Hill: InkHill {
        anchors.fill: parent
    }

    Hill { base: 0.78; peak: 0.46; shade: "#9c9084"; phase: 0.0; opacity: 0.35 * land.mist }
    Hill { base: 0.86; peak: 0.58; shade: "#6e645b"; phase: 0.37; opacity: 0.45 * land.mist }
    Hill { base: 0.97; peak: 0.72; shade: "#3b342f"; phase: 0.71; opacity: 0.55 * land.mist }
}
