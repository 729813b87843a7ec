/*
 * Converts the game's colour and bold tags into the HTML subset that a Qt Quick Text draws, and
 * puts the result on a node. The converter walks the text once, swapping each tag it knows and
 * escaping everything between tags, so other angle brackets appear as plain characters. Tags are
 * replaced one by one; whether they are paired is not checked.
 */
#include "ui/screens/markup_text.h"

#include <QQuickItem>
#include <cctype>
#include <string>

namespace orvan::ui {
namespace {

constexpr std::string_view kColourOpen = "<color=#";
constexpr std::string_view kColourClose = "</color>";
constexpr std::string_view kBoldOpen = "<b>";
constexpr std::string_view kBoldClose = "</b>";
// QQuickText::StyledText: the HTML subset Text draws without a document.
constexpr int kStyledTextFormat = 4;

// The cast matters because isxdigit is undefined for negative char values, such as bytes of UTF-8
// text. An empty view passes, so ColourTag tests the length first.
bool IsHex(std::string_view digits) {
  for (char c : digits) {
    if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

// The length of a colour tag "<color=#RRGGBBAA>" or "<color=#RRGGBB>" at the start of `text`, and
// its red, green and blue digits; 0 when `text` does not start with one.
std::size_t ColourTag(std::string_view text, std::string* rgb) {
  if (!text.starts_with(kColourOpen)) return 0;
  const std::size_t close = text.find('>', kColourOpen.size());
  if (close == std::string_view::npos) return 0;
  const std::string_view digits = text.substr(kColourOpen.size(), close - kColourOpen.size());
  if ((digits.size() != 8 && digits.size() != 6) || !IsHex(digits)) return 0;
  *rgb = std::string(digits.substr(0, 6));
  // For "<color=#FF0000FF>" the '>' is at 16, so 17 is returned with "FF0000"; the last two
  // digits, the alpha, are dropped.
  return close + 1;
}

QString Escaped(std::string_view text) { return ToQString(text).toHtmlEscaped(); }

}  // namespace

QString MarkupToStyledText(std::string_view markup) {
  QString styled;
  std::size_t plainStart = 0;
  std::size_t i = 0;
  // Captures by reference, so it takes the plain run from plainStart up to the current i.
  const auto flushPlain = [&] { styled += Escaped(markup.substr(plainStart, i - plainStart)); };
  while (i < markup.size()) {
    const std::string_view rest = markup.substr(i);
    std::string rgb;
    std::size_t tagLength = 0;
    QString replacement;
    if (const std::size_t colour = ColourTag(rest, &rgb); colour > 0) {
      tagLength = colour;
      replacement = QStringLiteral("<font color=\"#%1\">").arg(QString::fromStdString(rgb));
    } else if (rest.starts_with(kColourClose)) {
      tagLength = kColourClose.size();
      replacement = QStringLiteral("</font>");
    } else if (rest.starts_with(kBoldOpen)) {
      tagLength = kBoldOpen.size();
      replacement = QStringLiteral("<b>");
    } else if (rest.starts_with(kBoldClose)) {
      tagLength = kBoldClose.size();
      replacement = QStringLiteral("</b>");
    }
    // Anything unrecognised, a lone '<' included, joins the plain run and is escaped later.
    if (tagLength == 0) {
      ++i;
      continue;
    }
    // The pending text goes out before the tag and before i moves. In "A&<b>B</b>" this writes
    // "A&amp;" ahead of the bold tag.
    flushPlain();
    styled += replacement;
    i += tagLength;
    plainStart = i;
  }
  // Writes the text after the last tag, or all of it when there was none.
  flushPlain();
  return styled;
}

void ShowMarkup(const Node& node, std::string_view markup) {
  const Node text = node.TextElement();
  if (!text) return;
  // The format is set before the text, so the new tags are not first read under another format.
  text.Item()->setProperty("textFormat", kStyledTextFormat);
  text.Item()->setProperty("text", MarkupToStyledText(markup));
}

}  // namespace orvan::ui
