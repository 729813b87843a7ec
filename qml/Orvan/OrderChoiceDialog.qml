import QtQuick

// What a city can put in one of its queues, one row a choice: the training dialog and the
// workshop's products. The rule of the queue ("hint") is written by the screen from the game's
// rules; `emptyText` says what a city without the building must build first.
Item {
    id: dialog
    property string title
    property string emptyText
    property alias rowSpacing: rows.spacing
    // What the back key presses.
    readonly property string backButton: "Box/back"
    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.centerIn: parent
        width: 980
        height: 1560
        padding: 44

        TitleText {
            id: title
            width: parent.width
            height: 90
            text: dialog.title
            font.pixelSize: Theme.titleSize
            color: Theme.vermilionDeep
        }
        GameText {
            id: hint
            objectName: "hint"
            anchors.top: title.bottom
            width: parent.width
            height: 50
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }
        ScrollBox {
            id: rows
            anchors.top: hint.bottom
            anchors.topMargin: 16
            anchors.bottom: back.top
            anchors.bottomMargin: 24
            width: parent.width
        }
        GameText {
            anchors.centerIn: rows
            visible: rows.column.children.length === 0
            width: parent.width
            text: dialog.emptyText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkFaint
            font.pixelSize: Theme.textSmall
        }
        GameButton {
            id: back
            objectName: "back"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            text: "返回"
            kind: "paper"
        }
    }
}
