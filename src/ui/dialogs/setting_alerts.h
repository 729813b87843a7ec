#pragma once

#include <string>

#include "actions/session_actions.h"
#include "ui/kit/component.h"

namespace orvan::ui {

// The components of the settings dialog and of the help and document dialogs it opens.

// "dialog/setting/settingDialog": save, load, music, the two documents, help, quit and back. The
// game clock is stopped before it opens, so a save from here writes a game that no step is
// changing; its back button starts the clock again only if it was running then, so a game the
// player paused stays paused.
class SettingAlert : public Component {
  Q_OBJECT
 public:
  static constexpr const char* kMusicOn = actions::kMusicOnText;
  static constexpr const char* kMusicOff = actions::kMusicOffText;
  static constexpr char kQuitQuestion[] = "退出前请注意保存游戏进度";
  static constexpr char kLoadQuestion[] = "读取存档将放弃当前游戏中未保存的进度，确定读取吗?";
  static constexpr char kLoadedToast[] = "已读取存档";

  explicit SettingAlert(const Node& root);
  void Open() override;
  static TemplateNames Names();

  // Stops the clock, remembering for the next settings dialog whether it was running.
  static void StopTheClock();
  // The settings' quit question; the home scene's back key asks it too.
  static void AskToQuit();

 private:
  // The switches of the events the clock stops for, each stored as the player turns it.
  void WirePauseSwitches();
  void SwitchMusic();
  static void AskToLoad();
  void Back();

  // The clock ran when this dialog stopped it.
  bool resumeClock_;

  // The music button's label.
  Node soundText_;
  bool musicOn_ = true;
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
