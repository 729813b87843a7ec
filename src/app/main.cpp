// The orvan executable: the game window, its ports and its first scene.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <iostream>
#include <memory>
#include <string>

#include "actions/game_speed.h"
#include "actions/pause_switches.h"
#include "ads/ad_utils.h"
#include "app/app_options.h"
#include "app/script_runner.h"
#include "app/self_test.h"
#include "engine/game_clock.h"
#include "model/game_random.h"
#include "qtports/local_ad_network.h"
#include "qtports/qt_data_folder.h"
#include "qtports/qt_device_id.h"
#include "qtports/qt_http_client.h"
#include "qtports/qt_leaving_saver.h"
#include "qtports/qt_log_sink.h"
#include "qtports/qt_ports.h"
#include "qtports/qt_settings.h"
#include "save/save_store.h"
#include "ui/kit/game_fonts.h"
#include "ui/kit/stage.h"
#include "ui/kit/ui_timers.h"
#include "ui/screens/screens.h"

namespace {

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// The self-test always runs without a display, as CI does.
void PreferOffscreen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
}

constexpr char kStartScene[] = "Welcome";
constexpr char kTitleScene[] = "Main";

// The template of the scene shown first: scripts and the start-up benchmark begin on the title
// scene, the game and its self-test on the start scene.
std::string FirstSceneTemplate(const orvan::app::AppOptions& options) {
  const bool atTitle = !options.selfTest && (options.firstFrame || !options.scriptFile.isEmpty());
  return std::string("scenes/") + (atTitle ? kTitleScene : kStartScene);
}

// For the start-up benchmark: the title scene straight away, quitting once it is on screen.
int ReportFirstFrame(orvan::ui::Stage& stage) {
  QObject::connect(&stage.Window(), &QQuickWindow::frameSwapped, &stage, [] {
    std::cout << "first-frame" << std::endl;
    QCoreApplication::quit();
  });
  stage.Window().show();
  stage.LoadScene(kTitleScene);
  return QGuiApplication::exec();
}

int RunScript(orvan::ui::Stage& stage, const QString& file) {
  orvan::ui::SteppedTimers timers;
  stage.SetTimers(&timers);
  stage.Window().show();
  // Scripts start where a player's choices start: the title scene.
  stage.LoadScene(kTitleScene);
  orvan::app::ScriptRunner runner(stage, timers, std::cout, std::cerr);
  int result = runner.RunFile(file);
  stage.SetTimers(nullptr);
  // A script that played through a faulty template has not shown that the game works.
  if (result == 0 && stage.TemplateProblems() > 0) {
    std::cerr << "the templates reported " << stage.TemplateProblems()
              << " problem(s): see the warnings above\n";
    result = 1;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const orvan::app::AppOptions options = orvan::app::AppOptions::Parse(Arguments(argc, argv));
  if (!options.help.isEmpty()) {
    std::cout << options.help.toStdString();
    return 0;
  }
  if (!options.error.isEmpty()) {
    std::cerr << options.error.toStdString() << '\n';
    return 2;
  }
  if (options.seed) orvan::GameRandom::Seed(*options.seed);
  if (options.selfTest) PreferOffscreen();

  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("orvan"));
  // The faces are read while the ports are set up and the templates compiled.
  orvan::ui::GameFonts fonts(orvan::ui::AssetDir());
  // The shell and the first scene compile on the engine's own thread meanwhile.
  orvan::ui::RegisterEffects();
  std::unique_ptr<QQmlEngine> engine = orvan::ui::Stage::PrepareEngine({FirstSceneTemplate(options)});

  // The self-test never touches the player's own saves and settings.
  QTemporaryDir selfTestFolder;
  const bool ownFolder = (options.selfTest || options.firstFrame) && options.dataDir.isEmpty();
  const QString dataDir = ownFolder ? selfTestFolder.path() : options.dataDir;
  orvan::QtDataFolder dataFolder(orvan::QtDataFolder::Choose(dataDir));
  orvan::QtSettings settings(orvan::QtSettings::FileIn(dataFolder.Folder()));
  orvan::QtDeviceId deviceId(settings);
  orvan::QtHttpClient http;
  orvan::SaveGameSaver saver;
  orvan::QtLogSink logSink;
  orvan::QtPorts ports;
  ports.Install();
  orvan::Platform platform = orvan::Platform::Get();
  platform.dataFolder = &dataFolder;
  platform.settings = &settings;
  platform.deviceId = &deviceId;
  platform.http = &http;
  platform.saver = &saver;
  platform.log = &logSink;
  orvan::Platform::Install(platform);
  orvan::actions::GameSpeed::ApplyStored();
  orvan::actions::PauseSwitches::ApplyStored();
  orvan::LocalAdNetwork adNetwork({.videoSeconds = options.adSeconds});
  orvan::AdUtils::GetAd().SetNetwork(&adNetwork);
  fonts.Wait();

  int result = 0;
  {
    orvan::ui::Stage stage(options.windowSize, std::move(engine));
    stage.Window().setMinimumSize(orvan::app::AppOptions::kMinimumWindow);
    orvan::ui::RegisterScreens(stage);
    if (options.selfTest) {
      result = orvan::app::RunSelfTest(stage);
    } else if (options.firstFrame) {
      result = ReportFirstFrame(stage);
    } else if (!options.scriptFile.isEmpty()) {
      result = RunScript(stage, options.scriptFile);
    } else {
      orvan::QtLeavingSaver leavingSaver(stage.Window(), ports.scenes);
      stage.Window().show();
      stage.LoadScene(kStartScene);
      result = QGuiApplication::exec();
    }
    orvan::GameClock::StopAllLoops();
  }
  orvan::AdUtils::GetAd().SetNetwork(nullptr);
  orvan::Platform::Reset();
  return result;
}
