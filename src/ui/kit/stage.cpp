/*
 * Runs the game window: loads QML templates into it, swaps scenes and counts the problems QML
 * reports on the way. A template path becomes a URL, then a cached component, then an element
 * under a parent with its C++ component attached; opening that component is a separate, later
 * step. The scene and the overlays are siblings under the shell's stage item, while dialogs shown
 * on the canvas are children of the scene, and this decides what a scene change takes away. Calls
 * deferred to the first frame wait in a list that the first frameSwapped signal empties.
 */
#include "ui/kit/stage.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <algorithm>
#include <atomic>
#include <utility>

#include "ui/kit/built_pictures.h"
#include "ui/kit/press_catcher.h"

namespace orvan::ui {

Q_LOGGING_CATEGORY(lcStage, "orvan.ui.stage")

namespace {

// Not owning. The constructor points it at the new stage, and the destructor clears it only if it
// still points at the dying one, so destroying an older stage leaves a newer one in force.
Stage* current = nullptr;
// Set on the root of each instance to its template path; Instances and Overlays tell template
// instances from plain children by its being non-empty.
constexpr char kTemplateProperty[] = "orvanTemplate";
constexpr char kKeptProperty[] = "orvanKeptThroughSceneChanges";
// Overlays lie above the scene and its dialogs.
constexpr double kOverlayZ = 100;

// Template folders spelled in more than one case, and the one folder that holds their files.
constexpr std::pair<std::string_view, std::string_view> kFolderSpellings[] = {
    {"dialog/Alert/", "dialog/alert/"},
};

// What QML printed through Qt's message output while a creation was watched.
std::atomic<int> printedWhileWatching{0};
// The handler that was in force before the outermost watch; CountQmlMessages passes each message
// on to it, so watching does not silence the log.
QtMessageHandler outerHandler = nullptr;

// Goes by the logging category or by a leading file URL in the text. The stage's own warnings
// match neither, so those logged during a watch are not counted a second time.
bool FromQml(const QMessageLogContext& context, const QString& message) {
  const QLatin1StringView category(context.category != nullptr ? context.category : "");
  return category == QLatin1StringView("qml") || category == QLatin1StringView("js") ||
         message.startsWith(QLatin1StringView("qrc:/")) || message.startsWith(QLatin1StringView("file:"));
}

// Qt may call a message handler from any thread, hence the atomic counter. Warnings and anything
// graver count; debug and info output is only passed on.
void CountQmlMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg && FromQml(context, message)) ++printedWhileWatching;
  if (outerHandler != nullptr) outerHandler(type, context, message);
}

// "dialog/Alert/TipsDialog" becomes qrc:/qml/dialog/alert/TipsDialog.qml.
QUrl TemplateUrl(const std::string& templatePath) {
  return QUrl(QStringLiteral("qrc:/qml/") + ToQString(Stage::TemplateFile(templatePath)));
}

const QUrl kShellUrl(QStringLiteral("qrc:/qml/Shell.qml"));

// Must run before the engine loads a template that uses these imports or pictures. The engine
// takes ownership of the image provider.
void AddTemplateImports(QQmlEngine& engine) {
  engine.addImportPath(QStringLiteral("qrc:/qml"));
  engine.addImageProvider(QLatin1StringView(BuiltPictures::kProviderId), new BuiltPictures());
}

}  // namespace

// Errors are not looked at here: TemplateComponent later makes its own component for the same URL
// and reports a failed load there.
std::unique_ptr<QQmlEngine> Stage::PrepareEngine(const std::vector<std::string>& templatePaths) {
  auto engine = std::make_unique<QQmlEngine>();
  AddTemplateImports(*engine);
  // Compiled on the engine's loader thread while the caller goes on with its own set-up. The
  // components live as long as the engine, which keeps what they compiled: the stage's own loads
  // of these find them ready, or wait for the rest.
  new QQmlComponent(engine.get(), kShellUrl, QQmlComponent::Asynchronous, engine.get());
  for (const std::string& templatePath : templatePaths)
    new QQmlComponent(engine.get(), TemplateUrl(templatePath), QQmlComponent::Asynchronous, engine.get());
  return engine;
}

Stage::Stage(QSize windowSize, std::unique_ptr<QQmlEngine> engine)
    : engine_(std::move(engine)),
      view_(engine_ ? std::make_unique<QQuickView>(engine_.get(), nullptr) : std::make_unique<QQuickView>()) {
  current = this;
  // An engine handed in already has its imports from PrepareEngine; the view's own engine needs
  // them before setSource below loads the shell.
  if (!engine_) AddTemplateImports(*view_->engine());
  // During a watch the warnings go to a separate tally, because the same ones may also arrive as
  // printed messages; EndWatchingCreation merges the two. Outside a watch they count directly.
  QObject::connect(view_->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
    (watchedCreations_ > 0 ? signalledWhileWatching_ : templateProblems_) += int(warnings.size());
  });
  // The window may draw on a thread of its own: the connection brings the news to this one.
  QObject::connect(view_.get(), &QQuickWindow::frameSwapped, this, &Stage::OnFirstFrame);
  view_->setResizeMode(QQuickView::SizeRootObjectToView);
  view_->setTitle(QStringLiteral("九州城池"));
  view_->resize(windowSize);
  view_->setSource(kShellUrl);
  if (view_->status() != QQuickView::Ready) {
    qCCritical(lcStage) << "the window shell did not load:" << view_->errors();
    ++templateProblems_;
  }
  if (QQuickItem* root = view_->rootObject()) {
    stageItem_ = Node(root).TryFind("stage").Item();
  }
}

// The scene is deleted here, in the body, while the view and the engine it runs on still exist;
// members are destroyed only afterwards.
Stage::~Stage() {
  if (current == this) current = nullptr;
  delete scene_;
}

Stage& Stage::Current() {
  Q_ASSERT(current != nullptr);
  return *current;
}

bool Stage::Exists() { return current != nullptr; }

void Stage::RegisterComponent(const std::string& templatePath, Factory factory) {
  factories_[templatePath] = std::move(factory);
}

std::string Stage::TemplateFile(const std::string& templatePath) {
  std::string file = templatePath;
  for (const auto& [spelled, stored] : kFolderSpellings) {
    if (file.starts_with(spelled)) file.replace(0, spelled.size(), stored);
  }
  return file + ".qml";
}

// The order matters: kept dialogs are taken off before the old scene is destroyed, and put back
// only after the new scene's component has opened, so that they become later siblings of whatever
// it opened and lie on top. If the template fails to load, scene_ ends up null.
void Stage::LoadScene(const std::string& name) {
  // The old scene may be the one whose button asked for this, so it goes at the next turn of the
  // event loop; it leaves the canvas at once.
  const std::vector<Node> kept = TakeKeptInstances();
  if (scene_ != nullptr) Node(scene_).Destroy();
  scene_ = nullptr;
  sceneName_ = name;
  // The scene's component may look for the canvas while it opens, so the scene is known first.
  Node scene = Instantiate("scenes/" + name, Node(stageItem_));
  scene_ = scene.Item();
  if (scene) {
    FillParent(scene);
    OpenComponent(scene);
  }
  PutBack(kept);
}

// The mark is not cleared when the dialog is put back, so it survives each later scene change too.
// It takes effect only on direct children of the canvas, as only those are searched.
void Stage::KeepThroughSceneChanges(const Node& instance) {
  if (instance) instance.Item()->setProperty(kKeptProperty, true);
}

std::vector<Node> Stage::TakeKeptInstances() {
  std::vector<Node> kept;
  if (scene_ == nullptr) return kept;
  for (const Node& instance : Instances()) {
    if (!instance.Item()->property(kKeptProperty).toBool()) continue;
    // Off the old scene before it goes, or its deletion would take the dialog with it.
    instance.Item()->setParentItem(nullptr);
    instance.Item()->setParent(nullptr);
    kept.push_back(instance);
  }
  return kept;
}

void Stage::PutBack(const std::vector<Node>& kept) {
  for (const Node& instance : kept) {
    if (!instance) continue;
    // With no new scene there is nothing to hold them, and since TakeKeptInstances left them
    // without a parent, nothing else would delete them.
    if (scene_ == nullptr) {
      instance.Item()->deleteLater();
      continue;
    }
    instance.Item()->setParentItem(scene_);
    instance.Item()->setParent(scene_);
    FillParent(instance);
  }
}

// A component that failed to load is cached as well, so its failure is logged and counted once,
// however often the template is asked for.
QQmlComponent* Stage::TemplateComponent(const std::string& templatePath) {
  auto it = components_.find(templatePath);
  if (it != components_.end()) return it->second;
  auto* component = new QQmlComponent(view_->engine(), TemplateUrl(templatePath), this);
  if (component->isError()) {
    qCWarning(lcStage) << "template" << ToQString(templatePath) << "did not load:" << component->errors();
    ++templateProblems_;
  }
  components_[templatePath] = component;
  return component;
}

Node Stage::Instantiate(const std::string& templatePath, const Node& parent, const Factory& make) {
  QQmlComponent* component = TemplateComponent(templatePath);
  if (component->isError() || !parent) return Node();
  QQuickItem* item = nullptr;
  {
    // Ends with this block, before the C++ component is made. It also covers the early return
    // below, as its destructor runs on that path too.
    CreationWatch watch(*component);
    QObject* object = component->beginCreate(view_->engine()->rootContext());
    item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
      qCWarning(lcStage) << "template" << ToQString(templatePath)
                         << "made no element:" << component->errors();
      ++templateProblems_;
      delete object;
      return Node();
    }
    // Parents are set between beginCreate and completeCreate so that bindings and
    // Component.onCompleted already see them. The visual parent places the item; the QObject
    // parent owns it and deletes it along with itself.
    item->setParentItem(parent.Item());
    item->setParent(parent.Item());
    item->setProperty(kTemplateProperty, ToQString(templatePath));
    component->completeCreate();
  }
  Node instance(item);
  // A `make` passed in replaces the registered factory rather than adding to it. The returned
  // pointer is not needed: OpenComponent finds the component through the element.
  if (make) {
    make(instance);
  } else if (auto factory = factories_.find(templatePath); factory != factories_.end()) {
    factory->second(instance);
  }
  return instance;
}

void Stage::OpenComponent(const Node& instance) {
  if (auto* component = Component::On<Component>(instance)) component->Open();
}

Node Stage::Open(const std::string& templatePath, const Node& parent, const Factory& make) {
  Node instance = Instantiate(templatePath, parent, make);
  FillParent(instance);
  PressCatcher::Under(instance);
  OpenComponent(instance);
  return instance;
}

Node Stage::ShowOverlay(const std::string& templatePath) {
  Node overlay = Instantiate(templatePath, Node(stageItem_));
  FillParent(overlay);
  // Has to follow FillParent, which sets z to 1, the same as the scene's.
  if (overlay) overlay.Item()->setZ(kOverlayZ);
  PressCatcher::Under(overlay);
  OpenComponent(overlay);
  return overlay;
}

std::vector<Node> Stage::Overlays() const {
  std::vector<Node> overlays;
  for (const Node& child : Node(stageItem_).Children()) {
    if (child.Item() != scene_ && !TemplateOf(child).empty()) overlays.push_back(child);
  }
  return overlays;
}

std::string Stage::TemplateOf(const Node& instance) {
  return instance ? ToStdString(instance.Item()->property(kTemplateProperty).toString()) : std::string();
}

std::vector<Node> Stage::Instances() const {
  std::vector<Node> instances;
  for (const Node& child : Canvas().Children()) {
    if (!TemplateOf(child).empty()) instances.push_back(child);
  }
  return instances;
}

void Stage::Broadcast(const std::string& message, const std::string& argument) {
  if (scene_ == nullptr) return;
  // Collected first: a receiver may add or remove elements while the message goes round.
  QList<QPointer<Component>> receivers;
  // Walks breadth first: the canvas's components, then those of its children, then of their
  // children. Components added during delivery do not hear the message, and one deleted before its
  // turn is skipped through its null QPointer.
  QList<QQuickItem*> pending{scene_};
  while (!pending.isEmpty()) {
    QQuickItem* item = pending.takeFirst();
    for (Component* component : item->findChildren<Component*>(QString(), Qt::FindDirectChildrenOnly)) {
      receivers.append(component);
    }
    pending.append(item->childItems());
  }
  for (const QPointer<Component>& receiver : receivers) {
    if (receiver) receiver->Deliver(message, argument);
  }
}

void Stage::After(double seconds, QObject* owner, std::function<void()> action) {
  timers_->After(seconds, owner, std::move(action));
}

void Stage::AfterFirstFrame(QObject* owner, std::function<void()> action) {
  DeferredCall call{QPointer<QObject>(owner), std::move(action)};
  // A hidden window may never swap a frame, so waiting for one could hold the call forever.
  if (firstFrameDrawn_ || !view_->isVisible()) {
    RunAfterThisTurn(std::move(call));
  } else {
    waitingForFirstFrame_.push_back(std::move(call));
  }
}

// The owner is the context object of the queued call, so Qt drops the call if the owner dies
// before it runs; an owner already gone is caught by the check first.
void Stage::RunAfterThisTurn(DeferredCall call) {
  if (!call.owner) return;
  QObject* owner = call.owner;
  QMetaObject::invokeMethod(
      owner, [action = std::move(call.action)] { action(); }, Qt::QueuedConnection);
}

void Stage::OnFirstFrame() {
  // A further signal from the drawing thread may already be queued when the connection is cut, so
  // the flag guards as well.
  if (firstFrameDrawn_) return;
  firstFrameDrawn_ = true;
  QObject::disconnect(view_.get(), &QQuickWindow::frameSwapped, this, &Stage::OnFirstFrame);
  std::vector<DeferredCall> waiting = std::move(waitingForFirstFrame_);
  waitingForFirstFrame_.clear();
  for (DeferredCall& call : waiting) RunAfterThisTurn(std::move(call));
}

QImage Stage::Grab() { return view_->grabWindow(); }

// Watches nest, as when making one instance makes another; only the outermost resets the tallies
// and installs the handler.
void Stage::BeginWatchingCreation() {
  if (watchedCreations_++ > 0) return;
  signalledWhileWatching_ = 0;
  printedWhileWatching = 0;
  outerHandler = qInstallMessageHandler(CountQmlMessages);
}

// An inner watch adds just its recorded errors and leaves the shared tallies to the outermost.
// There, 2 signalled, 3 printed and 1 recorded add max(2, 3) + 1 = 4 problems.
void Stage::EndWatchingCreation(int recordedOnly) {
  if (--watchedCreations_ > 0) {
    templateProblems_ += recordedOnly;
    return;
  }
  qInstallMessageHandler(outerHandler);
  outerHandler = nullptr;
  // The engine prints what it signals, so a warning seen both ways counts once.
  templateProblems_ += std::max(signalledWhileWatching_, printedWhileWatching.load()) + recordedOnly;
}

// Components are reused between instances, so the errors already on this one are noted to keep
// them from being counted again: 1 before and 3 after gives 2 new.
CreationWatch::CreationWatch(QQmlComponent& component)
    : component_(component), recordedBefore_(component.errors().size()), watching_(Stage::Exists()) {
  if (watching_) Stage::Current().BeginWatchingCreation();
}

CreationWatch::~CreationWatch() {
  const QList<QQmlError> recorded = component_.errors();
  const int recordedOnly = int(std::max<qsizetype>(0, recorded.size() - recordedBefore_));
  if (recordedOnly > 0) {
    qCWarning(lcStage) << "a template recorded errors as it was made:" << recorded.mid(recordedBefore_);
  }
  if (watching_) Stage::Current().EndWatchingCreation(recordedOnly);
}

// Does nothing for an empty node or an item without a parent. The anchors are written by their QML
// property name, and they keep the item at its parent's size when that changes.
void FillParent(const Node& instance) {
  QQuickItem* item = instance.Item();
  if (item == nullptr || item->parentItem() == nullptr) return;
  item->setPosition(QPointF(0, 0));
  item->setZ(1);
  QQmlProperty(item, QStringLiteral("anchors.fill")).write(QVariant::fromValue(item->parentItem()));
}

}  // namespace orvan::ui
