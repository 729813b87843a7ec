#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/records_fwd.h"
#include "ui/kit/node.h"
#include "ui/kit/stage.h"

namespace orvan {
struct BattleReport;
}  // namespace orvan

namespace orvan::ui {

// The game's reusable dialogs. Each call builds a new dialog from its template on top of whatever
// is shown; there is no stack and nothing is reused. The queued ones may be called from any thread
// (the clock's included): they are built on the UI thread at its next turn, in call order. The
// others build at once and belong to the UI thread.
class Alert {
 public:
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;
  using NumberAction = std::function<void(std::int64_t)>;
  using SoldierAction = std::function<void(const SoldierModel&)>;
  using PropAction = std::function<void(const PropModel&)>;
  using GeneralAction = std::function<void(const GeneralModel&)>;

  static constexpr char kDefaultTitle[] = "提示";
  // The titles the settings dialog and the title scene give the two documents.
  static constexpr char kUserAgreementTitle[] = "用户服务协议";
  static constexpr char kPrivacyPolicyTitle[] = "隐私政策";
  static constexpr char kBackEntry[] = "返回";
  static constexpr double kToastSeconds = 2.0;
  static constexpr char kNotePath[] = "Holder/Note/Text";

  // Immediate: a message that vanishes 2 seconds after it was made.
  static Node ShowToast(const std::string& tips_str);
  // What the toast's template "dialog/alert/TipsDialog" must hold.
  static TemplateNames ToastNames();
  // Immediate: stretches a dialog or panel over its parent.
  static void SetDialogPosition(const Node& dialogBar);
  // Immediate: detaches and destroys a dialog or panel.
  static void Dismiss(const Node& obj);

  // Queued. An empty title reads "提示"; an absent action does nothing.
  static void ShowSimpleDialog(const std::string& title, const std::string& message, Action onSuccess = {});
  static void ShowDoubleDialog(const std::string& title, const std::string& message, Action onSuccess = {},
                               Action onCancel = {});
  // Immediate: the simple dialog built at once, for a caller that has queued its call to the UI
  // thread already (the rules' dialogs port), so that nothing waits a second turn.
  static Node OpenSimpleDialog(const std::string& title, const std::string& message, Action onSuccess = {});
  // Immediate: the two-button dialog built at once, for a caller that goes on to fill its note, the
  // line under the message (the go question's odds of an attack, once their estimate is ready).
  static Node OpenDoubleDialog(const std::string& title, const std::string& message, Action onSuccess = {},
                               Action onCancel = {});

  // Queued: the entries and a last "返回", which closes the list and is handed to the callback
  // like any other entry. The list is taken as it stands at the call.
  static void ShowSelectListDialog(std::vector<std::string> arrStr, const std::string& title,
                                   TextAction callback);
  // Queued: the same list with what each entry costs at its right end ("100铜钱"), a note per
  // entry in their order; the entries' own texts stay as they are.
  static void ShowPricedSelectListDialog(std::vector<std::string> arrStr, std::vector<std::string> prices,
                                         const std::string& title, TextAction callback);
  // Queued: pick lists of records with a back button; the callback gets the record itself (for a
  // general or a stack, its copy as the list was handed over).
  static void ShowSelectSoldierListDialog(std::vector<SoldierModel> arrStr, const std::string& title,
                                          SoldierAction callback);
  static void ShowSelectPropListDialog(std::vector<PropModel> arrStr, const std::string& title,
                                       PropAction callback);
  static void ShowSelectGeneralListDialog(std::vector<GeneralModel> arrStr, const std::string& title,
                                          GeneralAction callback);

  // Immediate: an amount from 0 to `maxValue`, chosen with a slider or typed.
  static Node ShowSliderDiaog(std::int64_t maxValue, const std::string& title, NumberAction callback);

  // Queued: a text to type; the submitted text is stripped of white space at both ends.
  static void ShowInputDialog(const std::string& text, const std::string& placeholder,
                              const std::string& tipName, TextAction onSuccess = {}, Action onCancel = {});
  static void ShowNumberInputDialog(const std::string& text, const std::string& placeholder,
                                    TextAction onSuccess = {}, Action onCancel = {});

  // Queued: the report of a battle the player took part in, from the battle's own copy; several may
  // be open at once, the newest on top, each closed by its own back button.
  static void ShowAttrLogDialog(BattleReport report);
  // Immediate: the same report built at once, for a caller already on the UI thread's turn.
  static Node OpenAttrLogDialog(const BattleReport& report);

  // Immediate: the title screen's new-game dialog.
  static Node ShowNewGame();

  // Immediate: the settings dialog of the home screen. The game clock stands still from its
  // opening until its back button.
  static Node ShowSettingDialog();
  // Immediate: the game's help, which its template carries.
  static Node ShowHelpDialog();
  // Immediate: the user service agreement and the privacy policy, under the title `text`.
  static Node ShowWebTextDialog(const std::string& text);
  static Node ShowWebText1Dialog(const std::string& text);

  // Pick-list heights in canvas units for `entries` rows.
  static double SelectListHeight(std::size_t entries);
  static double RecordListHeight(std::size_t entries);

 protected:
  // The building steps every dialog and screen panel of this family shares: the template on
  // "Canvas", stretched over it (SetDialogPosition), its component T(root, args...) made and
  // opened. Immediate; the component, or nullptr when the template did not load.
  template <typename T, typename... Args>
  static T* Open(const std::string& templatePath, Args&&... args) {
    return Stage::Current().Show<T>(templatePath, std::forward<Args>(args)...);
  }
  // Hands the building of a queued dialog to the UI thread, in call order.
  static void Queue(std::function<void()> build);

 private:
  // The pick lists of stacks, goods and generals.
  template <typename Item>
  static void ShowRecordList(std::vector<Item> records, const std::string& title,
                             std::function<void(const Item&)> callback);
};

}  // namespace orvan::ui
