import QtQuick
import Orvan

// The war room: every march that concerns the player, soonest arrival first, the time still to
// march counting down while it is open.
ScreenFrame {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    title: "军情"
    seal: "军情"
    sheetName: "Box"

    GameText {
        id: summary
        objectName: "summary"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSmall
        color: Theme.inkSoft
    }

    RowList {
        anchors.top: summary.bottom
        anchors.topMargin: 24
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 16
        emptyText: "四境安宁,暂无军情"
    }
}
