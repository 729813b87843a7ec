pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// The expedition setup: the target, the gold to carry, the soldiers, goods and generals picked
// out of the city, and the send.
ScreenFrame {
    id: screen
    // What the back key presses.
    readonly property string backButton: "back"
    title: "出征"
    seal: "出征"

    // A picked soldier stack or goods item: "name" and "count".
    property Component soldierItem: Component { CountRow {} }
    property Component propItem: Component { CountRow {} }
    // A picked general: "name" above "hp", "command" and "buff".
    property Component generalItem: Component {
        PickRow {
            height: 150
            twoLines: true
            GameText {
                objectName: "name"
                y: 14
                width: parent.width
                height: 60
                font.pixelSize: Theme.textLarge
                font.family: Theme.titleFont
                font.weight: Font.Bold
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            Row {
                y: 80
                height: 52
                spacing: 14
                Repeater {
                    model: [["体力", "hp", 260], ["统帅", "command", 130], ["加成", "buff", 170]]
                    Row {
                        id: cell
                        required property var modelData
                        spacing: 8
                        GameText {
                            text: cell.modelData[0]
                            color: Theme.inkFaint
                            font.pixelSize: Theme.textSmall
                            height: 52
                            verticalAlignment: Text.AlignVCenter
                        }
                        GameText {
                            objectName: cell.modelData[1]
                            width: cell.modelData[2]
                            height: 52
                            font.pixelSize: Theme.textSmall
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 22
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }

    // The frame of a picked row: a band of paper with its cancel button "more" at the right end,
    // beside the first line of a row of two lines (so the second has the whole width).
    component PickRow: Item {
        id: row
        default property alias content: body.data
        property bool twoLines: false
        width: parent ? parent.width : 900
        height: Theme.rowHeight

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 5
            anchors.bottomMargin: 5
            radius: Theme.radius
            color: Theme.paperDeep
            border.color: Theme.paperEdge
            border.width: 2
        }
        Item {
            id: body
            x: 28
            width: row.twoLines ? row.width - 56 : more.x - 48
            height: parent.height
        }
        GameButton {
            id: more
            objectName: "more"
            text: "取消"
            kind: "paper"
            width: 150
            height: 80
            fontSize: Theme.textSmall
            x: row.width - width - 14
            y: row.twoLines ? 18 : (row.height - height) / 2
        }
    }

    // One list of the expedition setup: its title and buttons on top, the picked rows below in a
    // scrolling list whose column is named `contentName`.
    component PickSection: Item {
        id: section
        property string title
        property alias contentName: list.contentName
        property alias emptyText: list.emptyText
        default property alias buttons: buttonRow.data
        property int headerHeight: 90

        TitleText {
            x: 8
            text: section.title
            height: section.headerHeight
            font.pixelSize: Theme.textLarge
            color: Theme.vermilionDeep
        }
        Row {
            id: buttonRow
            anchors.right: parent.right
            height: section.headerHeight
            spacing: 20
        }
        Rectangle {
            y: section.headerHeight
            width: parent.width
            height: parent.height - section.headerHeight
            radius: Theme.radius
            color: Qt.lighter(Theme.paper, 1.03)
            border.color: Theme.paperEdge
            border.width: 3
            RowList {
                id: list
                anchors.fill: parent
                anchors.margins: 14
                spacing: 0
            }
        }
    }

    component CountRow: PickRow {
        GameText {
            objectName: "name"
            width: parent.width * 0.5
            height: parent.height
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        GameText {
            objectName: "count"
            x: parent.width * 0.5
            width: parent.width * 0.5
            height: parent.height
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            color: Theme.vermilionDeep
        }
    }

    // A labelled line of the header: what it is, its value and the button that sets it.
    component FieldLine: Rectangle {
        id: line
        property string label
        property string valueName
        property string buttonName
        property string buttonText
        property bool styledValue: false
        property color valueColor: Theme.ink
        property string placeholder
        height: 120
        radius: Theme.radius
        color: Theme.paperDeep
        border.color: Theme.paperEdge
        border.width: 2
        GameText {
            x: 28
            width: 170
            height: parent.height
            text: line.label
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
            wrapMode: Text.NoWrap
            verticalAlignment: Text.AlignVCenter
        }
        GameText {
            x: 200
            height: parent.height
            visible: valueText.text.length === 0
            text: line.placeholder
            color: Theme.inkFaint
            font.pixelSize: Theme.textSmall
            verticalAlignment: Text.AlignVCenter
        }
        GameText {
            id: valueText
            objectName: line.valueName
            x: 200
            width: setButton.x - x - 20
            height: parent.height
            textFormat: line.styledValue ? Text.StyledText : Text.PlainText
            color: line.valueColor
            font.family: Theme.titleFont
            font.weight: line.styledValue ? Font.Normal : Font.Bold
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
            verticalAlignment: Text.AlignVCenter
        }
        GameButton {
            id: setButton
            objectName: line.buttonName
            text: line.buttonText
            kind: "paper"
            width: 270
            height: 96
            fontSize: Theme.textSize
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    FieldLine {
        id: target
        width: parent.width
        label: "目的地"
        buttonName: "selectCity"
        buttonText: "选择城池"
        valueName: "cityTv"
        styledValue: true
        placeholder: "尚未选择"
    }
    FieldLine {
        id: gold
        anchors.top: target.bottom
        anchors.topMargin: 14
        width: parent.width
        label: "携带铜钱"
        buttonName: "AddCost"
        buttonText: "输入铜钱"
        valueName: "costTv"
        placeholder: "不携带"
        valueColor: Theme.gold
    }

    Column {
        id: picks
        // What the three lists share of the height below the two lines.
        readonly property real listsHeight: height - 2 * spacing
        anchors.top: gold.bottom
        anchors.topMargin: 14
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 12

        PickSection {
            width: parent.width
            height: picks.listsHeight * 0.38
            title: "兵种"
            contentName: "soldierListBox"
            emptyText: "尚未选择兵种"
            GameButton { objectName: "addSoldier"; text: "添加兵种"; width: 250; height: 84; fontSize: Theme.textSize; anchors.verticalCenter: parent.verticalCenter }
            GameButton { objectName: "addAllSoldier"; text: "全部上阵"; kind: "ink"; width: 250; height: 84; fontSize: Theme.textSize; anchors.verticalCenter: parent.verticalCenter }
        }
        PickSection {
            width: parent.width
            height: picks.listsHeight * 0.24
            title: "物资"
            contentName: "propListBox"
            emptyText: "尚未选择物资"
            GameButton { objectName: "addProp"; text: "添加物资"; width: 250; height: 84; fontSize: Theme.textSize; anchors.verticalCenter: parent.verticalCenter }
        }
        PickSection {
            width: parent.width
            height: picks.listsHeight * 0.38
            title: "武将"
            contentName: "generalListBox"
            emptyText: "尚未选择武将"
            GameButton { objectName: "addGeneral"; text: "添加武将"; width: 250; height: 84; fontSize: Theme.textSize; anchors.verticalCenter: parent.verticalCenter }
            GameButton { objectName: "addAllGeneral"; text: "全部上阵"; kind: "ink"; width: 250; height: 84; fontSize: Theme.textSize; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    actions: GameButton { objectName: "go"; text: "出征"; width: 400; height: Theme.buttonHeight }
}
