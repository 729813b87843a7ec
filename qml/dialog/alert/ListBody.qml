import QtQuick
import Orvan

// The frame of the pick lists: the panel "list", 100 units of title on top, the rows of
// "Scroll View/Viewport/Content" below it (110 units a row) and `footer` units left free at the bottom. Its height is
// set by the dialog kit from the number of entries.
Item {
    id: body
    // The element the back key presses, as the dialog's own way back.
    property string backButton
    property int footer: 20
    default property alias extras: panel.content

    DialogShade {}

    Panel {
        id: panel
        objectName: "list"
        anchors.centerIn: parent
        width: 900
        height: 450
        padding: 0

        TitleText {
            objectName: "Text"
            x: 70
            width: parent.width - 140
            height: 100
            font.pixelSize: Theme.textLarge
            color: Theme.vermilionDeep
            fontSizeMode: Text.Fit
            minimumPixelSize: 26
            wrapMode: Text.Wrap
        }
        ScrollBox {
            x: 64
            y: 100
            width: parent.width - 110
            height: parent.height - 100 - body.footer
        }
    }
}
