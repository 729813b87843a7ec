import QtQuick

// The game's name beside its seal, over the line under it, in a box of the canvas: drawn once when
// the game is built (tools/make_title.cpp), at the canvas's own scale, and shown on the title scene
// as that picture.
Item {
    width: Theme.titleHeadingWidth
    height: Theme.titleHeadingHeight

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        // Room above for the seal's tilted corners.
        y: 16
        spacing: 30
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            TitleText {
                text: "九州城池"
                font.pixelSize: Theme.titleHuge
                font.weight: Font.Black
                color: Theme.ink
                style: Text.Raised
                styleColor: Theme.paperEdge
            }
            Seal {
                anchors.verticalCenter: parent.verticalCenter
                characters: "城池"
                size: 120
            }
        }
        TitleText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "百城之地　九国争雄"
            font.pixelSize: Theme.textLarge
            color: Theme.inkSoft
        }
    }
}
