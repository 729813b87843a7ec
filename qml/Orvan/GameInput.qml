import QtQuick

// A text field: the typed text is the child "Text", the hint shown while it is empty "Placeholder".
// (Qt 6.4's type information does not name the type of inputMethodHints, so qmllint cannot follow
// its alias.)
// qmllint disable alias
Rectangle {
    id: field
    property alias text: input.text
    property alias placeholder: hint.text
    property alias input: input
    property alias inputMethodHints: input.inputMethodHints

    implicitHeight: 120
    radius: Theme.radius
    color: "#fffaf0"
    border.color: input.activeFocus ? Theme.vermilion : Theme.inkSoft
    border.width: Theme.border

    TextInput {
        id: input
        objectName: "Text"
        anchors.fill: parent
        anchors.leftMargin: 36
        anchors.rightMargin: 36
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        font.family: Theme.textFont
        font.pixelSize: Theme.textLarge
        selectByMouse: true
        clip: true
    }
    Text {
        id: hint
        objectName: "Placeholder"
        anchors.fill: input
        // Where the typed text will stand.
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        visible: input.text.length === 0
        color: Theme.inkFaint
        font.family: Theme.textFont
        font.pixelSize: Theme.textLarge
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        onPressed: function(mouse) { input.forceActiveFocus(); mouse.accepted = false }
    }
}
