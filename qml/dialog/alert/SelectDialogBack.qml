import QtQuick
import Orvan

// A pick list of records with a back button under the rows.
ListBody {
    backButton: "list/back"
    footer: 142
    GameButton {
        objectName: "back"
        text: "返回"
        kind: "paper"
        width: 320
        height: 84
        fontSize: Theme.textSize
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 26
    }
}
