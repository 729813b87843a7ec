import QtQuick
import Orvan

// A question with a cancelling and a confirming button.
MessageBody {
    backButton: "Holder/SubmitBox/cancel"
    GameButton { objectName: "cancel"; text: "取消"; kind: "paper"; width: 320 }
    GameButton { objectName: "success"; text: "确定"; width: 320 }
}
