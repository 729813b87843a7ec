import QtQuick

// A pressable tablet with its label in the child "Text". "seal" is the vermilion button of the
// main action, "paper" the quiet one, "ink" the dark one.
Item {
    id: button
    property alias text: label.text
    property alias label: label
    property string kind: "seal"
    property int fontSize: Theme.textLarge
    signal clicked()

    implicitWidth: Math.max(300, label.implicitWidth + 96)
    implicitHeight: Theme.buttonHeight
    opacity: enabled ? 1 : 0.5

    readonly property color face: kind === "seal" ? Theme.vermilion : kind === "ink" ? Theme.ink : Theme.paper
    readonly property color edge: kind === "paper" ? Theme.inkSoft : Qt.darker(face, 1.4)
    readonly property color textColor: kind === "paper" ? Theme.ink : Theme.paper

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        radius: Theme.radius
        color: Qt.darker(button.face, 1.6)
        opacity: 0.45
    }
    Rectangle {
        id: plate
        anchors.fill: parent
        anchors.bottomMargin: area.pressed ? 2 : 8
        anchors.topMargin: area.pressed ? 6 : 0
        radius: Theme.radius
        color: area.pressed ? Qt.darker(button.face, 1.15) : button.face
        border.color: button.edge
        border.width: Theme.border
        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            radius: Theme.radius - 6
            color: "transparent"
            border.color: button.textColor
            border.width: 2
            opacity: 0.35
        }
        Text {
            id: label
            objectName: "Text"
            anchors.fill: parent
            anchors.margins: 16
            color: button.textColor
            font.family: Theme.titleFont
            font.pixelSize: button.fontSize
            font.weight: Font.Bold
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
