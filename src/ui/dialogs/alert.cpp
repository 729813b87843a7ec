/*
 * Puts the game's dialogs, pick lists and toasts on screen. Some calls post their work to the UI
 * queue and return before the dialog exists; others build it at once and hand back its root node.
 * Queued work owns copies of its texts, records and callbacks, so the caller's may be gone when it
 * runs. Pick lists give SelectAlert only names and a function taking an index, which turns the
 * index back into the record or text and passes that to the caller's callback.
 */
#include "ui/dialogs/alert.h"

#include <utility>

#include "actions/battle_report.h"
#include "model/general_model.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "ports/ports.h"
#include "ui/dialogs/alert_dialogs.h"
#include "ui/dialogs/attr_log_dialog.h"
#include "ui/dialogs/setting_alerts.h"
#include "ui/dialogs/toast_place.h"
#include "ui/kit/stage.h"

namespace orvan::ui {

namespace {

constexpr double kRowHeight = 110;
// The fixed heights below, 1110 and 1220, are those of nine rows: 9 * 110 + 120 and 9 * 110 + 230.
// A change to this number or to kRowHeight must change them too.
constexpr std::size_t kMostRowsShown = 9;

// These overloads let ShowRecordList read a name the same way whether the record keeps it in a
// field or behind a method. Another record type needs its own overload here.
const std::string& NameOf(const GeneralModel& general) { return general.name; }
const std::string& NameOf(const SoldierModel& stack) { return stack.Name(); }

}  // namespace

// The work may run after the caller has returned, so it must capture what it needs by value, not
// by reference.
void Alert::Queue(std::function<void()> build) { Platform::Get().uiQueue->Post(std::move(build)); }

// Names are built in the order of the records, so the index picked among the names is also the
// index of the record.
template <typename Item>
void Alert::ShowRecordList(std::vector<Item> records, const std::string& title,
                           std::function<void(const Item&)> callback) {
  Queue([records = std::move(records), title, callback = std::move(callback)] {
    std::vector<std::string> names;
    names.reserve(records.size());
    for (const auto& record : records) names.push_back(NameOf(record));
    // Takes its own copy of the records, because a pick comes after the queued work that built the
    // list has ended. An empty callback is allowed and makes the pick do nothing further.
    auto pick = [records, callback](std::size_t index) {
      if (callback) callback(records[index]);
    };
    Open<SelectAlert>("dialog/alert/SelectDialogBack", title, std::move(names),
                      Alert::RecordListHeight(records.size()), pick, true);
  });
}

// Three entries give 3 * 110 + 120 = 450; from nine entries on the height stays at 1110.
double Alert::SelectListHeight(std::size_t entries) {
  return entries <= kMostRowsShown ? double(entries) * kRowHeight + 120 : 1110;
}

// As SelectListHeight, with 110 more around the rows: three records give 560.
double Alert::RecordListHeight(std::size_t entries) {
  return entries <= kMostRowsShown ? double(entries) * kRowHeight + 230 : 1220;
}

// Built at once, not queued, so it must be called where the UI may be touched. The returned node
// is destroyed after kToastSeconds; a caller should not count on it for longer.
Node Alert::ShowToast(const std::string& tips_str) {
  Node toast = Stage::Current().Show("dialog/alert/TipsDialog");
  toast.SetText("Box/Text", tips_str);
  PlaceToast(toast);
  Stage::Current().After(kToastSeconds, toast.Item(), [toast] { Dismiss(toast); });
  return toast;
}

void Alert::SetDialogPosition(const Node& dialogBar) { FillParent(dialogBar); }

void Alert::Dismiss(const Node& obj) { obj.Destroy(); }

void Alert::ShowSimpleDialog(const std::string& title, const std::string& message, Action onSuccess) {
  Queue([title, message, onSuccess = std::move(onSuccess)] { OpenSimpleDialog(title, message, onSuccess); });
}

Node Alert::OpenSimpleDialog(const std::string& title, const std::string& message, Action onSuccess) {
  // Passing nullopt tells MessageAlert that there is no cancel action at all.
  return Component::RootOf(
      Open<MessageAlert>("dialog/alert/SimpleDIalog", title, message, std::move(onSuccess), std::nullopt));
}

void Alert::ShowDoubleDialog(const std::string& title, const std::string& message, Action onSuccess,
                             Action onCancel) {
  Queue([title, message, onSuccess = std::move(onSuccess), onCancel = std::move(onCancel)] {
    OpenDoubleDialog(title, message, onSuccess, onCancel);
  });
}

Node Alert::OpenDoubleDialog(const std::string& title, const std::string& message, Action onSuccess,
                             Action onCancel) {
  // The optional is always filled, even when onCancel is an empty function, which keeps this case
  // distinct from the simple dialog's nullopt.
  return Component::RootOf(Open<MessageAlert>("dialog/alert/DoubleDialog", title, message,
                                              std::move(onSuccess),
                                              std::optional<Action>(std::move(onCancel))));
}

// The same list without prices: an empty price list goes along.
void Alert::ShowSelectListDialog(std::vector<std::string> arrStr, const std::string& title,
                                 TextAction callback) {
  ShowPricedSelectListDialog(std::move(arrStr), {}, title, std::move(callback));
}

void Alert::ShowPricedSelectListDialog(std::vector<std::string> arrStr, std::vector<std::string> prices,
                                       const std::string& title, TextAction callback) {
  Queue([entries = std::move(arrStr), prices = std::move(prices), title,
         callback = std::move(callback)]() mutable {
    // The back entry is added before the height is taken and before pick copies the entries, so it
    // has its row and a valid index: three texts make four rows, 560 high. Prices are not extended
    // to match, and pick makes no exception for this entry: the callback receives kBackEntry like
    // any other text.
    entries.emplace_back(kBackEntry);
    const double height = SelectListHeight(entries.size());
    auto pick = [entries, callback](std::size_t index) {
      if (callback) callback(entries[index]);
    };
    Open<SelectAlert>("dialog/alert/SelectDialog", title, entries, height, pick, false, prices);
  });
}

void Alert::ShowSelectSoldierListDialog(std::vector<SoldierModel> arrStr, const std::string& title,
                                        SoldierAction callback) {
  ShowRecordList(std::move(arrStr), title, std::move(callback));
}

// Goods are listed as copies: what is picked is named by its name, not held.
void Alert::ShowSelectPropListDialog(std::vector<PropModel> arrStr, const std::string& title,
                                     PropAction callback) {
  Queue([goods = std::move(arrStr), title, callback = std::move(callback)] {
    std::vector<std::string> names;
    names.reserve(goods.size());
    for (const PropModel& item : goods) names.push_back(item.name);
    // The callback gets a reference to the copy held here, valid during the call; a caller that
    // needs the item later must copy it.
    auto pick = [goods, callback](std::size_t index) {
      if (callback) callback(goods[index]);
    };
    Open<SelectAlert>("dialog/alert/SelectDialogBack", title, std::move(names),
                      Alert::RecordListHeight(goods.size()), pick, true);
  });
}

void Alert::ShowSelectGeneralListDialog(std::vector<GeneralModel> arrStr, const std::string& title,
                                        GeneralAction callback) {
  ShowRecordList(std::move(arrStr), title, std::move(callback));
}

// Opened at once, unlike the input dialogs below, so the caller gets the node straight away.
Node Alert::ShowSliderDiaog(std::int64_t maxValue, const std::string& title, NumberAction callback) {
  return Component::RootOf(
      Open<SliderAlert>("dialog/alert/SliderDialog", maxValue, title, std::move(callback)));
}

void Alert::ShowInputDialog(const std::string& text, const std::string& placeholder,
                            const std::string& tipName, TextAction onSuccess, Action onCancel) {
  // Capturing by value copies the strings behind the reference parameters, so temporaries may be
  // passed.
  Queue([=] {
    Open<InputAlert>("dialog/alert/InputDialog", text, placeholder, std::optional<std::string>(tipName),
                     onSuccess, onCancel);
  });
}

void Alert::ShowNumberInputDialog(const std::string& text, const std::string& placeholder,
                                  TextAction onSuccess, Action onCancel) {
  Queue([=] {
    // The number template is opened without a tip name, hence nullopt in its place.
    Open<InputAlert>("dialog/alert/InputNumberDialog", text, placeholder, std::nullopt, onSuccess, onCancel);
  });
}

void Alert::ShowAttrLogDialog(BattleReport report) {
  Queue([report = std::move(report)] { OpenAttrLogDialog(report); });
}

Node Alert::OpenAttrLogDialog(const BattleReport& report) {
  // The dialog is given the view that ReportView makes of the report, not the report itself.
  return Component::RootOf(Open<AttrLogDialog>("dialog/journey/attrLog", actions::ReportView(report)));
}

Node Alert::ShowNewGame() { return Component::RootOf(Open<NewGameAlert>("dialog/alert/NewGameDialog")); }

Node Alert::ShowSettingDialog() {
  // The clock is stopped before the dialog is built, so no hour is started behind the open
  // settings by a clock still running.
  SettingAlert::StopTheClock();
  return Component::RootOf(Open<SettingAlert>("dialog/setting/settingDialog"));
}

Node Alert::ShowHelpDialog() { return Component::RootOf(Open<HelpAlert>("dialog/setting/HelpDialog")); }

// Shares its template with ShowWebText1Dialog; only the second argument differs, the user
// agreement here and the privacy policy there.
Node Alert::ShowWebTextDialog(const std::string& text) {
  return Component::RootOf(
      Open<WebTextAlert>("dialog/setting/WebTextDialog", text, WebTextAlert::UserAgreement()));
}

Node Alert::ShowWebText1Dialog(const std::string& text) {
  return Component::RootOf(
      Open<WebTextAlert>("dialog/setting/WebTextDialog", text, WebTextAlert::PrivacyPolicy()));
}

// The path must stay the same as the one ShowToast sets its text on.
TemplateNames Alert::ToastNames() { return {.elements = {{"Box/Text", ElementKind::kText}}}; }

}  // namespace orvan::ui
