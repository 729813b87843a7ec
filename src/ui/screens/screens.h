#pragma once

#include <string>
#include <vector>

#include "ui/kit/stage.h"
#include "ui/kit/template_names.h"

namespace orvan::ui {

// A template that a component of the game opens: the names the component looks up in it and, for
// a scene, the component made with every instance (dialogs and screens are made by their openers,
// with the openers' arguments). A new screen adds its line here.
struct RegisteredTemplate {
  std::string path;
  TemplateNames names;
  Stage::Factory factory;
};
const std::vector<RegisteredTemplate>& RegisteredTemplates();

// Registers the effects the templates use; call once before any template loads.
void RegisterEffects();
// Gives the stage the components of the game's scenes and screens, and its back key.
void RegisterScreens(Stage& stage);

}  // namespace orvan::ui
