import QtQuick
import Orvan

// One entry of a pick list; "price" stands at its right end, for lists whose entries cost something
// (set by the list, empty otherwise).
ListRow {
    GameText {
        id: price
        objectName: "price"
        anchors.right: parent.right
        anchors.rightMargin: 34
        anchors.verticalCenter: parent.verticalCenter
        visible: text.length > 0
        color: Theme.vermilionDeep
        font.pixelSize: Theme.textSmall
        wrapMode: Text.NoWrap
    }
}
