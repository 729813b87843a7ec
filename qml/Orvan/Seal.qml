import QtQuick

// A square vermilion seal with its characters carved out in paper colour, two to a column.
Rectangle {
    id: seal
    property string characters: "九州"
    property int size: 180
    width: size
    height: size
    radius: size * 0.08
    color: Theme.vermilion
    border.color: Theme.vermilionDeep
    border.width: size * 0.04
    rotation: -4

    Rectangle {
        anchors.fill: parent
        anchors.margins: seal.size * 0.07
        color: "transparent"
        border.color: Theme.paper
        border.width: seal.size * 0.03
        radius: seal.size * 0.04
    }
    Text {
        anchors.centerIn: parent
        width: parent.width * 0.8
        text: seal.characters.length > 2 ? seal.characters : seal.characters.split("").join("\n")
        color: Theme.paper
        font.family: Theme.titleFont
        font.weight: Font.Black
        font.pixelSize: seal.characters.length > 2 ? seal.size * 0.28 : seal.size * 0.36
        lineHeight: 0.9
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
