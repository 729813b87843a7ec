#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "ui/kit/node.h"

namespace orvan::ui {

// The lists' inline markup for a country's name ("<color=#RRGGBBAA><b>name</b></color>", the
// colour as red, green, blue, alpha) as the styled text a template's Text shows with
// `textFormat: Text.StyledText`. Only those two tags are read; every other character is shown as
// it stands, so the angle brackets around an owner ("北城 <无>") stay visible.
QString StyledTextFromMarkup(std::string_view markup);

// Shows `markup` at `node`'s text element as styled text.
void ShowMarkup(const Node& node, std::string_view markup);

// `colour` made opaque and darkened, keeping its hue, until it reads on the theme's paper: the
// countries' colours are pale map tints (under half opaque, some of them yellow or cyan).
QColor LegibleOnPaper(const QColor& colour);

}  // namespace orvan::ui
