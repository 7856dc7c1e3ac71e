// SPDX-License-Identifier: GPL-3.0-or-later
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
    bool play = false;        // --play: after the script, real-time frames as for a player
    std::optional<std::uint64_t> seed;
    QSize windowSize{360, 640};
    bool log = false;         // --log: the developer log on standard error
    QString exitText;         // set for --help and --version: print it and exit

    // The version the executable reports.
    static QString version();

    // Parses the arguments (argv[0] included); on a bad argument returns nullopt and sets error.
    // It needs no application object, so --help and --version work without a display.
    static std::optional<AppOptions> parse(const QStringList& arguments, QString& error);
};
