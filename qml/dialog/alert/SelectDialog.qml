import QtQuick
import Orvan

// A pick list of texts; its last entry, "返回", closes it.
ListBody { backButton: "返回" }
