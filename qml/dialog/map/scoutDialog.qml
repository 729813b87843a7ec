pragma ComponentBehavior: Bound
import QtQuick
import Orvan

// A scouting report: the city as the scout saw it, its owner in the owner's colour, its level and
// the report's date; every stack of the garrison with its count and strength per soldier, in a
// list that scrolls (a city holds up to 75 kinds); then its generals in short.
ScreenFrame {
    id: dialog
    // What the back key presses.
    readonly property string backButton: "back"

    // One stack: its name, its count and what each of its soldiers strikes, holds and bears.
    property Component stackItem: Component {
        Item {
            width: parent ? parent.width : 0
            height: 80
            ReportCell { objectName: "name"; x: 0; width: parent.width * 0.3 }
            ReportCell {
                objectName: "count"
                x: parent.width * 0.3
                width: parent.width * 0.26
                horizontalAlignment: Text.AlignRight
                font.weight: Font.Bold
            }
            ReportCell {
                objectName: "strength"
                x: parent.width * 0.6
                width: parent.width * 0.4
                horizontalAlignment: Text.AlignRight
                font.pixelSize: Theme.textSmall
                color: Theme.inkSoft
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: Theme.paperEdge
            }
        }
    }
    // One of the three generals of the largest bonus.
    property Component generalItem: Component {
        Item {
            width: parent ? (parent.width - 2 * 20) / 3 : 0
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
            ReportCell { objectName: "name"; x: 18; width: parent.width * 0.56 - 18 }
            ReportCell {
                objectName: "buff"
                x: parent.width * 0.56
                width: parent.width * 0.44 - 18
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
        minimumPixelSize: 20
        font.pixelSize: Theme.textSize
    }
    component Fact: GameText {
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        font.pixelSize: Theme.textSize
    }
    component ColumnTitle: GameText {
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        font.pixelSize: Theme.textSmall
        color: Theme.inkSoft
    }

    seal: "侦察"
    titleName: "cityName"

    // Owner and level on one line, the date of the report and the garrison's size on the next.
    Grid {
        id: facts
        width: parent.width
        columns: 2
        rowSpacing: 10
        Row {
            width: facts.width / 2
            spacing: 12
            Fact { text: "归属:"; color: Theme.inkSoft }
            Fact { objectName: "owner"; width: facts.width / 2 - 140; font.weight: Font.Bold }
        }
        Row {
            width: facts.width / 2
            spacing: 12
            Fact { text: "等级:"; color: Theme.inkSoft }
            Fact { objectName: "level"; font.weight: Font.Bold; color: Theme.vermilionDeep }
        }
        Row {
            width: facts.width / 2
            spacing: 12
            Fact { text: "侦察于"; color: Theme.inkSoft }
            Fact { objectName: "date"; width: facts.width / 2 - 140; font.pixelSize: Theme.textSmall }
        }
        Fact { objectName: "soldierTotal"; width: facts.width / 2; font.weight: Font.Bold }
    }

    // The garrison, every stack of it.
    Rectangle {
        id: garrison
        anchors.top: facts.bottom
        anchors.topMargin: 24
        anchors.bottom: generals.top
        anchors.bottomMargin: 24
        width: parent.width
        color: Theme.paperDeep
        radius: Theme.radius
        border.color: Theme.paperEdge
        border.width: 3

        Item {
            id: columns
            x: 28
            width: parent.width - 56 - 18
            height: 72
            ColumnTitle { x: 0; text: "守军" ; font.weight: Font.Bold; color: Theme.vermilionDeep }
            ColumnTitle {
                x: parent.width * 0.3
                width: parent.width * 0.26
                horizontalAlignment: Text.AlignRight
                text: "兵力"
            }
            ColumnTitle {
                x: parent.width * 0.6
                width: parent.width * 0.4
                horizontalAlignment: Text.AlignRight
                text: "每兵 攻/防/血"
            }
        }
        ScrollBox {
            x: 28
            anchors.top: columns.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            width: parent.width - 56
            spacing: 0
            Column {
                id: stacks
                objectName: "stackBox"
                width: parent.width
            }
            GameText {
                visible: stacks.children.length === 0
                width: parent.width
                height: 72
                verticalAlignment: Text.AlignVCenter
                text: "无兵"
                font.pixelSize: Theme.textSmall
                color: Theme.inkFaint
            }
        }
    }

    // The generals: how many, their bonus in all, and the three of the largest bonus.
    Column {
        id: generals
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 8
        Row {
            spacing: 40
            Fact { objectName: "generalCount"; font.weight: Font.Bold }
            Fact { objectName: "generalBonus"; color: Theme.jade }
        }
        Flow {
            id: topGenerals
            objectName: "generalBox"
            width: parent.width
            spacing: 20
        }
        GameText {
            visible: topGenerals.children.length === 0
            width: parent.width
            height: 80
            verticalAlignment: Text.AlignVCenter
            text: "无武将"
            font.pixelSize: Theme.textSmall
            color: Theme.inkFaint
        }
    }
}
