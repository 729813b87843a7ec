import QtQuick

// A management screen over the home screen: a sheet of paper over the dimmed canvas, the screen's
// seal and title at its top, its content in the middle and a footer with the back button "back"
// always at its left end and the screen's own buttons (`actions`) to its right. The strip of canvas
// above the sheet is left free: the toasts shown over a screen stand there (`toastCentreY`), so
// they never cover a control or the title.
Item {
    id: frame
    property string title
    property string seal
    // Names for scripts and screens that reach the sheet or set the title themselves.
    property string sheetName
    property string titleName
    // A scene of its own (the end of a game) has no screen to go back to, and shows the landscape
    // beneath its sheet instead of the home screen.
    property bool backShown: true
    property bool landscape: false
    default property alias content: body.data
    // The screen's own buttons, laid out in a row at the right of the footer.
    property alias actions: actionRow.data
    property alias actionSpacing: actionRow.spacing
    // The width of the body, for screens that size their columns by it.
    readonly property alias bodyWidth: body.width

    // The middle of the toast band: the free strip above the sheet.
    readonly property real toastCentreY: sheet.y / 2
    // Where the toasts' room ends: the sheet's paper above its heading is free too, so a stack of
    // toasts may reach down to the seal and the title, never over them.
    readonly property real toastRoomBottom: sheet.y + sheet.padding

    InkLandscape {
        anchors.fill: parent
        visible: frame.landscape
        mist: 0.7
    }
    DialogShade { visible: !frame.landscape }

    Panel {
        id: sheet
        objectName: frame.sheetName
        x: 30
        y: 150
        width: frame.width - 60
        height: frame.height - y - 40
        padding: 50

        Row {
            id: heading
            spacing: 30
            Seal {
                id: sealMark
                characters: frame.seal
                size: 110
                anchors.verticalCenter: parent.verticalCenter
            }
            TitleText {
                objectName: frame.titleName
                text: frame.title
                width: Math.min(implicitWidth, sheet.width - 2 * sheet.padding - sealMark.width - heading.spacing)
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.titleLarge
                color: Theme.vermilionDeep
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 40
            }
        }
        Rectangle {
            id: rule
            y: heading.height + 22
            width: parent.width
            height: 3
            color: Theme.paperEdge
        }
        Item {
            id: body
            anchors.top: rule.bottom
            anchors.topMargin: 26
            anchors.bottom: footer.top
            anchors.bottomMargin: 30
            width: parent.width
        }
        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.buttonHeight
            GameButton {
                objectName: "back"
                visible: frame.backShown
                width: 280
                height: parent.height
                text: "返回"
                kind: "paper"
            }
            Row {
                id: actionRow
                x: frame.backShown ? parent.width - width : (parent.width - width) / 2
                height: parent.height
                spacing: 24
            }
        }
    }
}
