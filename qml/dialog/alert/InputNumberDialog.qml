import QtQuick
import Orvan

// A number to type; the caller checks it.
InputBody {
    field.inputMethodHints: Qt.ImhDigitsOnly // qmllint disable type property
}
