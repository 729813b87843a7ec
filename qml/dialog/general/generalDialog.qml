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

    // Where a row's stats begin, and each one's share of the width (0.2, 0.32, 0.22, 0.26), so
    // that "1200/1200" and "12.5%" keep their size; the column heads above the list share them.
    readonly property int statsX: 60
    readonly property list<real> statShares: [0.2, 0.32, 0.22, 0.26]

    // One general: name, level and stars on the first line, age, strength, command and bonus below.
    property Component tempItem: Component {
        Rectangle {
            id: general
            width: parent ? parent.width : 900
            height: 184
            radius: Theme.radius
            color: Theme.paperDeep
            border.color: Theme.paperEdge
            border.width: 3

            Rectangle {
                x: 24
                width: 12
                height: parent.height - 44
                anchors.verticalCenter: parent.verticalCenter
                radius: 4
                color: Theme.vermilion
            }
            TitleText {
                objectName: "name"
                x: 60
                y: 16
                width: 300
                height: 72
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.titleSize
                elide: Text.ElideRight
            }
            TitleText {
                objectName: "level"
                x: 370
                y: 16
                width: 170
                height: 72
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.textLarge
                color: Theme.vermilionDeep
                elide: Text.ElideRight
            }
            Item {
                objectName: "star"
                x: general.width - width - 30
                y: 26
                width: 260
                height: 52
                StarPicture {
                    objectName: "Image"
                    height: parent.height
                }
            }
            // Age, strength, command and bonus under the list's column heads.
            GameText { objectName: "age"; x: screen.statsX; y: 100; width: (general.width - screen.statsX - 30) * 0.2; height: 64; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; elide: Text.ElideRight }
            GameText { objectName: "hp"; x: screen.statsX + (general.width - screen.statsX - 30) * 0.2; y: 100; width: (general.width - screen.statsX - 30) * 0.32; height: 64; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; elide: Text.ElideRight }
            GameText { objectName: "command"; x: screen.statsX + (general.width - screen.statsX - 30) * 0.52; y: 100; width: (general.width - screen.statsX - 30) * 0.22; height: 64; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; elide: Text.ElideRight }
            GameText { objectName: "buff"; x: screen.statsX + (general.width - screen.statsX - 30) * 0.74; y: 100; width: (general.width - screen.statsX - 30) * 0.26; height: 64; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; elide: Text.ElideRight }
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

    Row {
        id: heads
        x: screen.statsX
        width: parent.width - 18 - screen.statsX - 30
        height: 56
        Repeater {
            model: ["年龄", "体力", "统率", "加成"]
            GameText {
                required property string modelData
                required property int index
                width: heads.width * screen.statShares[index]
                height: heads.height
                text: modelData
                verticalAlignment: Text.AlignVCenter
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
        }
    }

    RowList {
        anchors.top: heads.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        contentName: "listBox"
        spacing: 16
        emptyText: "帐下尚无武将"
    }

    actions: GameButton {
        objectName: "recruit"
        height: Theme.buttonHeight
        text: "招募武将"
        width: 420
    }
}
