// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

// Turns a list of arguments into an AppOptions value, or into an error text and nullopt. The
// parsing declares the options, answers help and version, reports what the parser rejected, and
// then checks values and combinations, stopping at the first failure. Nothing carries over from
// one call to the next, and main relies on that: it parses the raw arguments before the
// application object exists, acting only on an exit text, and parses again afterwards, when errors
// count.
QString AppOptions::version() { return QStringLiteral(FABRYKANT_VERSION); }

std::optional<AppOptions> AppOptions::parse(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Fabrykant: run a manufacturing company.\n\n"
                       "Environment: QT_LOGGING_RULES=\"fabrykant.dev.debug=true\" shows the developer log\n"
                       "as --log does; QT_QPA_PLATFORM picks Qt's platform (offscreen, wayland, xcb)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and exit."));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Print the developer log (market trends, files set aside) on standard error."));
    parser.addOptions({help, version, log});
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Directory of the save files."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render offscreen, save a PNG and exit."), QStringLiteral("FILE"));
    const QCommandLineOption after(QStringLiteral("after"),
                                   QStringLiteral("Seconds of game frames before the screenshot."),
                                   QStringLiteral("SECONDS"), QStringLiteral("0"));
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Run a script of inputs."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption play(QStringLiteral("play"),
                                  QStringLiteral("After the script, go on in real time as the game does for a player."));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the game's random numbers."),
                                  QStringLiteral("N"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size in pixels."),
                                  QStringLiteral("WxH"));
    parser.addOptions({dataDir, screenshot, after, script, play, seed, size});
    // Help and version win over a bad argument beside them (Qt's own options among them, when
    // this runs before the application object has taken those out).
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        // Just the exit text is filled in, the other fields keep their defaults: main prints a
        // non-empty one and ends before a game is made.
        AppOptions o;
        // The usage line names the executable as the player types it (Qt has no name for it
        // before the application object exists).
        o.exitText = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("fabrykant"));
        return o;
    }
    if (parser.isSet(version)) {
        AppOptions o;
        o.exitText = QStringLiteral("fabrykant ") + AppOptions::version() + QLatin1Char('\n');
        return o;
    }
    if (!parsed) {
        error = parser.errorText();
        return std::nullopt;
    }
    // The parser gathers stray words without failing, so they are refused here; the message names
    // the first.
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return std::nullopt;
    }

    AppOptions o;
    o.dataDir = parser.value(dataDir);
    o.screenshot = parser.value(screenshot);
    o.script = parser.value(script);
    o.log = parser.isSet(log);
    o.play = parser.isSet(play);
    // Playing on starts where a script ends, so it needs one. A run that plays on never reaches
    // the step that writes the screenshot, so the two cannot be combined.
    if (o.play && (o.script.isEmpty() || !o.screenshot.isEmpty())) {
        error = QStringLiteral("--play goes with --script, without --screenshot");
        return std::nullopt;
    }
    bool ok = false;
    // The declared default "0" makes this succeed when the option is absent. The negated
    // comparison below also catches "nan", which fails every comparison; "inf" converts too, but
    // exceeds the cap.
    o.after = parser.value(after).toDouble(&ok);
    // A day of frames is far more than any review needs; the cap keeps a typo from running forever.
    if (!ok || !(o.after >= 0) || o.after > 86400) {
        error = QStringLiteral("--after needs a number of seconds from 0 to 86400, not ") + parser.value(after);
        return std::nullopt;
    }
    // Asks whether the option was given, not for its value, as the default is 0 too: "--after 0"
    // without a screenshot is refused.
    if (parser.isSet(after) && o.screenshot.isEmpty()) {
        error = QStringLiteral("--after goes with --screenshot");
        return std::nullopt;
    }
    if (parser.isSet(seed)) {
        // Text that is not a decimal number, or one beyond 64 bits, clears ok. Zero is a valid
        // seed, so "not given" is an empty optional, for which the host draws a random seed.
        const std::uint64_t s = parser.value(seed).toULongLong(&ok);
        if (!ok) {
            error = QStringLiteral("--seed needs a whole number, not ") + parser.value(seed);
            return std::nullopt;
        }
        o.seed = s;
    }
    if (parser.isSet(size)) {
        // Two to five digits a side, with nothing around them: "1080x1920" gives 1080 by 1920,
        // "9x640" is refused. Five digits fit an int, so the conversions below need no check.
        static const QRegularExpression re(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
        const auto m = re.match(parser.value(size));
        if (!m.hasMatch()) {
            error = QStringLiteral("--size needs WIDTHxHEIGHT in pixels, not ") + parser.value(size);
            return std::nullopt;
        }
        o.windowSize = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    // An empty dataDir means the platform's own location, so an empty value given by mistake would
    // open the player's usual saves instead of a separate folder.
    if (parser.isSet(dataDir) && o.dataDir.isEmpty()) {
        error = QStringLiteral("--data-dir needs a directory");
        return std::nullopt;
    }
    return o;
}
