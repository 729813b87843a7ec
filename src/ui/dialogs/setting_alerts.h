#pragma once

#include <string>

#include "ui/kit/component.h"

namespace orvan::ui {

// The components of the settings dialog and of the help and document dialogs it opens.

// "dialog/setting/settingDialog": save, load, music, the two documents, help, quit and back. The
// game clock is stopped before it opens and started again by its back button, so a save from here
// writes a game that no step is changing.
class SettingAlert : public Component {
  Q_OBJECT
 public:
  static constexpr char kMusicOn[] = "音乐:开";
  static constexpr char kMusicOff[] = "音乐:关";
  static constexpr char kQuitQuestion[] = "退出前请注意保存游戏进度";

  explicit SettingAlert(const Node& root);
  void Open() override;
  static TemplateNames Names();

  static void StopTheClock();

 private:
  void ShowMusicState(bool playing);
  void SwitchMusic();
  void AskToQuit();
  void Back();

  // The scene's root, whose audio source plays the music, and the music button's label.
  Node canvas_;
  Node soundText_;
};

// "dialog/setting/HelpDialog": the help text is the template's own.
class HelpAlert : public Component {
  Q_OBJECT
 public:
  using Component::Component;
  void Open() override;
  static TemplateNames Names();
};

// "dialog/setting/WebTextDialog": one of the game's documents, in full, under its title.
class WebTextAlert : public Component {
  Q_OBJECT
 public:
  WebTextAlert(const Node& root, std::string title, std::string document);
  void Open() override;
  static TemplateNames Names();

  static std::string UserAgreement();
  static std::string PrivacyPolicy();

 private:
  std::string title_;
  std::string document_;
};

}  // namespace orvan::ui
