/*
 * Turns the argument list into checked options or one error message, and leaves printing and
 * exiting to the caller. Syntax errors are caught first, then help is answered, then stray
 * arguments and the values are checked. So --help wins over a bad value for --after, but not over
 * an unknown option. The first check that fails returns, so half-checked options never get out.
 */
#include "AppOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

std::optional<AppOptions> AppOptions::parse(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fabrykant"));
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Directory of the save files."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render offscreen, save a PNG and exit."), QStringLiteral("FILE"));
    const QCommandLineOption after(QStringLiteral("after"),
                                   QStringLiteral("Seconds of game frames before the screenshot."),
                                   QStringLiteral("SECONDS"), QStringLiteral("0"));
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Run a script of inputs."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the game's random numbers."),
                                  QStringLiteral("N"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size in pixels."),
                                  QStringLiteral("WxH"));
    parser.addOptions({dataDir, screenshot, after, script, seed, size});
    // parse() only reports, whereas process() would print and end the program itself on an error
    // or on --help.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        AppOptions help;
        help.helpText = parser.helpText();
        return help;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return std::nullopt;
    }

    AppOptions o;
    o.dataDir = parser.value(dataDir);
    o.screenshot = parser.value(screenshot);
    o.script = parser.value(script);
    bool ok = false;
    // Without --after the declared default "0" is converted, so ok is true. The range test below
    // is written as !(x >= 0) because "nan" converts too, and every comparison with it is false.
    o.after = parser.value(after).toDouble(&ok);
    // A day of frames is far more than any review needs; the cap keeps a typo from running forever.
    if (!ok || !(o.after >= 0) || o.after > 86400) {
        error = QStringLiteral("--after needs a number of seconds from 0 to 86400, not ") + parser.value(after);
        return std::nullopt;
    }
    // Asks isSet, not the value: an explicit --after 0 without a screenshot is refused too.
    if (parser.isSet(after) && o.screenshot.isEmpty()) {
        error = QStringLiteral("--after goes with --screenshot");
        return std::nullopt;
    }
    if (parser.isSet(seed)) {
        // The seed stays unset when the option is absent, which keeps 0 usable as a seed.
        const std::uint64_t s = parser.value(seed).toULongLong(&ok);
        if (!ok) {
            error = QStringLiteral("--seed needs a whole number, not ") + parser.value(seed);
            return std::nullopt;
        }
        o.seed = s;
    }
    if (parser.isSet(size)) {
        // At most five digits a side, so toInt cannot overflow: "360x640" captures 360 and 640.
        static const QRegularExpression re(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
        const auto m = re.match(parser.value(size));
        if (!m.hasMatch()) {
            error = QStringLiteral("--size needs WIDTHxHEIGHT in pixels, not ") + parser.value(size);
            return std::nullopt;
        }
        o.windowSize = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    // value() is empty both for an absent option and for an empty directory; only the second is an
    // error.
    if (parser.isSet(dataDir) && o.dataDir.isEmpty()) {
        error = QStringLiteral("--data-dir needs a directory");
        return std::nullopt;
    }
    return o;
}
