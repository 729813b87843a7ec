import QtQuick
import Orvan

// A number to type; the caller checks it.
InputBody {
    backButton: "list/cancel"
    field.inputMethodHints: Qt.ImhDigitsOnly // qmllint disable type property
}
