#include "ui/screens/screens.h"

#include <QtQml/qqml.h>

#include "ui/dialogs/show_hide_image.h"
#include "ui/dialogs/text_moved_by_tween.h"
#include "ui/screens/back_key.h"
#include "ui/screens/home_script.h"
#include "ui/screens/main_script.h"
#include "ui/screens/welcome_script.h"

namespace orvan::ui {

namespace {

template <typename T>
Stage::Factory Make() {
  return [](const Node& root) { return new T(root); };
}

}  // namespace

void RegisterEffects() {
  static const bool registered = [] {
    qmlRegisterType<ShowHideImage>("Orvan.Effects", 1, 0, "ShowHideImage");
    qmlRegisterType<TextMovedByTween>("Orvan.Effects", 1, 0, "TextMovedByTween");
    return true;
  }();
  (void)registered;
}

void RegisterScreens(Stage& stage) {
  stage.RegisterComponent("scenes/Welcome", Make<WelcomeScript>());
  stage.RegisterComponent("scenes/Main", Make<MainScript>());
  stage.RegisterComponent("scenes/Home", Make<HomeScript>());
  BackKey::Install(stage);
}

}  // namespace orvan::ui
