/*
 * Translates a small colour and bold markup into the styled text of a Text element.
 * StyledTextFromMarkup scans once from left to right, replaces the tags it accepts and escapes the
 * text between them, so a rejected tag ends up visible as plain text. Each accepted colour passes
 * through LegibleOnPaper, which darkens it until Contrast reaches the readable minimum against the
 * paper. ShowMarkup puts the result on the element.
 */
#include "ui/screens/country_markup.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/kit/node.h"

namespace orvan::ui {
namespace {

constexpr std::string_view kColourOpen = "<color=#";
constexpr std::string_view kColourClose = "</color>";
constexpr std::string_view kBoldOpen = "<b>";
constexpr std::string_view kBoldClose = "</b>";

// The theme's paper (Theme.paper) and the contrast that body text keeps on it.
const QColor kPaper(0xf4, 0xea, 0xd5);
constexpr double kReadableContrast = 4.5;
// QQuickText::StyledText: the HTML subset Text draws without a document.
constexpr int kStyledTextFormat = 4;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter: equal colours
// give 1, black and white give 1.05 / 0.05 = 21.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// "RRGGBBAA" (or "RRGGBB") as a colour; nothing when it is not one.
std::optional<QColor> ReadRgbaHex(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255 for the six-digit form; "FF000080" gives 255, 0, 0, 128.
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bool ok = false;
    bytes[i / 2] = QString::fromLatin1(hex.data() + i, 2).toInt(&ok, 16);
    if (!ok) return std::nullopt;
  }
  return QColor(bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

QString Escaped(std::string_view plain) { return ToQString(plain).toHtmlEscaped(); }

}  // namespace

QColor LegibleOnPaper(const QColor& colour) {
  QColor legible = colour;
  legible.setAlpha(255);
  // White, for example, takes nine steps: after eight its channels are about 0.43 and the contrast
  // near 4.3, after nine about 0.39 and near 5.
  for (int step = 0; step < 40 && Contrast(legible, kPaper) < kReadableContrast; ++step) {
    legible.setRgbF(legible.redF() * 0.9F, legible.greenF() * 0.9F, legible.blueF() * 0.9F);
  }
  return legible;
}

QString StyledTextFromMarkup(std::string_view markup) {
  QString styled;
  std::size_t plainFrom = 0;
  std::size_t at = 0;
  int openColours = 0;  // a closing tag without its opening one is text like any other
  auto takePlain = [&](std::size_t upTo) { styled += Escaped(markup.substr(plainFrom, upTo - plainFrom)); };
  while (at < markup.size()) {
    std::string_view tag;
    QString replacement;
    if (StartsWith(markup, at, kColourOpen)) {
      const std::size_t close = markup.find('>', at);
      const std::optional<QColor> colour =
          close == std::string_view::npos
              ? std::nullopt
              : ReadRgbaHex(markup.substr(at + kColourOpen.size(), close - at - kColourOpen.size()));
      // A bad colour leaves `tag` empty, so the opening stays text, and its closing tag does too
      // unless another colour is open.
      if (colour) {
        tag = markup.substr(at, close + 1 - at);
        ++openColours;
        replacement = "<font color=\"" + LegibleOnPaper(*colour).name(QColor::HexRgb) + "\">";
      }
    } else if (StartsWith(markup, at, kColourClose) && openColours > 0) {
      tag = kColourClose;
      --openColours;
      replacement = "</font>";
    } else if (StartsWith(markup, at, kBoldOpen) || StartsWith(markup, at, kBoldClose)) {
      tag = markup.substr(at, markup[at + 1] == '/' ? kBoldClose.size() : kBoldOpen.size());
      replacement = ToQString(tag);
    }
    if (tag.empty()) {
      ++at;
      continue;
    }
    // For "x<b>" the tag is found at 1: "x" is escaped and added, then `at` and plainFrom both
    // move to 4, so nothing is copied twice.
    takePlain(at);
    styled += replacement;
    at += tag.size();
    plainFrom = at;
  }
  takePlain(markup.size());
  return styled;
}

void ShowMarkup(const Node& node, std::string_view markup) {
  const Node text = node.TextElement();
  if (!text) return;
  text.Item()->setProperty("textFormat", kStyledTextFormat);
  text.Item()->setProperty("text", StyledTextFromMarkup(markup));
}

}  // namespace orvan::ui
