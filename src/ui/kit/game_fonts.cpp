/*
 * Finds the assets folder, registers the bundled faces on a second thread and sets the application
 * font once they are in. The GameFonts constructor starts the reading, and Wait joins it before
 * calling setFont, which has to stay on the application's own thread.
 */
#include "ui/kit/game_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace orvan::ui {

Q_LOGGING_CATEGORY(lcFonts, "orvan.ui.fonts")

namespace {

bool HasFonts(const QString& dir) { return QFileInfo::exists(dir + QStringLiteral("/fonts/OrvanSans.otf")); }

}  // namespace

QString AssetDir() {
  const QString fromEnvironment = qEnvironmentVariable("ORVAN_ASSETS");
  // Taken as given: this folder is not checked for fonts, unlike the candidates below.
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  const QString appDir = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {appDir + QStringLiteral("/assets"), appDir + QStringLiteral("/../assets"),
                                   appDir + QStringLiteral("/../../assets")}) {
    if (HasFonts(candidate)) return QDir(candidate).absolutePath();
  }
#ifdef ORVAN_BUILD_ASSET_DIR
  return QStringLiteral(ORVAN_BUILD_ASSET_DIR);
#else
  return appDir + QStringLiteral("/assets");
#endif
}

namespace {

// The font database is safe to use from any thread; the application's font is not.
bool RegisterFaces(const QString& assetDir) {
  bool complete = true;
  for (const char* face : {"OrvanSerif.otf", "OrvanSans.otf"}) {
    const QString path = assetDir + QStringLiteral("/fonts/") + QLatin1String(face);
    // A missing face does not end the loop, so the other one is still registered.
    if (QFontDatabase::addApplicationFont(path) < 0) {
      qCWarning(lcFonts) << "bundled font missing:" << path << "- the system's fonts stand in";
      complete = false;
    }
  }
  return complete;
}

}  // namespace

GameFonts::GameFonts(const QString& assetDir)
    : registered_(std::async(std::launch::async, RegisterFaces, assetDir)) {}

bool GameFonts::Wait() {
  // get empties the future, so valid keeps a second Wait from touching it; that call returns false
  // whatever the first one returned.
  const bool complete = registered_.valid() && registered_.get();
  QFont font(QStringLiteral("Orvan Sans"));
  font.setFamilies({QStringLiteral("Orvan Sans"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("WenQuanYi Micro Hei")});
  QGuiApplication::setFont(font);
  return complete;
}

bool LoadGameFonts(const QString& assetDir) { return GameFonts(assetDir).Wait(); }

}  // namespace orvan::ui
