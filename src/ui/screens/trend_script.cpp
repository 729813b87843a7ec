#include "ui/screens/trend_script.h"

#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

#include "actions/war_trend.h"
#include "model/orvan_global.h"
#include "ui/kit/node.h"

namespace orvan::ui {
namespace {

// The charts' property the template draws from.
constexpr char kTrendProperty[] = "trend";

template <class Number>
QVariantList Numbers(const std::vector<Number>& values) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(values.size()));
  for (const Number value : values) list.append(static_cast<double>(value));
  return list;
}

// A country's colour at full strength: the map tints its tiles with it translucent, a line over the
// paper needs it solid.
QColor LineColour(const Color& colour) {
  QColor solid = ToQColor(colour);
  solid.setAlphaF(1);
  return solid;
}

QVariantMap ChartData(const actions::WarTrend& trend) {
  QVariantList series;
  for (const actions::TrendSeries& country : trend.series) {
    series.append(QVariantMap{{"name", QString::fromStdString(country.name)},
                              {"color", LineColour(country.color)},
                              {"player", country.isPlayers},
                              {"cities", Numbers(country.cities)},
                              {"soldiers", Numbers(country.soldiers)},
                              {"gold", Numbers(country.gold)}});
  }
  return {{"years", Numbers(trend.years)}, {"series", series}};
}

}  // namespace

void TrendScript::Opened() { ShowTrendOn(Root(), *OrvanGlobal::GetInstance()); }

void TrendScript::ShowTrendOn(const Node& root, const OrvanGlobal& state) {
  root.Item()->setProperty(kTrendProperty, ChartData(actions::TrendOfTheWar(state)));
}

TemplateNames TrendScript::Names() { return {.elements = {BackName()}}; }

}  // namespace orvan::ui
