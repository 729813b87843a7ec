// The UI tests run the real templates offscreen with the software renderer.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "ui/kit/game_fonts.h"
#include "ui/screens/screens.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  orvan::ui::LoadGameFonts(orvan::ui::AssetDir());
  orvan::ui::RegisterEffects();
  return RUN_ALL_TESTS();
}
