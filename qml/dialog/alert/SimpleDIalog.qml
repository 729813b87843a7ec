import QtQuick
import Orvan

// A message with one confirming button.
MessageBody {
    backButton: "Holder/SubmitBox/success"
    GameButton { objectName: "success"; text: "确定"; width: 360 }
}
