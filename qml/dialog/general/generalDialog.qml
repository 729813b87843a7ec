pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The general screen: the generals of the city, one row each with its grade in stars, and the
// recruitment of new ones.
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"
    title: "帐下武将"
    seal: "武将"

    // One general: name, level and stars on the first line, age, strength, command and bonus below.
    property Component tempItem: Component {
        Item {
            width: parent ? parent.width : 900
            height: 200

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                radius: Theme.radius
                color: Theme.paperDeep
                border.color: Theme.paperEdge
                border.width: 3
            }
            Rectangle {
                x: 24
                width: 12
                height: parent.height - 60
                anchors.verticalCenter: parent.verticalCenter
                radius: 4
                color: Theme.vermilion
            }
            TitleText {
                objectName: "name"
                x: 60
                y: 24
                width: 300
                height: 72
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.titleSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 30
            }
            TitleText {
                objectName: "level"
                x: 370
                y: 24
                width: 170
                height: 72
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.textLarge
                color: Theme.vermilionDeep
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
            }
            Item {
                objectName: "star"
                anchors.right: parent.right
                anchors.rightMargin: 30
                y: 34
                width: starImage.implicitWidth
                height: 52
                StarPicture {
                    id: starImage
                    objectName: "Image"
                    height: parent.height
                }
            }
            Row {
                id: stats
                x: 60
                y: 108
                width: parent.width - 90
                Repeater {
                    // Each stat's share of the row, so that "1200/1200" and "12.5%" keep their size.
                    model: [ ["age", "年龄", 0.2], ["hp", "体力", 0.32], ["command", "统率", 0.22], ["buff", "加成", 0.26] ]
                    Row {
                        id: stat
                        required property var modelData
                        width: stats.width * stat.modelData[2]
                        height: 64
                        spacing: 10
                        GameText {
                            text: stat.modelData[1]
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.inkFaint
                            font.pixelSize: Theme.textSmall
                        }
                        GameText {
                            objectName: stat.modelData[0]
                            width: stat.width - 90
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Theme.textSize
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 22
                        }
                    }
                }
            }
        }
    }

    // The star-grade pictures the rows show, for 1 to 5 stars.
    Repeater {
        model: 5
        StarPicture {
            required property int index
            objectName: "x" + (index + 1)
            picture: index + 1
            visible: false
        }
    }

    RowList {
        anchors.top: parent.top
        anchors.bottom: recruit.top
        anchors.bottomMargin: 30
        width: parent.width
        contentName: "listBox"
        spacing: 4
        emptyText: "帐下尚无武将"
    }

    GameButton {
        id: recruit
        objectName: "recruit"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: "招募武将"
        width: 420
    }
}
