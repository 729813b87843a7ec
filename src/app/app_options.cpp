/*
 * Turns the program's arguments, and one environment variable for the video length, into the
 * settings the program starts with. Parsing stops at the first fault and hands back the fault's
 * text in the error field, with the fields already read left as they are. A caller therefore looks
 * at help and error before it uses anything else. Nothing is printed and the program is not ended
 * from here, so both stay the caller's work.
 */
#include "app/app_options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "qtports/qt_data_folder.h"

namespace orvan::app {

namespace {

// A whole number of seconds from 0 to the most a video may last; nothing when it is not one.
std::optional<int> Seconds(const QString& text) {
  // An empty text, a fraction such as "2.5" and a number too large for an int all leave ok false.
  // 0 and 600 are both accepted, 601 is not.
  bool ok = false;
  const int seconds = text.trimmed().toInt(&ok);
  if (!ok || seconds < 0 || seconds > AppOptions::kMostAdSeconds) return std::nullopt;
  return seconds;
}

// The source is named in the message, so that a player who set the variable long ago is not sent
// looking for an option.
QString AdSecondsError(const QString& from) {
  return from + QStringLiteral(" wants a whole number of seconds from 0 to ") +
         QString::number(AppOptions::kMostAdSeconds);
}

}  // namespace

AppOptions AppOptions::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("九州城池 - a city-management strategy game"));
  parser.addHelpOption();
  const QCommandLineOption dataDir = QtDataFolder::Option();
  const QCommandLineOption script(QStringLiteral("script"),
                                  QStringLiteral("Run the commands of FILE against the game, then quit."),
                                  QStringLiteral("FILE"));
  const QCommandLineOption selfTest(
      QStringLiteral("self-test"),
      QStringLiteral("Open the start, title and home scenes offscreen and quit."));
  const QCommandLineOption window(QStringLiteral("window"), QStringLiteral("Window size, e.g. 450x800."),
                                  QStringLiteral("WxH"));
  const QCommandLineOption firstFrame(
      QStringLiteral("first-frame"),
      QStringLiteral("Open the title scene, print \"first-frame\" once it is drawn, quit."));
  const QCommandLineOption adSeconds(
      QStringLiteral("ad-seconds"),
      QStringLiteral("Length of a rewarded video in seconds (default 5, or $ORVAN_AD_SECONDS)."),
      QStringLiteral("N"));
  const QCommandLineOption seed(
      QStringLiteral("seed"),
      QStringLiteral("Draw everything random from N, so that a new game is the same world each run."),
      QStringLiteral("N"));
  parser.addOptions({dataDir, script, selfTest, window, firstFrame, adSeconds, seed});

  AppOptions options;
  // An unknown option or a missing value ends here, even when --help stands beside it.
  if (!parser.parse(arguments)) {
    options.error = parser.errorText();
    return options;
  }
  // Help comes before the values are checked, so --help with a malformed --window still prints the
  // help.
  if (parser.isSet(QStringLiteral("help"))) {
    // Parsed before the application object exists, so the parser cannot name the program itself.
    options.help = parser.helpText().replace(
        QStringLiteral("<executable_name>"),
        arguments.isEmpty() ? QStringLiteral("orvan") : QFileInfo(arguments.first()).fileName());
    return options;
  }
  options.dataDir = parser.value(dataDir);
  // An option that was not given reads as an empty string, which stands for no script.
  options.scriptFile = parser.value(script);
  options.selfTest = parser.isSet(selfTest);
  options.firstFrame = parser.isSet(firstFrame);
  if (parser.isSet(window)) {
    // Five digits at most keep both numbers within an int. The pattern alone lets 99x800 through;
    // the minimum below refuses it.
    const auto match =
        QRegularExpression(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$")).match(parser.value(window));
    if (!match.hasMatch()) {
      options.error = QStringLiteral("--window wants WIDTHxHEIGHT, e.g. 450x800");
      return options;
    }
    options.windowSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    if (options.windowSize.width() < kMinimumWindow.width() ||
        options.windowSize.height() < kMinimumWindow.height()) {
      options.error = QStringLiteral("--window is at least %1x%2, the smallest size every screen fits")
                          .arg(kMinimumWindow.width())
                          .arg(kMinimumWindow.height());
      return options;
    }
  }
  const bool adSecondsGiven = parser.isSet(adSeconds);
  const QString adSecondsText =
      adSecondsGiven ? parser.value(adSeconds) : qEnvironmentVariable(AppOptions::kAdSecondsVariable);
  // The option wins over the variable. An empty variable counts as unset and leaves the default,
  // while an empty value given to the option is an error.
  if (adSecondsGiven || !adSecondsText.isEmpty()) {
    const std::optional<int> seconds = Seconds(adSecondsText);
    if (!seconds) {
      options.error = AdSecondsError(adSecondsGiven ? QStringLiteral("--ad-seconds")
                                                    : QString::fromLatin1(AppOptions::kAdSecondsVariable));
      return options;
    }
    options.adSeconds = *seconds;
  }
  if (parser.isSet(seed)) {
    bool ok = false;
    const QString text = parser.value(seed);
    const qulonglong value = text.toULongLong(&ok);
    // Digits only: toULongLong would take a sign, blanks or a "0x".
    const bool digits = !text.isEmpty() &&
                        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // One past the largest value, 18446744073709551616, is all digits but overflows, so ok is
    // needed beside the digit check.
    if (!ok || !digits) {
      options.error = QStringLiteral("--seed wants a whole number from 0 to 18446744073709551615");
      return options;
    }
    options.seed = value;
  }
  // Every setting is an option, so a stray word, such as a script file without --script before it,
  // is refused instead of being ignored.
  if (!parser.positionalArguments().isEmpty()) {
    options.error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
  }
  return options;
}

}  // namespace orvan::app
