// The lists' markup of a country's name as the styled text the templates draw: the two tags read,
// the colour legible on the paper, everything else shown as it stands.

#include "ui/screens/country_markup.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRegularExpression>
#include <cmath>
#include <string>
#include <vector>

#include "model/color.h"
#include "model/common.h"
#include "ui/kit/node.h"

namespace orvan::ui {
namespace {

// The font tag of a colour given as "#RRGGBB", as the paper shows it.
std::string FontOf(const char* rgb) {
  return "<font color=\"" + ToStdString(LegibleOnPaper(QColor(rgb)).name()) + "\">";
}

TEST(CountryMarkupTest, TheGamesTagsBecomeStyledTextAndTheRestStaysAsWritten) {
  struct Case {
    std::string markup;
    std::string styled;
  };
  const std::vector<Case> cases = {
      {"<color=#FF00766B><b>吴国</b></color>", FontOf("#FF0076") + "<b>吴国</b></font>"},
      {"<color=#0000ff><b>蜀</b></color>", FontOf("#0000ff") + "<b>蜀</b></font>"},
      {"城1 <<color=#00FF00FF><b>魏</b></color>>", "城1 &lt;" + FontOf("#00FF00") + "<b>魏</b></font>&gt;"},
      {"北城 <无>", "北城 &lt;无&gt;"},
      {"<无>", "&lt;无&gt;"},
      {"<b>大汉</b>", "<b>大汉</b>"},
      {"a & b", "a &amp; b"},
      {"A&B<i>", "A&amp;B&lt;i&gt;"},
      {"<color=#XYZ><b>x", "&lt;color=#XYZ&gt;<b>x"},  // not a colour: shown as written
      {"<color=#GG0000FF>x</color>", "&lt;color=#GG0000FF&gt;x&lt;/color&gt;"},
      {"x</color>", "x&lt;/color&gt;"},  // a closing tag without its opening one is text
  };
  for (const Case& c : cases) EXPECT_EQ(ToStdString(StyledTextFromMarkup(c.markup)), c.styled) << c.markup;
}

TEST(CountryMarkupTest, ReadsRedGreenBlueAlpha) {
  // "#FF000080" is half-opaque red, not Qt's reading of it (alpha FF, then a dark blue).
  const QString red = StyledTextFromMarkup("<color=#FF000080><b>赤</b></color>");
  const QRegularExpressionMatch match = QRegularExpression(R"re(color="(#[0-9a-f]{6})")re").match(red);
  ASSERT_TRUE(match.hasMatch()) << red.toStdString();
  const QColor shown(match.captured(1));
  EXPECT_GT(shown.red(), 150);
  EXPECT_EQ(shown.green(), 0);
  EXPECT_EQ(shown.blue(), 0);
}

TEST(CountryMarkupTest, EveryCountryColourReadsOnThePaper) {
  const QColor paper(0xf4, 0xea, 0xd5);
  auto luminance = [](const QColor& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  for (const Color& colour : Common::COUNTRYSCOLOR()) {
    const QColor shown = LegibleOnPaper(ToQColor(colour));
    EXPECT_EQ(shown.alpha(), 255);
    EXPECT_GE((luminance(paper) + 0.05) / (luminance(shown) + 0.05), 4.5) << shown.name().toStdString();
  }
}

}  // namespace
}  // namespace orvan::ui
