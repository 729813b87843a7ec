import QtQuick

// A choice of a set (the difficulty of a new game): its picture takes the tint the screen gives,
// grey for the chosen one and white for the others.
Item {
    id: tile
    property color tint: Theme.unchosen
    property alias text: label.text
    property string caption: ""
    signal clicked()

    readonly property bool dark: tint.hslLightness < 0.7

    implicitWidth: 280
    implicitHeight: 170

    Rectangle {
        id: image
        objectName: "Image"
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.tint(Theme.paper, Qt.rgba(tile.tint.r * 0.3, tile.tint.g * 0.3, tile.tint.b * 0.3, tile.dark ? 0.9 : 0))
        border.color: tile.dark ? Theme.vermilion : Theme.inkSoft
        border.width: tile.dark ? 8 : Theme.border
    }
    Column {
        anchors.centerIn: parent
        spacing: 6
        Text {
            id: label
            objectName: "Text"
            anchors.horizontalCenter: parent.horizontalCenter
            color: tile.dark ? Theme.paper : Theme.ink
            font.family: Theme.titleFont
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.caption
            visible: text.length > 0
            color: tile.dark ? Theme.paperDeep : Theme.inkSoft
            font.family: Theme.textFont
            font.pixelSize: Theme.textSmall
            textFormat: Text.PlainText
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
