#pragma once

#include <QString>
#include <string_view>

#include "ui/kit/node.h"

namespace orvan::ui {

// The game writes coloured names with its own tags, "<color=#RRGGBBAA><b>name</b></color>"
// (CountryNameMarkup). This turns them into Qt's styled text: <b> stays bold, a colour becomes a
// font colour drawn opaque (its alpha is how strongly the map tints a tile, far too faint for
// letters), and everything else is shown as written, so a name with "<" or "&" in it stays a name.
QString MarkupToStyledText(std::string_view markup);

// Shows `markup` at `node`'s text element as styled text.
void ShowMarkup(const Node& node, std::string_view markup);

}  // namespace orvan::ui
