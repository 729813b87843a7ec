import QtQuick
import Orvan

// The war room: every march that concerns the player, soonest arrival first, the time still to
// march counting down while it is open.
Item {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.fill: parent
        anchors.margins: 30
        anchors.topMargin: 60
        anchors.bottomMargin: 60
        padding: 56

        Row {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 26
            Seal { characters: "军情"; size: 96; anchors.verticalCenter: parent.verticalCenter }
            TitleText {
                anchors.verticalCenter: parent.verticalCenter
                text: "军情"
                font.pixelSize: Theme.titleLarge
                color: Theme.vermilionDeep
            }
        }
        GameText {
            id: summary
            objectName: "summary"
            anchors.top: heading.bottom
            anchors.topMargin: 16
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textSmall
            color: Theme.inkSoft
        }

        RowList {
            anchors.top: summary.bottom
            anchors.topMargin: 24
            anchors.bottom: back.top
            anchors.bottomMargin: 30
            width: parent.width
            spacing: 16
            emptyText: "四境安宁,暂无军情"
        }

        GameButton {
            id: back
            objectName: "back"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            text: "返回"
            kind: "paper"
        }
    }
}
