#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickView>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/component.h"
#include "ui/kit/node.h"
#include "ui/kit/ui_timers.h"

namespace orvan::ui {

// The game window and everything on it: a portrait canvas of 1080 x 1920 units scaled to fit the
// window, the scene shown on it ("Canvas"), and the templates instantiated under it by path
// ("dialog/alert/TipsDialog" is qml/dialog/alert/TipsDialog.qml).
class Stage : public QObject {
  Q_OBJECT
 public:
  static constexpr int kCanvasWidth = 1080;
  static constexpr int kCanvasHeight = 1920;
  using Factory = std::function<Component*(const Node& root)>;

  // The window on `engine`, else on an engine of its own.
  explicit Stage(QSize windowSize = QSize(450, 800), std::unique_ptr<QQmlEngine> engine = nullptr);
  ~Stage() override;
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // An engine for a stage to come, compiling the window shell and the templates at `templatePaths`
  // on its loader thread while the caller goes on. It needs no window, so it can be made while the
  // fonts are still being read: a font that arrives once a window exists makes that window lay out
  // every text again. Types the templates import from C++ are registered first.
  static std::unique_ptr<QQmlEngine> PrepareEngine(const std::vector<std::string>& templatePaths);

  // The stage in force: the one made last and still alive.
  static Stage& Current();
  static bool Exists();

  // Components made with every instance of a template ("scenes/Home" -> HomeScript).
  void RegisterComponent(const std::string& templatePath, Factory factory);

  // Replaces the scene on the canvas by the scene `name` ("Main" is qml/scenes/Main.qml).
  void LoadScene(const std::string& name);
  const std::string& SceneName() const { return sceneName_; }
  // The scene object "Canvas": the root of the scene shown.
  Node Canvas() const { return Node(scene_); }

  // An instance of the template at `templatePath` as the last child of `parent`, keeping its own
  // layout values, with the component `make` makes on it, else the one registered for the
  // template (not yet opened).
  Node Instantiate(const std::string& templatePath, const Node& parent, const Factory& make = {});
  // An instance under `parent`, stretched over it, taking every press within it (PressCatcher),
  // its component made (as Instantiate) and then opened: the one way every dialog and screen
  // panel appears.
  Node Open(const std::string& templatePath, const Node& parent, const Factory& make = {});
  // Open on "Canvas": a dialog or a screen panel.
  Node Show(const std::string& templatePath, const Factory& make = {}) {
    return Open(templatePath, Canvas(), make);
  }
  // Show with the component T made from `args`, as T(root, args...); the component, or nullptr
  // when the template did not load.
  template <typename T, typename... Args>
  T* Show(const std::string& templatePath, Args&&... args) {
    T* made = nullptr;
    Show(templatePath, [&](const Node& root) { return made = new T(root, std::forward<Args>(args)...); });
    return made;
  }
  // The template instances on "Canvas", bottom first.
  std::vector<Node> Instances() const;
  // Marks a dialog on "Canvas" to be carried onto the next scene, on top of what that scene opens
  // with, instead of going with the old scene: what the player must still read after the game
  // itself changed the scene (a battle report when the selected city fell).
  static void KeepThroughSceneChanges(const Node& instance);
  // An instance above the scene that stays through scene changes, as what the platform shows over
  // the app does (an advertisement), stretched over the canvas, taking every press, and opened.
  Node ShowOverlay(const std::string& templatePath);
  // The overlays shown, bottom first.
  std::vector<Node> Overlays() const;
  static std::string TemplateOf(const Node& instance);

  // Sends a named message to "Canvas" and every element beneath it; elements without a
  // receiver for it ignore it.
  void Broadcast(const std::string& message, const std::string& argument);

  // Delayed calls, through the clock in force (real time unless a test installs another).
  void After(double seconds, QObject* owner, std::function<void()> action);
  // Runs `action` at a later turn of the event loop, once the window has drawn its first frame
  // (straight away while the window is hidden), unless `owner` is destroyed first: the work a
  // scene leaves until the player sees it, so that it adds nothing to the first frame.
  void AfterFirstFrame(QObject* owner, std::function<void()> action);
  void SetTimers(UiTimers* timers) { timers_ = timers != nullptr ? timers : &realTimers_; }
  UiTimers& Timers() { return *timers_; }

  QQuickView& Window() { return *view_; }
  QImage Grab();
  // Errors and warnings the templates produced since start-up (QML errors included), and the
  // names that screens looked up and did not find.
  int TemplateProblems() const { return templateProblems_; }
  void CountTemplateProblem() { ++templateProblems_; }
  // Counts what QML reports while an instance or a row is made (see CreationWatch).
  void BeginWatchingCreation();
  void EndWatchingCreation(int printed);
  // The file of a template path under qml/: the path itself, except that folders that differ from
  // another only in case are stored once ("dialog/Alert/SelectItem" is dialog/alert/SelectItem.qml).
  static std::string TemplateFile(const std::string& templatePath);

 private:
  QQmlComponent* TemplateComponent(const std::string& templatePath);
  static void OpenComponent(const Node& instance);
  std::vector<Node> TakeKeptInstances();
  void PutBack(const std::vector<Node>& kept);

  // Declared first so that it outlives the window that runs on it.
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickView> view_;
  QQuickItem* stageItem_ = nullptr;
  QQuickItem* scene_ = nullptr;
  std::string sceneName_;
  std::map<std::string, QQmlComponent*> components_;
  std::map<std::string, Factory> factories_;
  struct DeferredCall {
    QPointer<QObject> owner;
    std::function<void()> action;
  };
  void RunAfterThisTurn(DeferredCall call);
  void OnFirstFrame();

  RealTimers realTimers_;
  UiTimers* timers_ = &realTimers_;
  int templateProblems_ = 0;
  int watchedCreations_ = 0;
  int signalledWhileWatching_ = 0;
  bool firstFrameDrawn_ = false;
  std::vector<DeferredCall> waitingForFirstFrame_;
};

// Alive while an instance or a row of `component` is made: what QML reports meanwhile counts with
// the stage's template problems, whichever way it reports it. The errors of bindings and handlers
// reach the engine's warnings; console warnings and errors only reach Qt's message output; a
// required property left unset is only recorded on the component. Every one of them is a fault
// of the template that the UI tests must see.
class CreationWatch {
 public:
  explicit CreationWatch(QQmlComponent& component);
  ~CreationWatch();
  CreationWatch(const CreationWatch&) = delete;
  CreationWatch& operator=(const CreationWatch&) = delete;

 private:
  QQmlComponent& component_;
  qsizetype recordedBefore_;
  bool watching_;
};

// Stretches an instance over its parent: position (0, 0), above its siblings of the template
// layout, anchored to the parent's four edges.
void FillParent(const Node& instance);

}  // namespace orvan::ui
