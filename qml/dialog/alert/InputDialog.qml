import QtQuick
import Orvan

// A text to type, the field prefilled by the caller.
InputBody { backButton: "list/cancel" }
