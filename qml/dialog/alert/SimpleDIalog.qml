import QtQuick
import Orvan

// A message with one confirming button.
MessageBody {
    GameButton { objectName: "success"; text: "确定"; width: 360 }
}
