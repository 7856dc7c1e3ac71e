// The app's command line: where the saves live and the offscreen screenshot and script modes.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct AppOptions {
    QString dataDir;          // empty: the platform's application data location
    QString screenshot;       // PNG to write after `after` seconds of frames, then exit
    double after = 0;
    QString script;           // a script of inputs to run instead of the touch screen
    std::optional<std::uint64_t> seed;
    QSize windowSize{360, 640};
    QString helpText;         // set when --help was asked for: print it and exit

    // Parses the arguments (argv[0] included); on a bad argument returns nullopt and sets error.
    static std::optional<AppOptions> parse(const QStringList& arguments, QString& error);
};
