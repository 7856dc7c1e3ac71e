// The market screen's cost per game second, live, with a fresh price history and with a full
// one: the chart must not grow dearer with its points. Prints both and their ratio.
// Usage: bench_market_screen [GAME_SECONDS] (default 30)
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <memory>

#include "UiBridge.h"
#include "game/Game.h"
#include "platform/Storage.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

namespace {

struct Figures {
    double msPerGameSecond = 0;
    int points = 0;
    double readsPerSecond = 0;
};

QQuickItem* named(QQuickItem* top, const QString& name) {
    if (top->objectName() == name) return top;
    for (QQuickItem* c : top->childItems())
        if (QQuickItem* f = named(c, name)) return f;
    return nullptr;
}

// A game on the market screen, first played for `before` game seconds unseen, then timed live
// (frames of 1/60 s, the screens following each, a render every price step) for `seconds`.
Figures measure(double before, double seconds) {
    fab::GameOptions o;
    o.seed = 1;
    o.storage = std::make_shared<fab::MemoryStorage>();
    fab::Game game(std::move(o));
    game.ui().click("startPanelScript.newGameB");
    game.ui().click("ekranyScript.market");
    game.ui().click("surowceMarketScript.tabela[0]");
    for (long i = 0, n = static_cast<long>(before * 60); i < n; ++i) game.advance(1.0 / 60);

    UiBridge bridge(&game.ui());
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    UiBridge::install(engine, bridge);
    engine.load(QUrl(QStringLiteral("qrc:/Fabrykant/qml/Main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    window->resize(720, 1280);
    bridge.sync();
    window->grabWindow();
    QQuickItem* line = named(window->contentItem(), QStringLiteral("priceLine"));
    const int readsBefore = line->property("reads").toInt();

    QElapsedTimer t;
    t.start();
    const long frames = static_cast<long>(seconds * 60);
    for (long i = 0; i < frames; ++i) {
        game.advance(1.0 / 60);
        bridge.sync();
        if (i % 30 == 29) window->grabWindow();
    }
    Figures f;
    f.msPerGameSecond = static_cast<double>(t.nsecsElapsed()) / 1e6 / seconds;
    f.points = line->property("count").toInt();
    f.readsPerSecond = (line->property("reads").toInt() - readsBefore) / seconds;
    return f;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "usage: bench_market_screen [GAME_SECONDS]\n");
        return 2;
    }
    // Trading runs 150 s of every 210; a session and a half fill the 300 values of the history.
    const Figures fresh = measure(1, seconds);
    const Figures full = measure(420, seconds);
    std::printf("market live, fresh history (%d points): %.2f ms per game second, chart read %.1f times a second\n",
                fresh.points, fresh.msPerGameSecond, fresh.readsPerSecond);
    std::printf("market live, full history (%d points):  %.2f ms per game second, chart read %.1f times a second\n",
                full.points, full.msPerGameSecond, full.readsPerSecond);
    std::printf("full / fresh: %.2f\n", full.msPerGameSecond / fresh.msPerGameSecond);
    return 0;
}
