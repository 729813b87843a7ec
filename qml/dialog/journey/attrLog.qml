pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The report of a battle the player took part in: the verdict, then each side's stacks (before the
// fight and lost) and its generals with their bonus. Each side scrolls on its own, so eight stacks a
// side and a city's thirty generals stay readable with both sides in view.
Item {
    id: dialog
    // What the back key presses.
    readonly property string backButton: "back"
    // The player's country won the battle (set by the report).
    property bool playerWon: false

    // One stack: its name, its count before the fight and its losses.
    property Component soldierItem: Component {
        Item {
            width: parent ? parent.width : 0
            height: 84
            ReportCell { objectName: "name"; x: 0; width: parent.width * 0.32 }
            ReportCell {
                objectName: "num"
                x: parent.width * 0.32
                width: parent.width * 0.3
                horizontalAlignment: Text.AlignRight
            }
            ReportCell {
                objectName: "die"
                x: parent.width * 0.66
                width: parent.width * 0.34
                horizontalAlignment: Text.AlignRight
                color: Theme.vermilionDeep
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: Theme.paperEdge
            }
        }
    }
    // One general and the bonus it gives its side; two to a line.
    property Component generalItem: Component {
        Item {
            width: parent ? (parent.width - 24) / 2 : 0
            height: 80
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                radius: Theme.radius
                color: Theme.paper
                border.color: Theme.paperEdge
                border.width: 2
            }
            ReportCell { objectName: "name"; x: 24; width: parent.width * 0.55 - 24 }
            ReportCell {
                objectName: "buff"
                x: parent.width * 0.55
                width: parent.width * 0.45 - 24
                horizontalAlignment: Text.AlignRight
                color: Theme.jade
            }
        }
    }

    // A text of a row: one line, shrunk rather than cut when a number is long.
    component ReportCell: GameText {
        height: parent ? parent.height : 0
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
        font.pixelSize: Theme.textSize
    }

    // A side: its heading over the columns, then its stacks and its generals in one scrolling list.
    component Side: Rectangle {
        id: side
        property alias heading: headingText.text
        property alias soldierBoxName: soldiers.objectName
        property alias generalBoxName: generals.objectName
        color: Theme.paperDeep
        radius: Theme.radius
        border.color: Theme.paperEdge
        border.width: 3

        Item {
            id: header
            x: 28
            width: parent.width - 56 - 18
            height: 76
            Rectangle {
                width: headingText.implicitWidth + 36
                height: 56
                anchors.verticalCenter: parent.verticalCenter
                radius: 8
                color: Theme.vermilion
                TitleText {
                    id: headingText
                    anchors.centerIn: parent
                    font.pixelSize: Theme.textSize
                    color: Theme.paper
                }
            }
            ColumnTitle { x: parent.width * 0.32; width: parent.width * 0.3; text: "战前兵力" }
            ColumnTitle { x: parent.width * 0.66; width: parent.width * 0.34; text: "损失" }
        }
        ScrollBox {
            x: 28
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            width: parent.width - 56
            spacing: 0

            Column {
                id: soldiers
                width: parent.width
            }
            ReportNote { visible: soldiers.children.length === 0; text: "无兵" }
            Item {
                width: parent.width
                height: 72
                GameText {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    text: "武将"
                    font.pixelSize: Theme.textSmall
                    color: Theme.inkSoft
                }
            }
            Flow {
                id: generals
                width: parent.width
                spacing: 24
            }
            ReportNote { visible: generals.children.length === 0; text: "无武将" }
        }
    }
    component ColumnTitle: GameText {
        height: parent.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        font.pixelSize: Theme.textSmall
        color: Theme.inkSoft
    }
    component ReportNote: GameText {
        width: parent ? parent.width : 0
        height: 72
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.textSmall
        color: Theme.inkFaint
    }

    DialogShade {}

    Panel {
        anchors.centerIn: parent
        width: 1000
        height: 1800
        padding: 56

        Column {
            width: parent.width
            spacing: 20

            // Where and between whom, and, when the player fought, how it went for the player.
            Item {
                width: parent.width
                height: 64
                GameText {
                    objectName: "battleName"
                    anchors.left: parent.left
                    anchors.right: result.left
                    anchors.rightMargin: result.visible ? 20 : 0
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    font.pixelSize: Theme.textSize
                    color: Theme.ink
                }
                Rectangle {
                    id: result
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: playerResult.text.length > 0
                    width: visible ? playerResult.implicitWidth + 36 : 0
                    height: 60
                    radius: 8
                    color: dialog.playerWon ? Theme.jade : Theme.vermilion
                    TitleText {
                        id: playerResult
                        objectName: "playerResult"
                        anchors.centerIn: parent
                        font.pixelSize: Theme.textSize
                        color: Theme.paper
                    }
                }
            }
            Item {
                width: parent.width
                height: 120
                Seal {
                    characters: "战报"
                    size: 104
                    anchors.verticalCenter: parent.verticalCenter
                }
                TitleText {
                    objectName: "status"
                    anchors.fill: parent
                    anchors.leftMargin: 130
                    anchors.rightMargin: 130
                    font.pixelSize: Theme.titleLarge
                    color: Theme.vermilionDeep
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 40
                }
            }
            Side {
                width: parent.width
                height: 650
                heading: "进攻方"
                soldierBoxName: "startSoldierBox"
                generalBoxName: "startGeneralBox"
            }
            Side {
                width: parent.width
                height: 650
                heading: "防守方"
                soldierBoxName: "endSoldierBox"
                generalBoxName: "endGeneralBox"
            }
            GameButton {
                objectName: "back"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                text: "返回"
            }
        }
    }
}
