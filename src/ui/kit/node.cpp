/*
 * Wraps a Qt Quick element in a handle that tolerates the element being absent, and reaches its
 * features through property names and signal signatures looked up at run time. A path is split at
 * slashes; each segment is parsed, searched for below the previous element and, if it lands on a
 * row not made yet, swapped for the real row. Signals pass through a small relay object that calls
 * the stored handler. Rows are created, given their parents, completed and then named, and that
 * name and row mark are what numbered path steps rest on.
 */
#include "ui/kit/node.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <algorithm>
#include <deque>
#include <utility>

#include "ui/kit/rows.h"
#include "ui/kit/stage.h"

namespace orvan::ui {

Q_LOGGING_CATEGORY(lcNode, "orvan.ui")

namespace {

// Marks an element made as a row of a list, so a path to it always carries its number.
constexpr char kRowProperty[] = "orvanRow";

// A name a screen relies on that its template lacks is a fault of the template or of the screen,
// never a quiet no-op: it is logged and counted with the template problems, which the UI tests
// assert on.
void ReportMissing(const QString& what) {
  qCWarning(lcNode).noquote() << what;
  // The log line is written even without a stage; just the count needs one.
  if (Stage::Exists()) Stage::Current().CountTemplateProblem();
}

// Carries one signal of an element to a handler; a child of the element, so it dies with it.
class Relay : public QObject {
  Q_OBJECT
 public:
  Relay(QObject* sender, std::function<void()> fire) : QObject(sender), fire_(std::move(fire)) {}

 public slots:
  void Fire() {
    if (fire_) fire_();
  }

 private:
  std::function<void()> fire_;
};

// Looks at declared properties alone: one added at run time through setProperty is not in the
// meta-object. A null object gives false, so callers may pass an empty node's item.
bool HasProperty(const QObject* object, const char* name) {
  return object != nullptr && object->metaObject()->indexOfProperty(name) >= 0;
}

// Looks the signal up by its text signature, since signals declared in QML have no C++ member to
// point at. A null item fails silently; a missing signal is reported.
bool ConnectSignal(QQuickItem* item, const char* signature, std::function<void()> fire) {
  if (item == nullptr) return false;
  const int signal = item->metaObject()->indexOfSignal(signature);
  if (signal < 0) {
    ReportMissing(
        QStringLiteral("element %1 has no signal %2").arg(item->objectName(), QLatin1String(signature)));
    return false;
  }
  auto* relay = new Relay(item, std::move(fire));
  // QMetaObject::connect takes indexes, so the slot is looked up by signature just as the signal
  // was.
  const int slot = relay->metaObject()->indexOfSlot("Fire()");
  return QMetaObject::connect(item, signal, relay, slot) != nullptr;
}

// Breadth-first search, so a match one level down wins over a deeper one, and child order decides
// within a level. The root itself is not tested.
QQuickItem* FindDescendant(QQuickItem* root, const QString& name) {
  const QList<QQuickItem*> top = root->childItems();
  std::deque<QQuickItem*> queue(top.begin(), top.end());
  while (!queue.empty()) {
    QQuickItem* item = queue.front();
    queue.pop_front();
    if (item->objectName() == name) return item;
    const QList<QQuickItem*> children = item->childItems();
    queue.insert(queue.end(), children.begin(), children.end());
  }
  return nullptr;
}

// One step of a path: a name, a name with "#N" (the N-th element of that name among the siblings
// of the nearest one, counted from 1 in layout order) or a bare "#N" (the N-th child).
struct PathStep {
  QString name;
  bool numbered = false;
  qsizetype number = 0;
};

// Splits a segment into name and number: "tempItem#2" gives "tempItem" and 2, "#3" gives an empty
// name and 3, and "item#" stays a plain name because no digits follow.
PathStep ReadStep(const QString& segment) {
  const qsizetype hash = segment.lastIndexOf(u'#');
  // Without a "#", hash is -1 and digits spans the whole segment, so the hash < 0 test below is
  // what keeps a name such as "12" a name.
  const QStringView digits = QStringView(segment).mid(hash + 1);
  const bool allDigits =
      std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  // Only digits make a number: a "#" within a name's own text ("<color=#FF0000FF>") is part of it.
  if (hash < 0 || digits.isEmpty() || !allDigits) return {segment};
  // A number too large for the type becomes 0, which Nth turns into a miss.
  bool fits = false;
  const qsizetype number = digits.toLongLong(&fits);
  return {segment.left(hash), true, fits ? number : 0};
}

// The element and its siblings of the same name, in layout order.
QList<QQuickItem*> Namesakes(QQuickItem* item) {
  // Without a parent there are no siblings to scan, so the element stands as its own sole
  // namesake.
  if (item->parentItem() == nullptr) return {item};
  QList<QQuickItem*> namesakes;
  for (QQuickItem* sibling : item->parentItem()->childItems()) {
    if (sibling->objectName() == item->objectName()) namesakes.push_back(sibling);
  }
  return namesakes;
}

// Counts from 1; zero or a number past the end gives null.
QQuickItem* Nth(const QList<QQuickItem*>& items, qsizetype number) {
  return number >= 1 && number <= items.size() ? items[number - 1] : nullptr;
}

// For "name#N" the nearest match merely picks the sibling group; N then counts from that group's
// start, not from the match.
QQuickItem* StepTarget(QQuickItem* from, const PathStep& step) {
  if (!step.numbered) return FindDescendant(from, step.name);
  if (step.name.isEmpty()) return Nth(from->childItems(), step.number);
  QQuickItem* nearest = FindDescendant(from, step.name);
  return nearest == nullptr ? nullptr : Nth(Namesakes(nearest), step.number);
}

// A path that reaches a row of a list not made yet (out of view) has it made there.
QQuickItem* TakeStep(QQuickItem* from, const PathStep& step) {
  QQuickItem* target = StepTarget(from, step);
  // Made may return a different element, because making a row destroys its placeholder; the walk
  // must go on from the returned one.
  return target == nullptr ? nullptr : RowsInView::Made(target);
}

}  // namespace

QColor ToQColor(const Color& color) { return QColor::fromRgbF(color[0], color[1], color[2], color[3]); }

QString ToQString(std::string_view text) {
  // The size is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text) { return text.toStdString(); }

std::string Node::Name() const { return item_ ? ToStdString(item_->objectName()) : std::string(); }

void Node::SetName(std::string_view name) const {
  if (item_) item_->setObjectName(ToQString(name));
}

// Empty segments are skipped, so an empty path returns this node itself, and a miss at one step
// ends the walk with an empty node.
Node Node::TryFind(std::string_view path) const {
  QQuickItem* current = item_.data();
  for (const QString& segment : ToQString(path).split(u'/', Qt::SkipEmptyParts)) {
    if (current == nullptr) break;
    current = TakeStep(current, ReadStep(segment));
  }
  return Node(current);
}

Node Node::Find(std::string_view path) const {
  Node found = TryFind(path);
  // An empty starting node is not reported, so one miss in a chain of lookups is logged once.
  if (!found && item_)
    ReportMissing(QStringLiteral("no element %1 below %2").arg(ToQString(path), item_->objectName()));
  return found;
}

// A row gets its number even when it stands alone, as in "tempItem#1"; another element gets one
// when a sibling shares its name.
std::string Node::PathStep() const {
  if (!item_) return {};
  const QList<QQuickItem*> namesakes = Namesakes(Item());
  if (!item_->property(kRowProperty).toBool() && namesakes.size() < 2) return Name();
  return Name() + '#' + std::to_string(namesakes.indexOf(Item()) + 1);
}

void Node::NameAsRow(std::string_view templateName) const {
  if (!item_) return;
  SetName(templateName);
  item_->setProperty(kRowProperty, true);
}

Node Node::Parent() const { return Node(item_ ? item_->parentItem() : nullptr); }

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (!item_) return children;
  for (QQuickItem* child : item_->childItems()) children.emplace_back(child);
  return children;
}

bool Node::IsTextElement() const {
  // Compares class names as text, which also matches types derived from these and needs no private
  // Qt headers.
  return item_ && (item_->inherits("QQuickText") || item_->inherits("QQuickTextInput") ||
                   item_->inherits("QQuickTextEdit"));
}

bool Node::IsTextInput() const {
  return item_ && (item_->inherits("QQuickTextInput") || item_->inherits("QQuickTextEdit"));
}

// Goes by the properties, not the class, so a custom element with both counts too.
bool Node::IsSlider() const { return HasProperty(Item(), "value") && HasProperty(Item(), "to"); }

// The signature must match exactly: a MouseArea, whose clicked carries an event argument, does not
// count by itself.
bool Node::IsClickable() const { return item_ && item_->metaObject()->indexOfSignal("clicked()") >= 0; }

// Searches level by level, so the shallowest text element wins. An empty result makes the text
// setters do nothing, without a report.
Node Node::TextElement() const {
  if (!item_ || IsTextElement()) return *this;
  const QList<QQuickItem*> top = item_->childItems();
  std::deque<QQuickItem*> queue(top.begin(), top.end());
  while (!queue.empty()) {
    Node candidate(queue.front());
    queue.pop_front();
    if (candidate.IsTextElement()) return candidate;
    const QList<QQuickItem*> children = candidate.Item()->childItems();
    queue.insert(queue.end(), children.begin(), children.end());
  }
  return Node();
}

void Node::SetText(std::string_view text) const {
  if (Node element = TextElement()) element.Item()->setProperty("text", ToQString(text));
}

std::string Node::Text() const {
  Node element = TextElement();
  return element ? ToStdString(element.Item()->property("text").toString()) : std::string();
}

void Node::SetTextColor(const QColor& color) const {
  if (Node element = TextElement()) element.Item()->setProperty("color", color);
}

// Tint makes the same choice of property, so the two must change together.
void Node::SetTint(const QColor& color) const {
  if (!item_) return;
  item_->setProperty(HasProperty(Item(), "tint") ? "tint" : "color", color);
}

void Node::SetTint(const Color& color) const { SetTint(ToQColor(color)); }

QColor Node::Tint() const {
  if (!item_) return {};
  return item_->property(HasProperty(Item(), "tint") ? "tint" : "color").value<QColor>();
}

void Node::ShowPictureOf(const Node& picture) const {
  if (!item_) return;
  // An empty value writes the property's default: no picture.
  item_->setProperty("picture", picture ? picture.Item()->property("picture") : QVariant());
}

void Node::SetActive(bool active) const {
  if (item_) item_->setVisible(active);
}

// Qt reports effective visibility here: below a hidden ancestor this is false even after
// SetActive(true).
bool Node::IsActive() const { return item_ && item_->isVisible(); }

void Node::SetHeight(double height) const {
  if (item_) item_->setHeight(height);
}

double Node::Height() const { return item_ ? item_->height() : 0.0; }

// Each call adds another relay, so a second handler runs beside the first instead of replacing it.
void Node::OnClick(std::function<void()> handler) const {
  ConnectSignal(Item(), "clicked()", std::move(handler));
}

void Node::OnTextChanged(std::function<void(const std::string&)> handler) const {
  Node element = TextElement();
  // A weak pointer, so the handler reads the text when the signal fires without keeping the
  // element alive.
  QPointer<QQuickItem> source = element.Item();
  ConnectSignal(source, "textChanged()", [source, handler = std::move(handler)] {
    if (source) handler(ToStdString(source->property("text").toString()));
  });
}

// The signal announces a property change, so SetValue from code can fire the handler as well as
// the user's drag.
void Node::OnValueChanged(std::function<void(double)> handler) const {
  QPointer<QQuickItem> source = item_;
  ConnectSignal(Item(), "valueChanged()", [source, handler = std::move(handler)] {
    if (source) handler(source->property("value").toDouble());
  });
}

void Node::OnToggled(std::function<void(bool)> handler) const {
  QPointer<QQuickItem> source = item_;
  ConnectSignal(Item(), "checkedChanged()", [source, handler = std::move(handler)] {
    if (source) handler(source->property("checked").toBool());
  });
}

void Node::SetRange(double from, double to) const {
  if (!item_) return;
  item_->setProperty("from", from);
  item_->setProperty("to", to);
}

void Node::SetMaximum(double to) const {
  if (item_) item_->setProperty("to", to);
}

// A Qt Quick Controls slider clamps its value to the range, so when both change, set the range
// first.
void Node::SetValue(double value) const {
  if (item_) item_->setProperty("value", value);
}

double Node::Value() const { return item_ ? item_->property("value").toDouble() : 0.0; }

double Node::Maximum() const { return item_ ? item_->property("to").toDouble() : 0.0; }

void Node::SetChecked(bool checked) const {
  if (item_) item_->setProperty("checked", checked);
}

bool Node::IsChecked() const { return item_ && item_->property("checked").toBool(); }

Node Node::MakeRow(const char* rowName, const Node& parent) const {
  if (!item_ || !parent) return Node();
  auto* component = qvariant_cast<QQmlComponent*>(item_->property(rowName));
  if (component == nullptr) {
    ReportMissing(
        QStringLiteral("no row template %1 on %2").arg(QLatin1String(rowName), item_->objectName()));
    return Node();
  }
  // The component's own creation context lets the row see the ids and properties of the template
  // it was written in; this element's context is the fallback.
  QQmlContext* context = component->creationContext() ? component->creationContext() : qmlContext(Item());
  QQuickItem* row = nullptr;
  {
    // The block keeps the watch alive from beginCreate through completeCreate and ends it before
    // the row is named.
    CreationWatch watch(*component);
    QObject* object = component->beginCreate(context);
    row = qobject_cast<QQuickItem*>(object);
    if (row == nullptr) {
      ReportMissing(QStringLiteral("row template %1 made no element").arg(QLatin1String(rowName)));
      qCWarning(lcNode) << component->errors();
      // A template whose root is not a visual item still made an object, which has no owner yet.
      delete object;
      return Node();
    }
    // The parent item places the row in the layout as the last child; the QObject parent owns it.
    // Both are set before completeCreate so bindings that use the parent find it.
    row->setParentItem(parent.Item());
    row->setParent(parent.Item());
    component->completeCreate();
  }
  Node made(row);
  made.NameAsRow(rowName);
  return made;
}

bool Node::HasRowTemplate(const char* rowName) const {
  return item_ && qvariant_cast<QQmlComponent*>(item_->property(rowName)) != nullptr;
}

void Node::RemoveAllChildren() const {
  // Children returns a copy, so detaching each child does not disturb the loop.
  for (const Node& child : Children()) child.Destroy();
}

void Node::Destroy() const {
  if (!item_) return;
  item_->setVisible(false);
  item_->setParentItem(nullptr);
  // Deletion waits for the event loop, so an element can be destroyed from its own signal handler.
  // Until then, handles to it still test true.
  item_->deleteLater();
}

}  // namespace orvan::ui

#include "node.moc"
