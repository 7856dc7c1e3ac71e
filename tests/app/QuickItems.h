// Finding items in a loaded QML scene by what they show, for the offscreen screen tests.
#pragma once

#include <QFont>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QtTest/QtTest>

// The window makes what its first frame does not show in the background (Deferred.qml); true
// once every part is made.
inline bool screensMade(QObject* window) {
    return QTest::qWaitFor([window] { return window->property("made").toBool(); }, 20000);
}

// Visual children, depth first: delegates and loaded views hang in the item tree.
inline QList<QQuickItem*> itemTree(QQuickItem* top) {
    QList<QQuickItem*> out, todo{top};
    while (!todo.isEmpty()) {
        QQuickItem* i = todo.takeFirst();
        out << i;
        todo << i->childItems();
    }
    return out;
}

// The item showing text, preferring one that is visible, then a control (one with a clicked()
// signal): a hidden sheet's control of the same caption is not what a player sees.
inline QQuickItem* itemWithText(QQuickItem* top, const QString& text) {
    QQuickItem* best = nullptr;
    int bestRank = -1;
    for (QQuickItem* i : itemTree(top)) {
        if (i->property("text").toString() != text) continue;
        const int rank = (i->isVisible() ? 2 : 0) + (i->metaObject()->indexOfSignal("clicked()") >= 0 ? 1 : 0);
        if (rank > bestRank) {
            best = i;
            bestRank = rank;
        }
        if (rank == 3) break;
    }
    return best;
}

// Whether the whole item is on screen: inside the window and inside every clipping ancestor,
// so a player can see it and tap it without scrolling.
inline bool onScreen(QQuickItem* item) {
    if (!item || !item->isVisible() || !item->window()) return false;
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!QRectF(QPointF(0, 0), item->window()->size()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) return false;
    for (QQuickItem* a = item->parentItem(); a; a = a->parentItem()) {
        if (!a->clip()) continue;
        const QRectF c = a->mapRectToScene(QRectF(0, 0, a->width(), a->height())).adjusted(-0.5, -0.5, 0.5, 0.5);
        if (!c.contains(r)) return false;
    }
    return true;
}

// The visual descendant with the object name; unlike findChild, it also finds delegates, whose
// object parent is not the view.
inline QQuickItem* itemNamed(QQuickItem* top, const QString& name) {
    for (QQuickItem* i : itemTree(top))
        if (i->objectName() == name) return i;
    return nullptr;
}

// Texts shown (visible, not empty) in a font smaller than floor design pixels, with their sizes.
inline QStringList smallTexts(QQuickItem* top, int floor) {
    QStringList out;
    for (QQuickItem* i : itemTree(top)) {
        if (!i->inherits("QQuickText") || !i->isVisible() || i->property("text").toString().isEmpty()) continue;
        const int size = i->property("font").value<QFont>().pixelSize();
        if (size < floor) out << i->property("text").toString() + QStringLiteral(" (") + QString::number(size) + QLatin1Char(')');
    }
    return out;
}
