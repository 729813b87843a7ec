#include "ui/testing/ui_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "engine/game_clock.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/kit/rows.h"

namespace orvan::ui {

namespace {

// Counts the clicks an element reports while the driver presses it.
class ClickSpy : public QObject {
  Q_OBJECT
 public:
  int hits = 0;
 public slots:
  void Hit() { ++hits; }
};

bool IsToast(const Node& instance) { return Stage::TemplateOf(instance) == kToastTemplate; }

// Opacity is not inherited in the property: a button of opacity 1 in a panel faded to 0 still
// reports 1, so every ancestor has to be looked at.
bool IsShown(QQuickItem* item) {
  for (QQuickItem* it = item; it != nullptr; it = it->parentItem()) {
    if (!it->isVisible() || it->opacity() <= 0.0) return false;
  }
  return true;
}

// Unnamed items are left out, and so is `root`: steps "Box" and "Text" with an unnamed item
// between them give "Box/Text".
std::string PathBelow(QQuickItem* root, QQuickItem* item) {
  QStringList names;
  for (QQuickItem* it = item; it != nullptr && it != root; it = it->parentItem()) {
    if (!it->objectName().isEmpty()) names.prepend(ToQString(Node(it).PathStep()));
  }
  return ToStdString(names.join(u'/'));
}

// QQuickText::TextFormat.
constexpr int kPlainText = 0;
constexpr int kAutoText = 2;
constexpr int kMarkdownText = 3;
constexpr int kStyledText = 4;

// What the player reads: a styled or rich text without its tags and entities, as Text draws it
// (AutoText takes a text for rich text as Text itself does).
std::string ReadableText(const QQuickItem* item) {
  const QString text = item->property("text").toString();
  // An item without a textFormat property counts as plain, and its text is returned as it stands.
  const QVariant format = item->property("textFormat");
  const int kind = format.isValid() ? format.toInt() : kPlainText;
  // Rich text (1) passes by elimination, without a constant of its own. Markdown is returned with
  // its marks. A styled "<b>12</b>", a line break and "3" come out as "12", the break and "3".
  const bool tagged =
      kind != kPlainText && kind != kMarkdownText && (kind != kAutoText || Qt::mightBeRichText(text));
  if (!tagged) return ToStdString(text);
  QTextDocument document;
  // Styled text (what AutoText takes a tagged text for) keeps its line breaks; HTML would fold
  // them into spaces.
  document.setHtml(
      kind == kStyledText || kind == kAutoText ? QString(text).replace(u'\n', QStringLiteral("<br>")) : text);
  return ToStdString(document.toPlainText());
}

void CollectTexts(QQuickItem* root, QQuickItem* item, std::vector<UiDriver::ShownText>& out) {
  // Ends the whole branch, since children of a hidden or fully faded item are not seen either.
  if (!item->isVisible() || item->opacity() <= 0.0) return;
  Node node(item);
  // A text faded to a transparent colour (a floating text at its end) is not shown either.
  const bool transparent = item->property("color").value<QColor>().alpha() == 0;
  if (node.IsTextElement() && !transparent) {
    const std::string text = ReadableText(item);
    if (!text.empty()) out.push_back({PathBelow(root, item), text});
  }
  // Children are visited even below a transparent text, because colour, unlike opacity, does not
  // carry over to them.
  for (QQuickItem* child : item->childItems()) CollectTexts(root, child, out);
}

// Positioners lay out their children when the next frame is prepared; a press cannot wait for
// one, so the element's ancestors are laid out first, outermost first.
// Lays out what lies in `item` and then the elements it lies in, innermost first, as the window's
// next frame would: a column takes its height from rows laid out first, and a list its content's
// size from that column. Laid out the other way round, an outer column would place what it holds
// by their sizes of before. The window lays them out only as it draws its next frame, which waits
// on a timer of the platform; on a loaded machine every queued event can be handled before it
// fires, and a scroll would then read the sizes of before the rows were made.
void LayOutFromTheLeaves(QQuickItem* item) {
  if (!item->isVisible()) return;  // nothing to read or press there
  for (QQuickItem* child : item->childItems()) LayOutFromTheLeaves(child);
  item->ensurePolished();
}

void LayOutAround(QQuickItem* item) {
  LayOutFromTheLeaves(item);
  for (QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem()) it->ensurePolished();
}

bool TakesPresses(QQuickItem* item) {
  if (item->acceptedMouseButtons() & Qt::LeftButton) return true;
  // Pointer handlers are plain objects and not items, so they are found among children() and not
  // childItems().
  const QObjectList children = item->children();
  return std::any_of(children.begin(), children.end(),
                     [](const QObject* child) { return child->inherits("QQuickPointerHandler"); });
}

// The element a press at `at` (window coordinates) goes to first, as the window delivers it: the
// topmost visible, enabled element there that takes presses, children above their parent and in
// the order they are painted. A transparent element takes presses as the window delivers them,
// so a dialog fading out still covers what lies beneath.
QQuickItem* FirstTakerAt(QQuickItem* item, QPointF at) {
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  const QPointF local = item->mapFromScene(at);
  // Only a clipping item rules out its children here; otherwise they may reach beyond its bounds
  // and still be hit.
  if (item->clip() && !item->contains(local)) return nullptr;
  QList<QQuickItem*> children = item->childItems();
  // The sort is stable so that equal z keeps the order of painting: a, b, c with z 0, 1, 0 sort to
  // a, c, b and are tried as b, c, a.
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (QQuickItem* taker = FirstTakerAt(*it, at)) return taker;
  }
  return TakesPresses(item) && item->contains(local) ? item : nullptr;
}

bool IsWithin(QQuickItem* item, QQuickItem* ancestor) {
  for (QQuickItem* it = item; it != nullptr; it = it->parentItem()) {
    if (it == ancestor) return true;
  }
  return false;
}

void SendMouse(QQuickWindow* window, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
  // `buttons` is the state after the event: left for a press, none for a release.
  QMouseEvent event(type, at, at, window->mapToGlobal(at.toPoint()), Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &event);
}

}  // namespace

Node UiDriver::Lookup(const std::string& path) const {
  for (const std::vector<Node>& layer : {stage_.Overlays(), stage_.Instances()}) {
    // The lists run bottom first, so the walk is reversed: of two dialogs with the same path the
    // upper one answers. Toasts are among the instances and can answer too.
    for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
      if (Node found = it->TryFind(path)) return found;
    }
  }
  return stage_.Canvas().TryFind(path);
}

void UiDriver::ScrollIntoView(QQuickItem* item) {
  for (QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem()) {
    // Only the nearest enclosing flickable is scrolled; the loop ends with it.
    if (!it->inherits("QQuickFlickable")) continue;
    const double viewHeight = it->height();
    auto* content = it->property("contentItem").value<QQuickItem*>();
    if (content == nullptr) return;
    const QPointF topLeft = item->mapToItem(content, QPointF(0, 0));
    const double maxY = std::max(0.0, it->property("contentHeight").toDouble() - viewHeight);
    // Centres the element as far as the content allows. With a view of 400 and content of 1000, an
    // element 40 high at 700 gives 520, while one at 950 gives 770, held to 600.
    const double wanted = std::clamp(topLeft.y() + item->height() / 2 - viewHeight / 2, 0.0, maxY);
    it->setProperty("contentY", wanted);
    // A view wider than its frame (the map) pans sideways too.
    const double viewWidth = it->width();
    const double maxX = std::max(0.0, it->property("contentWidth").toDouble() - viewWidth);
    if (maxX > 0)
      it->setProperty("contentX", std::clamp(topLeft.x() + item->width() / 2 - viewWidth / 2, 0.0, maxX));
    return;
  }
}

UiDriver::Result UiDriver::Aim(const std::string& path, Target& target) {
  Settle();
  Node node = Lookup(path);
  if (!node) return Result::Fail("no element " + path + " on the screen");
  QQuickItem* item = node.Item();
  if (!IsShown(item)) return Result::Fail(path + " is not shown");
  if (!node.IsClickable()) return Result::Fail(path + " is not a button");
  LayOutAround(item);
  ScrollIntoView(item);
  Settle();
  LayOutAround(item);
  QQuickWindow* window = item->window();
  const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  if (window == nullptr || !QRectF(QPointF(0, 0), window->size()).contains(at)) {
    return Result::Fail(path + " lies outside the window");
  }
  target = {item, window, at};
  return {};
}

void UiDriver::LayOut(const Node& node) const {
  if (node) LayOutAround(node.Item());
}

UiDriver::Result UiDriver::Click(const std::string& path) {
  Target target;
  if (Result aimed = Aim(path, target); !aimed.ok) return aimed;
  ClickSpy spy;
  const int signal = target.item->metaObject()->indexOfSignal("clicked()");
  // Connected by index because the item's class is known only at run time.
  QMetaObject::connect(target.item, signal, &spy, spy.metaObject()->indexOfSlot("Hit()"));
  SendMouse(target.window, QEvent::MouseButtonPress, target.at, Qt::LeftButton);
  SendMouse(target.window, QEvent::MouseButtonRelease, target.at, Qt::NoButton);
  Settle();
  // After the click only the spy and the path are read: the handler may have closed the dialog and
  // deleted the item.
  if (spy.hits == 0) return Result::Fail(path + " did not take the press (covered or disabled)");
  return {};
}

// Presses nothing, yet Aim still settles the queue and may scroll the view.
UiDriver::Result UiDriver::ReadyToClick(const std::string& path) {
  Target target;
  if (Result aimed = Aim(path, target); !aimed.ok) return aimed;
  QQuickItem* taker = FirstTakerAt(target.window->contentItem(), target.at);
  // The taker may be a descendant, such as a mouse area inside the button.
  if (taker == nullptr || !IsWithin(taker, target.item)) {
    return Result::Fail(path + " would not take the press (covered or disabled)");
  }
  return {};
}

UiDriver::Result UiDriver::ReadyToType(const std::string& path) const {
  Node node = Lookup(path);
  if (!node) return Result::Fail("no element " + path + " on the screen");
  // The path may name the input itself or an element that holds one.
  Node input = node.IsTextInput() ? node : node.TextElement();
  if (!input.IsTextInput()) return Result::Fail(path + " is not an input");
  if (!IsShown(input.Item())) return Result::Fail(path + " is not shown");
  return {};
}

UiDriver::Result UiDriver::Type(const std::string& path, const std::string& text) {
  // ReadyToType is const and does not settle, so it is done here first.
  Settle();
  if (Result ready = ReadyToType(path); !ready.ok) return ready;
  Node node = Lookup(path);
  Node input = node.IsTextInput() ? node : node.TextElement();
  input.Item()->forceActiveFocus();
  // The text is set in one go; no key events are sent.
  input.Item()->setProperty("text", ToQString(text));
  Settle();
  return {};
}

UiDriver::Result UiDriver::Slide(const std::string& path, double value) {
  Settle();
  Node node = Lookup(path);
  if (!node) return Result::Fail("no element " + path + " on the screen");
  if (!node.IsSlider()) return Result::Fail(path + " is not a slider");
  if (!IsShown(node.Item())) return Result::Fail(path + " is not shown");
  // Sets the value directly, without a mouse drag.
  node.SetValue(value);
  Settle();
  return {};
}

UiDriver::Tapped UiDriver::TapAt(QPointF at) {
  Settle();
  QQuickWindow& window = stage_.Window();
  SendMouse(&window, QEvent::MouseButtonPress, at, Qt::LeftButton);
  Tapped tapped;
  if (QQuickItem* taker = window.mouseGrabberItem()) {
    const std::vector<Node> layers = Layers();
    // From the top: an instance lies within the scene, so the innermost layer is met first.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
      if (!IsWithin(taker, layer->Item())) continue;
      tapped.layer = static_cast<int>(layers.rend() - layer) - 1;
      tapped.element = PathBelow(layer->Item(), taker);
      tapped.layerTemplate =
          layer == layers.rend() - 1 ? "scenes/" + stage_.SceneName() : Stage::TemplateOf(*layer);
      break;
    }
  }
  SendMouse(&window, QEvent::MouseButtonRelease, at, Qt::NoButton);
  Settle();
  return tapped;
}

std::vector<Node> UiDriver::Layers() const {
  std::vector<Node> layers{stage_.Canvas()};
  for (const std::vector<Node>& above : {stage_.Instances(), stage_.Overlays()})
    layers.insert(layers.end(), above.begin(), above.end());
  return layers;
}

Node UiDriver::Topmost() const {
  if (std::vector<Node> overlays = stage_.Overlays(); !overlays.empty()) return overlays.back();
  std::vector<Node> instances = stage_.Instances();
  for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
    if (!IsToast(*it)) return *it;
  }
  return stage_.Canvas();
}

std::vector<UiDriver::ShownText> UiDriver::Texts() const {
  std::vector<ShownText> texts;
  Node top = Topmost();
  if (!top) return texts;
  // Rows out of view are made from the records of their list's last rebuild, so every row reads.
  RowsInView::MakeAllBelow(top);
  if (top == stage_.Canvas()) {
    // The scene's own texts, without those of the toasts lying on it.
    for (const Node& child : top.Children()) {
      if (!IsToast(child)) CollectTexts(top.Item(), child.Item(), texts);
    }
  } else {
    CollectTexts(top.Item(), top.Item(), texts);
  }
  return texts;
}

std::vector<std::string> UiDriver::Toasts() const {
  std::vector<std::string> toasts;
  for (const Node& instance : stage_.Instances()) {
    if (IsToast(instance)) toasts.push_back(instance.TryFind("Box/Text").Text());
  }
  return toasts;
}

std::vector<std::string> UiDriver::Dialogs() const {
  std::vector<std::string> dialogs;
  for (const Node& instance : stage_.Instances()) {
    if (!IsToast(instance)) dialogs.push_back(Stage::TemplateOf(instance));
  }
  return dialogs;
}

std::vector<std::string> UiDriver::Overlays() const {
  std::vector<std::string> overlays;
  for (const Node& overlay : stage_.Overlays()) overlays.push_back(Stage::TemplateOf(overlay));
  return overlays;
}

void UiDriver::Settle() {
  // Handlers may queue more work, hence several rounds; the bounded count keeps work that queues
  // itself again from holding the loop.
  for (int round = 0; round < 8; ++round) {
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are asked for by type, because outside a running event loop the ordinary
    // calls leave them pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

bool UiDriver::Shot(const std::string& file) {
  Settle();
  const QString path = ToQString(file);
  // Saving does not create folders, so the path is made first.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return stage_.Grab().save(path, "PNG");
}

void UiDriver::StepHours(int hours) {
  StatePtr state = OrvanGlobal::GetInstance();
  for (int hour = 0; hour < hours; ++hour) {
    StepReport report;
    {
      GameStateLock lock;
      report = GameClock::Step(*state);
    }
    // As a loop does after its step: the news is told, and stops the clock the player chose to
    // have stopped for it.
    GameClock::TellNews(*state, state->threadId, std::move(report.news));
  }
  Settle();
}

}  // namespace orvan::ui

#include "ui_driver.moc"
