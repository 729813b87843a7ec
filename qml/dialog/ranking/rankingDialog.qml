pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The ranking of the countries by the cities they hold, with their relation to the player.
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"
    title: "排行"
    seal: "天下"

    readonly property real nameWidth: 470
    readonly property real numberWidth: 190

    // One country: its name in its colour, its cities and its relation.
    property Component tempItem: Component {
        Item {
            id: countryRow
            // At war with the player (set by the screen).
            property bool hostile: false
            width: parent ? parent.width : 900
            height: 130
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                radius: Theme.radius
                color: Theme.paperDeep
                border.color: Theme.paperEdge
                border.width: 3
            }
            Row {
                anchors.fill: parent
                anchors.leftMargin: 30
                anchors.rightMargin: 30
                // The name in its country's colour with an ink outline, which keeps the light
                // colours (yellow, cyan) readable on the paper. An outline is one unit wide, so the
                // name is laid out at a third of its size and drawn three times as large.
                Item {
                    width: screen.nameWidth
                    height: parent.height
                    Text {
                        readonly property int magnify: 3
                        objectName: "name"
                        width: parent.width / magnify
                        height: parent.height / magnify
                        scale: magnify
                        transformOrigin: Item.TopLeft
                        font.family: Theme.titleFont
                        font.pixelSize: Math.round(Theme.titleSize / magnify)
                        font.weight: Font.Bold
                        color: Theme.ink
                        style: Text.Outline
                        styleColor: Theme.ink
                        textFormat: Text.StyledText
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }
                TitleText {
                    objectName: "cityNum"
                    width: screen.numberWidth
                    height: parent.height
                    font.pixelSize: Theme.textLarge
                }
                TitleText {
                    objectName: "relation"
                    width: parent.width - screen.nameWidth - screen.numberWidth
                    height: parent.height
                    font.pixelSize: Theme.textLarge
                    color: countryRow.hostile ? Theme.vermilion : Theme.jade
                }
            }
        }
    }

    Row {
        id: columns
        x: 30
        width: parent.width - 60
        Repeater {
            model: [["国家", screen.nameWidth, Text.AlignLeft], ["城池", screen.numberWidth, Text.AlignHCenter],
                    ["关系", columns.width - screen.nameWidth - screen.numberWidth, Text.AlignHCenter]]
            GameText {
                required property var modelData
                width: modelData[1]
                text: modelData[0]
                font.pixelSize: Theme.textSmall
                color: Theme.inkFaint
                horizontalAlignment: modelData[2]
            }
        }
    }

    RowList {
        anchors.top: columns.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        contentName: "listBox"
        spacing: 2
    }

    actions: [
        GameButton { objectName: "politics"; text: "外交"; kind: "ink"; width: 270; height: Theme.buttonHeight },
        GameButton { objectName: "trend"; text: "国势"; kind: "ink"; width: 270; height: Theme.buttonHeight }
    ]
}
