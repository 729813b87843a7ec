pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The soldier screen: the stacks stationed in the city above, its training queue below.
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"
    title: "兵营军务"
    seal: "士兵"

    // The columns of a stack row and of their heading, in canvas units: wide enough for a
    // ten-digit count and a four-digit strength at the row's type size.
    readonly property var stackColumns: [230, 90, 100, 100, 100, 250]

    // One stack stationed in the city; the row itself is the button (a press asks to dismiss it).
    property Component tempItem: Component {
        Item {
            id: stack
            signal clicked()
            width: parent ? parent.width : 900
            height: Theme.rowHeight
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                radius: Theme.radius
                color: press.pressed ? Theme.paperEdge : Theme.paperDeep
                border.color: Theme.paperEdge
                border.width: 2
            }
            Row {
                anchors.fill: parent
                RowCell { objectName: "name"; width: screen.stackColumns[0]; color: Theme.vermilionDeep; font.family: Theme.titleFont; font.weight: Font.Bold }
                RowCell { objectName: "type"; width: screen.stackColumns[1]; color: Theme.inkSoft }
                RowCell { objectName: "hp"; width: screen.stackColumns[2] }
                RowCell { objectName: "attr"; width: screen.stackColumns[3] }
                RowCell { objectName: "def"; width: screen.stackColumns[4] }
                RowCell { objectName: "count"; width: screen.stackColumns[5]; color: Theme.jade; font.weight: Font.Bold }
            }
            MouseArea {
                id: press
                anchors.fill: parent
                onClicked: stack.clicked()
            }
        }
    }

    // One training order: what is trained, how many and the time left, and its menu.
    property Component tempBuildItem: Component {
        Item {
            width: parent ? parent.width : 900
            height: 150
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                radius: Theme.radius
                color: Theme.paperDeep
                border.color: Theme.paperEdge
                border.width: 2
            }
            Rectangle {
                width: 10
                height: parent.height - 50
                x: 22
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.vermilion
                radius: 3
            }
            Column {
                x: 56
                width: parent.width - 56 - 230
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                RowCell {
                    objectName: "name"
                    width: parent.width
                    height: 60
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.vermilionDeep
                    font.family: Theme.titleFont
                    font.weight: Font.Bold
                }
                Row {
                    width: parent.width
                    height: 52
                    RowCell { objectName: "count"; width: parent.width * 0.44; height: 52; fits: true; horizontalAlignment: Text.AlignLeft; size: Theme.textSmall }
                    RowCell { objectName: "time"; width: parent.width * 0.56; height: 52; fits: true; horizontalAlignment: Text.AlignLeft; size: Theme.textSmall; color: Theme.inkSoft }
                }
            }
            RowButton {
                objectName: "more"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 190
                height: 100
                text: "操作"
                kind: "paper"
            }
        }
    }

    Item {
        id: stacks
        width: parent.width
        height: parent.height * 0.53

        TitleText {
            id: stacksTitle
            width: parent.width
            height: 66
            text: "驻守士兵"
            font.pixelSize: Theme.textLarge
            color: Theme.vermilionDeep
        }
        Row {
            id: heading
            anchors.top: stacksTitle.bottom
            height: 56
            Repeater {
                model: ["名称", "兵种", "生命", "攻击", "防御", "数量"]
                RowCell {
                    required property string modelData
                    required property int index
                    width: screen.stackColumns[index]
                    height: 56
                    text: modelData
                    color: Theme.inkFaint
                    size: Theme.textSmall
                }
            }
        }
        RowList {
            anchors.top: heading.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentName: "listBox"
            spacing: 0
            emptyText: "城中暂无士兵"
        }
    }

    Rectangle {
        id: split
        anchors.top: stacks.bottom
        anchors.topMargin: 14
        width: parent.width
        height: 3
        color: Theme.paperEdge
    }

    Item {
        anchors.top: split.bottom
        anchors.topMargin: 14
        anchors.bottom: parent.bottom
        width: parent.width

        TitleText {
            id: queueTitle
            width: parent.width
            height: 66
            text: "训练队列"
            font.pixelSize: Theme.textLarge
            color: Theme.vermilionDeep
        }
        // How many orders the queue holds (set by the screen).
        GameText {
            objectName: "queueLimit"
            anchors.right: parent.right
            anchors.verticalCenter: queueTitle.verticalCenter
            color: Theme.inkFaint
            font.pixelSize: Theme.textSmall
        }
        RowList {
            anchors.top: queueTitle.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            width: parent.width
            contentName: "buildListBox"
            spacing: 0
            emptyText: "暂无训练中的士兵"
        }
    }

    actions: GameButton {
        objectName: "createSoldier"
        width: 420
        height: Theme.buttonHeight
        text: "招募士兵"
    }
}
