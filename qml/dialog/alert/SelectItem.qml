import QtQuick
import Orvan

// One entry of a pick list.
ListRow {}
