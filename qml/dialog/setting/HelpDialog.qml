import QtQuick
import Orvan

// The game's help: its text, written into this template when the game is built, laid out by its
// "【…】" headings, with "·" lines as a list.
Item {
    id: dialog
    // What the back key presses.
    readonly property string backButton: "Box/back"

    HelpText { id: help }

    // [{ heading, lines: [{ text, bullet }] }] in the order of the text.
    readonly property var sections: {
        var out = []
        var current = null
        var lines = help.text.split("\n")
        for (var i = 0; i < lines.length; ++i) {
            var line = lines[i].trim()
            if (line.length === 0) continue
            var heading = line.match(/^【(.+)】$/)
            if (heading) {
                current = { heading: heading[1], lines: [] }
                out.push(current)
                continue
            }
            if (current === null) {
                current = { heading: "", lines: [] }
                out.push(current)
            }
            var bullet = line.charAt(0) === "·"
            current.lines.push({ text: bullet ? line.substring(1).trim() : line, bullet: bullet })
        }
        return out
    }

    DialogShade {}

    Panel {
        objectName: "Box"
        anchors.centerIn: parent
        width: 960
        height: 1680
        padding: 64

        Row {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            height: 110
            Seal { characters: "攻略"; size: 92; anchors.verticalCenter: parent.verticalCenter }
            TitleText {
                anchors.verticalCenter: parent.verticalCenter
                text: "游戏帮助"
                font.pixelSize: Theme.titleLarge
                color: Theme.vermilionDeep
            }
        }

        ScrollBox {
            anchors.top: title.bottom
            anchors.topMargin: 30
            anchors.bottom: back.top
            anchors.bottomMargin: 36
            width: parent.width
            contentName: "Sections"
            spacing: 34

            Repeater {
                model: dialog.sections
                Column {
                    id: section
                    required property var modelData
                    width: parent ? parent.width : 0
                    spacing: 14
                    Row {
                        visible: section.modelData.heading !== ""
                        spacing: 18
                        Rectangle {
                            width: 12
                            height: 52
                            radius: 3
                            color: Theme.vermilion
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        TitleText {
                            text: section.modelData.heading
                            font.pixelSize: Theme.textLarge
                            color: Theme.vermilionDeep
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                    Repeater {
                        model: section.modelData.lines
                        Item {
                            id: entry
                            required property var modelData
                            width: parent ? parent.width : 0
                            height: line.implicitHeight
                            Text {
                                visible: entry.modelData.bullet
                                x: 12
                                text: "◆"
                                color: Theme.gold
                                font.family: Theme.textFont
                                font.pixelSize: Theme.textSmall * 0.6
                                y: Theme.textSmall * 0.35
                            }
                            GameText {
                                id: line
                                x: entry.modelData.bullet ? 48 : 0
                                width: parent.width - x
                                text: entry.modelData.text
                                font.pixelSize: Theme.textSmall
                                lineHeight: 1.3
                            }
                        }
                    }
                }
            }
        }

        GameButton {
            id: back
            objectName: "back"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: "返回"
            width: 420
        }
    }
}
