// Time to the first frame and memory, for the game's window and for a bare Qt Quick window on
// the same Qt, both offscreen in software: the milliseconds from main() to the first frame
// drawn, the resident memory then and two seconds later (pages made in the background), and for
// the game when the last of the parts it makes in the background was made.
// Usage: bench_first_frame bare|game [DATA_DIR] [WIDTHxHEIGHT]
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <memory>

#include "AppOptions.h"
#include "GameHost.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

namespace {

long residentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    if (argc < 2 || (qstrcmp(argv[1], "bare") != 0 && qstrcmp(argv[1], "game") != 0)) {
        std::fprintf(stderr, "usage: bench_first_frame bare|game [DATA_DIR] [WIDTHxHEIGHT]\n");
        return 2;
    }
    const bool bare = qstrcmp(argv[1], "bare") == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    const QString size = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("720x1280");

    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<GameHost> host;
    if (bare) {
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData(QByteArrayLiteral("import QtQuick\nWindow { visible: true; width: 360; height: 640 }"));
    } else {
        QStringList args{QStringLiteral("fabrykant"), QStringLiteral("--size"), size};
        if (argc > 2) args << QStringLiteral("--data-dir") << QString::fromLocal8Bit(argv[2]);
        QString error;
        auto options = AppOptions::parse(args, error);
        if (!options) {
            std::fprintf(stderr, "bench_first_frame: %s\n", qPrintable(error));
            return 2;
        }
        host = std::make_unique<GameHost>(std::move(*options));
        if (!host->start()) return 1;
    }
    const auto windows = QGuiApplication::topLevelWindows();
    auto* window = windows.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(windows.constFirst());
    if (!window) return 1;
    qint64 firstMs = -1;
    long firstKb = 0;
    // The game makes what its first frame does not show in the background: when all is made.
    qint64 madeMs = -1;
    QTimer made;
    QObject::connect(&made, &QTimer::timeout, &app, [&] {
        if (madeMs >= 0 || !window->property("made").toBool()) return;
        madeMs = clock.elapsed();
        made.stop();
    });
    if (!bare) made.start(1);
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (firstMs >= 0) return;
        firstMs = clock.elapsed();
        firstKb = residentKb();
        QTimer::singleShot(2000, &app, [&] {
            std::printf("%s: first frame %lld ms, %ld KB resident then, %ld KB two seconds later", bare ? "bare" : "game",
                        static_cast<long long>(firstMs), firstKb, residentKb());
            if (!bare) std::printf(", every part made at %lld ms", static_cast<long long>(madeMs));
            std::printf("\n");
            QGuiApplication::quit();
        });
    });
    return QGuiApplication::exec();
}
