#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs/alert.h"
#include "ui/kit/component.h"

namespace orvan::ui {

// The components of the dialog kit's templates. Each keeps what its dialog was opened with until
// the dialog closes; every closing button runs its callback first, then dismisses the dialog.

// "dialog/alert/SimpleDIalog" and "dialog/alert/DoubleDialog".
class MessageAlert : public Component {
  Q_OBJECT
 public:
  MessageAlert(const Node& root, std::string title, std::string message, Alert::Action onSuccess,
               std::optional<Alert::Action> onCancel);
  void Open() override;
  static TemplateNames Names(bool withCancel);

 private:
  std::string title_;
  std::string message_;
  Alert::Action onSuccess_;
  std::optional<Alert::Action> onCancel_;
};

// "dialog/alert/SelectDialog" and "dialog/alert/SelectDialogBack", with rows of
// "dialog/Alert/SelectItem"; a pick hands the entry's position to `pick`.
class SelectAlert : public Component {
  Q_OBJECT
 public:
  SelectAlert(const Node& root, std::string title, std::vector<std::string> entries, double listHeight,
              std::function<void(std::size_t)> pick, bool hasBackButton,
              std::vector<std::string> prices = {});
  void Open() override;
  static TemplateNames Names(bool withBackButton);
  // What each entry of "dialog/Alert/SelectItem" must be.
  static TemplateNames EntryNames();

 private:
  std::string title_;
  std::vector<std::string> entries_;
  double listHeight_;
  std::function<void(std::size_t)> pick_;
  bool hasBackButton_;
  std::vector<std::string> prices_;
};

// "dialog/alert/SliderDialog": the chosen number follows the slider and the number field and is
// kept in 64 bits, like the amounts (a city's gold) it chooses from.
class SliderAlert : public Component {
  Q_OBJECT
 public:
  SliderAlert(const Node& root, std::int64_t maxValue, std::string title, Alert::NumberAction callback);
  void Open() override;
  static TemplateNames Names();
  std::int64_t Chosen() const { return chosen_; }

 protected:
  // The submit button: hands the chosen number to the callback, then closes.
  virtual void Submitted();

 private:
  void SliderMoved(double value);
  void FieldChanged(const std::string& text);

  std::int64_t maxValue_;
  std::string title_;
  Alert::NumberAction callback_;
  std::int64_t chosen_ = 0;
};

// "dialog/alert/InputDialog" and "dialog/alert/InputNumberDialog".
class InputAlert : public Component {
  Q_OBJECT
 public:
  InputAlert(const Node& root, std::string text, std::string placeholder, std::optional<std::string> tipName,
             Alert::TextAction onSuccess, Alert::Action onCancel);
  void Open() override;
  static TemplateNames Names();

 private:
  std::string text_;
  std::string placeholder_;
  std::optional<std::string> tipName_;
  Alert::TextAction onSuccess_;
  Alert::Action onCancel_;
};

// "dialog/alert/NewGameDialog": the country's name and the difficulty, then a fresh game.
class NewGameAlert : public Component {
  Q_OBJECT
 public:
  explicit NewGameAlert(const Node& root);
  void Open() override;
  static TemplateNames Names();
  int Difficulty() const { return difficulty_; }

 private:
  void Choose(int difficulty);
  void Go();

  int difficulty_ = 1;
};

// How the kit reads a typed whole number: its value, or which way it overflowed 64 bits.
struct WholeNumber {
  enum class Kind { kValue, kTooLarge, kTooSmall };
  Kind kind = Kind::kValue;
  std::int64_t value = 0;
};
std::optional<WholeNumber> ParseWholeNumber(const std::string& text);

// Text stripped of white space (full-width blanks included) at both ends.
std::string Trimmed(const std::string& text);

}  // namespace orvan::ui
