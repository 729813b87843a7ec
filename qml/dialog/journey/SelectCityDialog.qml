pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The neighbour choice of the expedition setup: the city above, below, left and right of the
// current one, each with its owner; a side the map lacks has no button.
Item {
    // What the back key presses.
    readonly property string backButton: "Box/back"
    DialogShade {}

    // One side: its compass seal and the city's button, the owner's name in the country's colour.
    component Side: Row {
        id: side
        property alias compass: seal.characters
        property string buttonName
        spacing: 26
        Seal {
            id: seal
            size: 96
            visible: cityButton.visible
            anchors.verticalCenter: parent.verticalCenter
        }
        GameButton {
            id: cityButton
            objectName: side.buttonName
            kind: "paper"
            width: 640
            fontSize: Theme.textLarge
            // The owner's name alone is bold, as its markup asks.
            label.textFormat: Text.StyledText
            label.font.weight: Font.Normal
        }
    }

    Panel {
        objectName: "Box"
        anchors.centerIn: parent
        width: 900
        height: column.implicitHeight + 2 * padding
        padding: 60

        Column {
            id: column
            width: parent.width
            spacing: 36

            TitleText {
                width: parent.width
                text: "选择目的地"
                font.pixelSize: Theme.titleSize
                color: Theme.vermilionDeep
            }
            Rectangle { width: parent.width; height: 3; color: Theme.paperEdge }
            Column {
                objectName: "cityList"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 28
                Side { compass: "北"; buttonName: "TopCity" }
                Side { compass: "南"; buttonName: "BottomCity" }
                Side { compass: "西"; buttonName: "LeftCity" }
                Side { compass: "东"; buttonName: "RightCity" }
            }
            Rectangle { width: parent.width; height: 3; color: Theme.paperEdge }
            GameButton {
                objectName: "back"
                text: "返回"
                width: 360
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
