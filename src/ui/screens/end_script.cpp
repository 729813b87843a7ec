/*
 * Fills the end scene with the fallen country's summary and war charts, then wires its two
 * buttons. Open does all its reading under one lock; the buttons hand over to the new-game offer
 * and to the quit question.
 */
#include "ui/screens/end_script.h"

#include "actions/game_summary.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ports/ports.h"
#include "ui/dialogs/alert.h"
#include "ui/screens/main_script.h"
#include "ui/screens/trend_script.h"

namespace orvan::ui {

void EndScript::Open() {
  const StatePtr state = OrvanGlobal::GetInstance();
  // The summary and the course of the war in one locked read.
  GameStateLock lock;
  const actions::GameSummary summary = actions::SummaryOf(*state);
  Find("countryName").SetText(summary.countryName);
  Find("fall").SetText(summary.fallText);
  Find("stood").SetText(summary.stoodText);
  Find("mostCities").SetText(summary.mostCitiesText);
  // The charts are drawn from the same state as the summary and inside the same lock, so the two
  // cannot disagree.
  TrendScript::ShowTrendOn(Root(), *state);
  Find("newGame").SetText(actions::kNewGameOption);
  Find("quit").SetText(actions::kQuitOption);
  Find("newGame").OnClick([] { MainScript::OfferNewGame(); });
  Find("quit").OnClick([] { AskToQuit(); });
}

// Static and without captures, so the back key can ask the same question without holding the
// scene's component. Quitting happens in the confirmation's action, not here.
void EndScript::AskToQuit() {
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, kQuitQuestion, [] { Platform::Get().scenes->Quit(); });
}

TemplateNames EndScript::Names() {
  TemplateNames names{.elements = {{"countryName", ElementKind::kText},
                                   {"fall", ElementKind::kText},
                                   {"stood", ElementKind::kText},
                                   {"mostCities", ElementKind::kText}}};
  for (const char* button : {"newGame", "quit"}) names.elements.push_back({button, ElementKind::kButton});
  return names;
}

}  // namespace orvan::ui
