// SPDX-License-Identifier: GPL-3.0-or-later
// The game's executable: reads the command line and hands over to the host.
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

#include "AppLog.h"
#include "GameHost.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

namespace {

// A screenshot renders offscreen unless the caller chose a platform: it needs no display.
bool screenshotsRenderOffscreen(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--screenshot" || a.startsWith("--screenshot=")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return true;
        }
    }
    return false;
}

// On a Linux desktop without a display Qt would abort with a message about its plugins; say
// what to do instead. A platform chosen by the caller (offscreen, eglfs, ...) is left to Qt.
bool noDisplay(int argc, char* argv[]) {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "-platform" || QByteArray(argv[i]) == "--platform") return false;
    return !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

QStringList rawArguments(int argc, char* argv[]) {
    QStringList out;
    for (int i = 0; i < argc; ++i) out << QString::fromLocal8Bit(argv[i]);
    return out;
}

// A window's update request waits a few milliseconds by default (the platform's idle time)
// before drawing, which wakes the process a second time in every frame; the frame loop has
// already waited for its frame, so the drawing follows at once.
void drawInTheFramesWakeup() {
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

}  // namespace

int main(int argc, char* argv[]) {
    // Help and version are read before the application object, which needs a display.
    {
        QString ignored;
        const auto early = AppOptions::parse(rawArguments(argc, argv), ignored);
        if (early && !early->exitText.isEmpty()) {
            std::fprintf(stdout, "%s", qPrintable(early->exitText));
            return 0;
        }
    }
    if (!screenshotsRenderOffscreen(argc, argv) && noDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "fabrykant: there is no display to show the game on: start it from a desktop session, "
                     "or run it under a virtual one with xvfb-run fabrykant\n");
        return 1;
    }
    drawInTheFramesWakeup();

    QGuiApplication::setApplicationName(QStringLiteral("Fabrykant"));
    QGuiApplication::setOrganizationName(QStringLiteral("Fabrykant"));
    QGuiApplication::setApplicationVersion(AppOptions::version());
    // The Wayland app id and the X11 window class: the desktop entry's name, so that docks and
    // task switchers show the entry's name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fabrykant.Fabrykant"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Fabrykant/icon.png")));

    QString error;
    auto options = AppOptions::parse(QGuiApplication::arguments(), error);
    if (!options) {
        qCCritical(lcApp, "%s", qPrintable(error));
        return 2;
    }
    if (options->log) enableDeveloperLog();
    // Without a display there is no GPU context to be had: draw in software.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The game's font travels with it, so every device draws the same letters and digits.
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/Fabrykant/fonts/DejaVuSans.ttf")) < 0 ||
        QFontDatabase::addApplicationFont(QStringLiteral(":/Fabrykant/fonts/DejaVuSans-Bold.ttf")) < 0)
        qCWarning(lcApp, "the game's font could not be loaded; the system's is used");
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));

    GameHost host(std::move(*options));
    if (!host.start()) return 1;
    return QGuiApplication::exec();
}
