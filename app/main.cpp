// The game's executable: reads the command line and hands over to the host.
#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

#include "GameHost.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

namespace {

// A screenshot renders offscreen unless the caller chose a platform: it needs no display.
void screenshotsRenderOffscreen(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--screenshot" || a.startsWith("--screenshot=")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// A window's update request waits a few milliseconds by default (the platform's idle time)
// before drawing, which wakes the process a second time in every frame; the frame loop has
// already waited for its frame, so the drawing follows at once.
void drawInTheFramesWakeup() {
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

}  // namespace

int main(int argc, char* argv[]) {
    screenshotsRenderOffscreen(argc, argv);
    drawInTheFramesWakeup();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Fabrykant"));
    QGuiApplication::setOrganizationName(QStringLiteral("Fabrykant"));

    QString error;
    auto options = AppOptions::parse(QGuiApplication::arguments(), error);
    if (!options) {
        std::fprintf(stderr, "fabrykant: %s\n", qPrintable(error));
        return 2;
    }
    if (!options->helpText.isEmpty()) {
        std::fprintf(stdout, "%s", qPrintable(options->helpText));
        return 0;
    }
    // Without a display there is no GPU context to be had: draw in software.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));

    GameHost host(std::move(*options));
    if (!host.start()) return 1;
    return QGuiApplication::exec();
}
