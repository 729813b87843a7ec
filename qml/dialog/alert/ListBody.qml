import QtQuick
import Orvan

// The frame of the pick lists: the panel "list", 110 units of title on top, the rows of
// "Scroll View/Viewport/Content" below it and `footer` units left free at the bottom. Its height is
// set by the dialog kit from the number of entries.
Item {
    id: body
    property int footer: 10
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
            height: 110
            font.pixelSize: Theme.textLarge
            color: Theme.vermilionDeep
            fontSizeMode: Text.Fit
            minimumPixelSize: 26
            wrapMode: Text.Wrap
        }
        ScrollBox {
            x: 64
            y: 110
            width: parent.width - 128
            height: parent.height - 110 - body.footer
        }
    }
}
