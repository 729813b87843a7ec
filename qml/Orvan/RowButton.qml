import QtQuick

// The button of a list row: a tablet in GameButton's colours, drawn with fewer pieces, since a
// long list makes one for every row. "seal" is vermilion, "paper" the quiet one.
Rectangle {
    id: button
    property alias text: label.text
    property string kind: "seal"
    signal clicked()

    width: 180
    height: 92
    radius: Theme.radius
    color: kind === "seal" ? (area.pressed ? Theme.vermilionDeep : Theme.vermilion)
                           : (area.pressed ? Theme.paperEdge : Theme.paper)
    border.color: kind === "seal" ? Theme.vermilionDeep : Theme.inkSoft
    border.width: Theme.border

    Text {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        color: button.kind === "seal" ? Theme.paper : Theme.ink
        font.family: Theme.titleFont
        font.pixelSize: Theme.textSize
        font.weight: Font.Bold
        textFormat: Text.PlainText
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
