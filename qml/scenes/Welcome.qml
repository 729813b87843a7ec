import QtQuick
import Orvan

// The start scene: the game's seal on paper while the title scene is on its way.
Item {
    objectName: "Canvas"

    InkLandscape { anchors.fill: parent; mist: 0.7 }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -160
        spacing: 70
        Seal {
            anchors.horizontalCenter: parent.horizontalCenter
            characters: "九州城池"
            size: 380
        }
        TitleText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "运筹帷幄 · 决胜千里"
            font.pixelSize: Theme.textLarge
            color: Theme.inkSoft
        }
    }
    // The splash comes over this scene at once; it carries the advisory too.
    HealthAdvisory {}
}
