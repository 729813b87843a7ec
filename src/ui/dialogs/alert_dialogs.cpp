/*
 * Fills the message, pick-list, slider, text-input and new-game dialogs and wires their buttons.
 * The constructors only store what the dialog was given; Open writes it into the template's
 * elements and connects the handlers. The message, list and input buttons close through
 * CloseAfter, while the slider's submit and the new-game buttons have paths of their own. The
 * Names functions list the element paths that Open looks up, so a path changed in one must change
 * in the other and in the template.
 */
#include "ui/dialogs/alert_dialogs.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <utility>

#include "actions/command.h"
#include "model/orvan_global.h"
#include "ui/kit/rows.h"
#include "ui/kit/stage.h"

namespace orvan::ui {

namespace {

constexpr char kItemTemplate[] = "dialog/Alert/SelectItem";

// Runs a closing button's callback, then closes the dialog it belongs to.
void CloseAfter(const Node& button, const Node& dialog, std::function<void()> callback) {
  // The handler keeps its own copies of the dialog's node and the callback, so it needs nothing
  // from the component that wired it.
  button.OnClick([dialog, callback = std::move(callback)] {
    // An empty callback is allowed: the back buttons pass nullptr and only close.
    if (callback) callback();
    Alert::Dismiss(dialog);
  });
}

}  // namespace

// Goes through QString because its trimmed() knows Unicode white space, which a check of single
// UTF-8 bytes would miss.
std::string Trimmed(const std::string& text) { return ToStdString(ToQString(text).trimmed()); }

// Accepts an optional sign followed by digits only: " +42 " gives 42, while "", "-", "4.2" and
// "+-5" give nullopt. Twenty nines give kTooLarge, and with a minus in front kTooSmall; value then
// stays 0, so callers must look at kind first.
std::optional<WholeNumber> ParseWholeNumber(const std::string& raw) {
  const std::string text = Trimmed(raw);
  std::size_t start = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  // Catches both the empty text and a lone sign, which also makes the reads of text[0] below
  // valid.
  if (start == text.size()) return std::nullopt;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  // from_chars reads a leading minus itself but rejects a plus, so only the plus is skipped.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  WholeNumber number;
  auto [end, error] = std::from_chars(first, text.data() + text.size(), number.value);
  if (error == std::errc::result_out_of_range) {
    number.kind = text[0] == '-' ? WholeNumber::Kind::kTooSmall : WholeNumber::Kind::kTooLarge;
  } else if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return number;
}

MessageAlert::MessageAlert(const Node& root, std::string title, std::string message, Alert::Action onSuccess,
                           std::optional<Alert::Action> onCancel)
    : Component(root),
      title_(std::move(title)),
      message_(std::move(message)),
      onSuccess_(std::move(onSuccess)),
      onCancel_(std::move(onCancel)) {}

void MessageAlert::Open() {
  Root().SetText("Holder/TitleBox/Title/Text", title_.empty() ? Alert::kDefaultTitle : title_);
  Root().SetText("Holder/Message/Text", message_);
  CloseAfter(Find("Holder/SubmitBox/success"), Root(), onSuccess_);
  // An absent onCancel_ means a dialog without a cancel button, so none is looked up; a present
  // but empty one still gives a button that just closes.
  if (onCancel_) CloseAfter(Find("Holder/SubmitBox/cancel"), Root(), *onCancel_);
}

SelectAlert::SelectAlert(const Node& root, std::string title, std::vector<std::string> entries,
                         double listHeight, std::function<void(std::size_t)> pick, bool hasBackButton,
                         std::vector<std::string> prices)
    : Component(root),
      title_(std::move(title)),
      entries_(std::move(entries)),
      listHeight_(listHeight),
      pick_(std::move(pick)),
      hasBackButton_(hasBackButton),
      prices_(std::move(prices)) {}

// Rows are identified by position, not by text, so two entries that read the same still report
// different picks.
void SelectAlert::Open() {
  Root().SetText("list/Text", title_);
  // The template knows how much its title of this many lines takes beyond the rows' room.
  Find("list").SetHeight(listHeight_ + Root().Item()->property("titleRoom").toDouble());
  // The entries out of view are made as the list scrolls to them, from the entries kept here.
  RowsInView::Rebuild(
      Find("list/Scroll View/Viewport/Content"), RowSource::NamedByTheScreen(kItemTemplate), entries_.size(),
      [this](const Node& entry, std::size_t i) {
        entry.TextElement().SetText(entries_[i]);
        entry.SetName(entries_[i]);  // so a script can pick it by path
        // The price list may be shorter than the entries, or empty for a plain list; rows beyond
        // its end keep their template's price text.
        if (i < prices_.size()) entry.SetText("price", prices_[i]);
        CloseAfter(entry, Root(), [pick = pick_, i] { pick(i); });
      },
      [this](std::size_t i) { return entries_[i]; });
  // This button closes without calling pick_, so the caller hears nothing.
  if (hasBackButton_) CloseAfter(Find("list/back"), Root(), nullptr);
}

SliderAlert::SliderAlert(const Node& root, std::int64_t maxValue, std::string title,
                         Alert::NumberAction callback)
    : Component(root), maxValue_(maxValue), title_(std::move(title)), callback_(std::move(callback)) {}

void SliderAlert::Open() {
  Root().SetText("Box/Text", title_);
  Node field = Find("Box/InputField");
  Node slider = Find("Box/Slider");
  // The starting values are set before the handlers are connected and agree with chosen_, which
  // starts at 0.
  field.SetText("0");
  slider.SetMaximum(static_cast<double>(maxValue_));
  slider.SetValue(0);
  slider.OnValueChanged([this](double value) { SliderMoved(value); });
  field.OnTextChanged([this](const std::string& text) { FieldChanged(text); });
  // Submit calls the virtual Submitted instead of going through CloseAfter, so that a derived
  // dialog such as CountAlert can decide whether to close.
  Find("Box/submit").OnClick([this] { Submitted(); });
  CloseAfter(Find("Box/back"), Root(), nullptr);
}

void SliderAlert::Submitted() {
  if (callback_) callback_(chosen_);
  Alert::Dismiss(Root());
}

// Fractions are cut off: with a maximum of 100, 37.9 chooses 37 and 100.0 chooses 100. A maximum
// of 9223372036854775807 rounds up to 2^63 as a double, which would not fit when cast back, so the
// top end takes maxValue_ itself.
void SliderAlert::SliderMoved(double value) {
  // Compared as doubles first: a maximum near the top of 64 bits has no exact double.
  chosen_ =
      value >= static_cast<double>(maxValue_) ? maxValue_ : static_cast<std::int64_t>(std::trunc(value));
  Find("Box/InputField").SetText(std::to_string(chosen_));
}

// Corrects an out-of-range number in the field, then takes the choice from what the field holds.
// With a maximum of 100, "250" becomes "100" and chooses 100, and "-3" becomes "0" and chooses 0.
// Text that is no number, such as an emptied field, is left alone and chosen_ keeps its last
// value.
void SliderAlert::FieldChanged(const std::string& text) {
  Node field = Find("Box/InputField");
  if (auto number = ParseWholeNumber(text)) {
    // A number beyond 64 bits carries no usable value, so its kind alone tells which end it
    // passed.
    const bool negative = number->kind == WholeNumber::Kind::kTooSmall ||
                          (number->kind == WholeNumber::Kind::kValue && number->value < 0);
    const bool aboveMax = number->kind == WholeNumber::Kind::kTooLarge ||
                          (number->kind == WholeNumber::Kind::kValue && number->value > maxValue_);
    if (negative) {
      field.SetText("0");
    } else if (aboveMax) {
      field.SetText(std::to_string(maxValue_));
    }
  }
  // Reads the field again rather than `text`, which still holds the number from before the
  // correction.
  auto current = ParseWholeNumber(field.Text());
  if (current && current->kind == WholeNumber::Kind::kValue) chosen_ = current->value;
}

InputAlert::InputAlert(const Node& root, std::string text, std::string placeholder,
                       std::optional<std::string> tipName, Alert::TextAction onSuccess,
                       Alert::Action onCancel)
    : Component(root),
      text_(std::move(text)),
      placeholder_(std::move(placeholder)),
      tipName_(std::move(tipName)),
      onSuccess_(std::move(onSuccess)),
      onCancel_(std::move(onCancel)) {}

void InputAlert::Open() {
  Root().SetText("list/Text", text_);
  Root().SetText("list/InputField/Placeholder", placeholder_);
  // Without a tipName the field keeps the text its template gave it.
  if (tipName_) Root().SetText("list/InputField", *tipName_);
  Node typed = Find("list/InputField/Text");
  // The text is read at the click, not now; this relies on CloseAfter running the callback before
  // the dialog is dismissed.
  CloseAfter(Find("list/submit"), Root(), [typed, onSuccess = onSuccess_] {
    if (onSuccess) onSuccess(Trimmed(typed.Text()));
  });
  CloseAfter(Find("list/cancel"), Root(), onCancel_);
  if (typed) typed.Item()->forceActiveFocus();
}

NewGameAlert::NewGameAlert(const Node& root) : Component(root) {}

void NewGameAlert::Open() {
  // Sets the tints and difficulty_ together, so the buttons show a choice from the start.
  Choose(1);
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    Find("Box/nBox/n" + std::to_string(difficulty)).OnClick([this, difficulty] { Choose(difficulty); });
  }
  Find("Box/Holder/back").OnClick([this] { Alert::Dismiss(Root()); });
  Find("Box/Holder/go").OnClick([this] { Go(); });
}

// Repaints all three buttons at each choice, so exactly one is grey and the earlier one turns
// white again.
void NewGameAlert::Choose(int difficulty) {
  static const QColor kChosen(0x80, 0x80, 0x80);
  static const QColor kOther(Qt::white);
  difficulty_ = difficulty;
  for (int each = 1; each <= 3; ++each) {
    Find("Box/nBox/n" + std::to_string(each)).SetTint(each == difficulty ? kChosen : kOther);
  }
}

// A refused command shows its reason as a toast and leaves the dialog open with the name and
// difficulty as they were; the home scene is loaded only once the game has started.
void NewGameAlert::Go() {
  const actions::Outcome outcome = actions::ApplyCommand(
      *OrvanGlobal::GetInstance(),
      actions::StartNewGame{.name = Find("Box/InputField").Text(), .difficulty = difficulty_});
  if (!outcome.done) {
    Alert::ShowToast(outcome.text);
    return;
  }
  Stage::Current().LoadScene("Home");
}

TemplateNames MessageAlert::Names(bool withCancel) {
  TemplateNames names{.elements = {{"Holder/TitleBox/Title/Text", ElementKind::kText},
                                   {"Holder/Message/Text", ElementKind::kText},
                                   {"Holder/SubmitBox/success", ElementKind::kButton}}};
  // Both additions belong to the two-button template only; asking the simple one for them would
  // demand elements it is not meant to have.
  if (withCancel) names.elements.push_back({"Holder/SubmitBox/cancel", ElementKind::kButton});
  // The line a question may add under its message (the go question's odds).
  if (withCancel) names.elements.push_back({Alert::kNotePath, ElementKind::kText});
  return names;
}

TemplateNames SelectAlert::Names(bool withBackButton) {
  TemplateNames names{.elements = {{"list", ElementKind::kElement},
                                   {"list/Text", ElementKind::kText},
                                   {"list/Scroll View/Viewport/Content", ElementKind::kElement}},
                      .rowPaths = {kItemTemplate}};
  if (withBackButton) names.elements.push_back({"list/back", ElementKind::kButton});
  return names;
}

// Mirrors how Open uses a row: it is clicked, its text is set, and "price" is filled when there is
// a price.
TemplateNames SelectAlert::EntryNames() {
  return {.elements = {{"", ElementKind::kButton}, {"", ElementKind::kText}, {"price", ElementKind::kText}}};
}

TemplateNames SliderAlert::Names() {
  return {.elements = {{"Box/Text", ElementKind::kText},
                       {"Box/InputField", ElementKind::kInput},
                       {"Box/Slider", ElementKind::kSlider},
                       {"Box/submit", ElementKind::kButton},
                       {"Box/back", ElementKind::kButton}}};
}

TemplateNames InputAlert::Names() {
  // The inner Text is listed as an input because Open reads the typed text from it and gives it
  // the focus.
  return {.elements = {{"list/Text", ElementKind::kText},
                       {"list/InputField", ElementKind::kInput},
                       {"list/InputField/Placeholder", ElementKind::kText},
                       {"list/InputField/Text", ElementKind::kInput},
                       {"list/submit", ElementKind::kButton},
                       {"list/cancel", ElementKind::kButton}}};
}

TemplateNames NewGameAlert::Names() {
  return {.elements = {{"Box/InputField", ElementKind::kInput},
                       {"Box/nBox/n1", ElementKind::kButton},
                       {"Box/nBox/n2", ElementKind::kButton},
                       {"Box/nBox/n3", ElementKind::kButton},
                       {"Box/Holder/back", ElementKind::kButton},
                       {"Box/Holder/go", ElementKind::kButton}}};
}

}  // namespace orvan::ui
