#include "Touch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventPoint>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

#include "UiBridge.h"
#include "platform/Ui.h"

namespace {

// Visual children, depth first: delegates and loaded views hang in the item tree.
QList<QQuickItem*> itemTree(QQuickItem* top) {
    QList<QQuickItem*> out, todo{top};
    while (!todo.isEmpty()) {
        QQuickItem* i = todo.takeFirst();
        out << i;
        todo << i->childItems();
    }
    return out;
}

}  // namespace

// The window system's own entry for pointer input, which Qt's test library uses too: the event
// goes the whole way a platform's event goes, so the pointer's press position is tracked and a
// list can follow the drag.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                                      Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace {

bool isScrollable(const QQuickItem* i) { return i->inherits("QQuickFlickable"); }

QRectF sceneRect(const QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }

bool within(const QRectF& outer, const QRectF& inner) { return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner); }

// What a QML item is, without the engine's decoration ("UpgradePage", "MouseArea").
QString kindOf(const QObject* o) {
    static const QRegularExpression decoration(QStringLiteral("^QQuick|_QMLTYPE_\\d+$|_QML_\\d+$"));
    return QString::fromLatin1(o->metaObject()->className()).remove(decoration);
}

// Something a player would recognise an item (or a handler, by its item) by: its name, or what
// it is inside the nearest named or captioned item.
QString describe(const QObject* o) {
    if (!o) return QStringLiteral("nothing");
    const auto* item = qobject_cast<const QQuickItem*>(o);
    if (!item) item = qobject_cast<const QQuickItem*>(o->parent());
    for (const QQuickItem* a = item; a; a = a->parentItem()) {
        const QString text = a->property("text").toString();
        const QString name = !a->objectName().isEmpty() ? a->objectName() : text;
        if (name.isEmpty()) continue;
        return a == o ? QLatin1Char('\'') + name + QLatin1Char('\'')
                      : QStringLiteral("a %1 in '%2'").arg(kindOf(o), name);
    }
    return QStringLiteral("a ") + kindOf(o);
}

// The grabber belongs to the control: the control itself, an item inside it or a handler on one.
bool belongsTo(const QObject* grabber, const QQuickItem* control) {
    const QQuickItem* item = qobject_cast<const QQuickItem*>(grabber);
    if (!item && grabber) item = qobject_cast<const QQuickItem*>(grabber->parent());
    for (; item; item = item->parentItem())
        if (item == control) return true;
    return false;
}

}  // namespace

Touch::Touch(QQuickWindow* window, UiBridge& bridge) : window_(window), bridge_(bridge) {}

QString Touch::drawnName(const QString& name) const {
    const fab::Element* e = bridge_.model() ? bridge_.model()->find(name.toStdString()) : nullptr;
    return e ? QString::fromStdString(e->name()) : name;
}

void Touch::settle() {
    bridge_.sync();
    // The finger aims at what a frame drawn now shows: drawing one lays out whatever the last
    // input showed or hid.
    if (window_) window_->grabWindow();
}

double Touch::unit() const {
    const double u = window_ ? window_->property("unit").toDouble() : 0;
    return u > 0 ? u : 1;
}

QQuickItem* Touch::find(const QString& asked) const {
    if (!window_) return nullptr;
    const QString name = drawnName(asked);
    QQuickItem* first = nullptr;
    for (QQuickItem* i : itemTree(window_->contentItem())) {
        if (i->objectName() != name || !i->isVisible() || i->opacity() <= 0) continue;
        if (checkItem(i, name).isEmpty()) return i;
        if (!first) first = i;
    }
    return first;
}

bool Touch::waitForScreens() {
    if (!window_ || window_->property("made").toBool()) return false;
    const QDeadlineTimer deadline(20'000);
    while (!window_->property("made").toBool() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    bridge_.sync();
    return window_->property("made").toBool();
}

QQuickItem* Touch::scrollableNamed(const QString& name) const {
    if (!window_) return nullptr;
    for (QQuickItem* i : itemTree(window_->contentItem()))
        if (i->objectName() == name && i->isVisible() && isScrollable(i)) return i;
    return nullptr;
}

QString Touch::checkItem(QQuickItem* item, const QString& name, bool pressable) const {
    if (!item) {
        if (window_)
            for (QQuickItem* i : itemTree(window_->contentItem()))
                if (i->objectName() == drawnName(name)) return name + QStringLiteral(" is hidden");
        // A screen not shown yet is not made yet either; its controls are hidden all the same.
        if (bridge_.model() && bridge_.model()->find(drawnName(name).toStdString()))
            return name + QStringLiteral(" is hidden (its screen is not shown)");
        return QStringLiteral("no control ") + name + QStringLiteral(" is drawn");
    }
    for (const QQuickItem* a = item; a; a = a->parentItem())
        if (a->opacity() <= 0) return name + QStringLiteral(" is hidden (transparent)");
    if (pressable && !item->isEnabled()) {
        // The game says why where it can (a button's powodT).
        const fab::Element* reason = bridge_.model() ? bridge_.model()->find(drawnName(name).toStdString() + ".powodT") : nullptr;
        const QString why = reason && reason->visible() ? QString::fromStdString(reason->text()) : QString();
        return name + QStringLiteral(" is disabled") + (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
    }
    const QRectF r = sceneRect(item);
    const double u = unit();
    const double w = r.width() / u, h = r.height() / u;
    if (pressable && (w < kMinSide - 0.5 || h < kMinSide - 0.5))
        return QStringLiteral("%1 is too small: %2x%3 dp, a finger needs %4x%4").arg(name).arg(w, 0, 'f', 0).arg(h, 0, 'f', 0).arg(kMinSide);
    if (!within(QRectF(QPointF(0, 0), window_->size()), r))
        return QStringLiteral("%1 is off screen (at %2,%3 of a %4x%5 window): scroll to it")
            .arg(name).arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0).arg(window_->width()).arg(window_->height());
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem())
        if (a->clip() && !within(sceneRect(a), r))
            return QStringLiteral("%1 is off screen, scrolled out of %2: scroll to it").arg(name, describe(a));
    return {};
}

QString Touch::check(const QString& name) {
    settle();
    if (!find(name) && waitForScreens()) settle();
    return checkItem(find(name), name);
}

QString Touch::inView(const QString& asked) {
    settle();
    if (!find(asked) && waitForScreens()) settle();
    const QString name = drawnName(asked);
    QQuickItem* first = nullptr;
    for (QQuickItem* i : itemTree(window_->contentItem())) {
        if (i->objectName() != name || !i->isVisible()) continue;
        if (checkItem(i, asked, false).isEmpty()) return {};
        if (!first) first = i;
    }
    return checkItem(first, asked, false);
}

void Touch::send(int type, QPointF at) {
    const auto t = static_cast<QEvent::Type>(type);
    const Qt::MouseButton button = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(window_, at, window_->mapToGlobal(at), buttons, button, t, Qt::NoModifier, static_cast<int>(stamp_));
}

QString Touch::deliverPress(QQuickItem* item, const QString& name) {
    if (down_) return QStringLiteral("a finger is already down on ") + downName_;
    if (QString why = checkItem(item, name); !why.isEmpty()) return why;
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    stamp_ += 500;  // a new touch, well after the last one
    QMouseEvent ev(QEvent::MouseButtonPress, at, at, window_->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    ev.setTimestamp(stamp_);
    QCoreApplication::sendEvent(window_, &ev);
    const QEventPoint& point = ev.points().constFirst();
    QObject* grabber = ev.exclusiveGrabber(point);
    bool ours = belongsTo(grabber, item);
    QObject* other = grabber;
    if (!grabber)
        for (const auto& passive : ev.passiveGrabbers(point)) {
            if (belongsTo(passive.data(), item)) ours = true;
            else if (!other) other = passive.data();
        }
    if (!ours) {
        // Let go of whatever took it, as a finger slides off: a cancelled press does nothing.
        if (grabber) ev.setExclusiveGrabber(point, nullptr);
        ev.clearPassiveGrabbers(point);
        if (other)
            return QStringLiteral("%1 is covered: %2 takes a press at its centre").arg(name, describe(other));
        return name + QStringLiteral(" takes no press at its centre");
    }
    down_ = item;
    downName_ = name;
    downAt_ = at;
    return {};
}

QString Touch::pressDown(const QString& name) {
    settle();
    const QString drawn = drawnName(name);
    if (!find(name) && waitForScreens()) settle();
    // Where one element is drawn in several places (a resume in the top bar and on a sheet), the
    // finger takes the one a player can press: the first not covered.
    QString first;
    for (QQuickItem* i : itemTree(window_->contentItem())) {
        if (i->objectName() != drawn || !i->isVisible() || !checkItem(i, name).isEmpty()) continue;
        const QString why = deliverPress(i, name);
        if (why.isEmpty()) {
            pressed_.insert(drawn);
            return {};
        }
        if (first.isEmpty()) first = why;
    }
    return first.isEmpty() ? checkItem(find(name), name) : first;
}

QString Touch::lift() {
    if (downName_.isEmpty()) return QStringLiteral("no finger is down");
    stamp_ += 80;
    send(QEvent::MouseButtonRelease, downAt_);
    down_ = nullptr;
    downName_.clear();
    bridge_.sync();
    return {};
}

QString Touch::tap(const QString& name) {
    if (QString why = pressDown(name); !why.isEmpty()) return why;
    return lift();
}

QString Touch::hold(const QString& name, double seconds, const std::function<void(double)>& advance) {
    if (QString why = pressDown(name); !why.isEmpty()) return why;
    advance(seconds);
    return lift();
}

void Touch::drag(QPointF from, QPointF to) {
    // A steady finger: small moves at a frame's pace, then a rest before it lifts, so the list
    // follows the finger and does not fling on.
    stamp_ += 500;
    send(QEvent::MouseButtonPress, from);
    // Steps of a few design units: a list starts following once the finger is past the drag
    // threshold, from where it is then.
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const int steps = std::max(4, static_cast<int>(std::ceil(length / (3 * unit()))));
    for (int i = 1; i <= steps; ++i) {
        stamp_ += 16;
        send(QEvent::MouseMove, from + (to - from) * (double(i) / steps));
    }
    for (int i = 0; i < 3; ++i) {
        stamp_ += 100;
        send(QEvent::MouseMove, to);
    }
    stamp_ += 100;
    send(QEvent::MouseButtonRelease, to);
    bridge_.sync();
}

QString Touch::scrollTo(const QString& name) {
    settle();
    if (!find(name) && waitForScreens()) settle();
    QQuickItem* item = find(name);
    if (!item) {
        // A row not made yet: drag its list along until the list makes it.
        const QString drawn = drawnName(name);
        const qsizetype bracket = drawn.lastIndexOf(QLatin1Char('['));
        QQuickItem* list = bracket > 0 ? scrollableNamed(drawn.left(bracket)) : nullptr;
        if (!list) return checkItem(nullptr, name);
        for (int turn = 0; turn < 2 && !item; ++turn) {
            for (int i = 0; i < 40 && !item; ++i) {
                const QRectF view = sceneRect(list).intersected(QRectF(QPointF(0, 0), window_->size()));
                const double before = list->property("contentY").toDouble();
                const double reach = view.height() * 0.4 * (turn == 0 ? -1 : 1);
                drag(view.center() - QPointF(0, reach / 2), view.center() + QPointF(0, reach / 2));
                settle();
                item = find(name);
                if (list->property("contentY").toDouble() == before) break;
            }
        }
        if (!item) return name + QStringLiteral(" is in no row of ") + drawn.left(bracket) + QStringLiteral(" a finger can scroll to");
    }
    for (int attempt = 0; attempt < 60; ++attempt) {
        const QRectF r = sceneRect(item);
        // The innermost scrolling area that does not show all of the control.
        QQuickItem* list = nullptr;
        QRectF view;
        for (QQuickItem* a = item->parentItem(); a && !list; a = a->parentItem()) {
            if (!isScrollable(a)) continue;
            view = sceneRect(a).intersected(QRectF(QPointF(0, 0), window_->size()));
            if (!within(view, r)) list = a;
        }
        if (!list) {
            if (!within(QRectF(QPointF(0, 0), window_->size()), r))
                return name + QStringLiteral(" is off screen in no list a finger can scroll");
            return {};
        }
        if (!list->property("interactive").toBool())
            return QStringLiteral("%1 is out of view in %2, which a finger cannot scroll").arg(name, describe(list));
        // Finger moves in window pixels: up to bring a lower control into view, and no further
        // than the list can go, so it does not spring back.
        const double u = unit();
        const double margin = 8 * u;
        double dy = 0, dx = 0;
        if (r.bottom() > view.bottom()) dy = -(r.bottom() - view.bottom() + margin);
        else if (r.top() < view.top()) dy = view.top() - r.top() + margin;
        if (r.right() > view.right()) dx = -(r.right() - view.right() + margin);
        else if (r.left() < view.left()) dx = view.left() - r.left() + margin;
        const double scale = sceneRect(list).height() / std::max(1.0, list->height());
        auto room = [&](const char* pos, const char* origin, const char* content, const char* size, double finger) {
            const double at = list->property(pos).toDouble();
            const double lo = list->property(origin).toDouble();
            const double hi = lo + std::max(0.0, list->property(content).toDouble() - list->property(size).toDouble());
            const double move = -finger / scale;  // content offset change
            return std::clamp(at + move, lo, hi) - at;
        };
        const double my = room("contentY", "originY", "contentHeight", "height", dy) * -scale;
        const double mx = room("contentX", "originX", "contentWidth", "width", dx) * -scale;
        if (std::abs(my) < 1 && std::abs(mx) < 1)
            return QStringLiteral("%1 cannot be scrolled into view: %2 is at its end").arg(name, describe(list));
        // The drag past the threshold where the list starts to follow (in the list's own units),
        // within the list's view.
        // A list follows once the finger is past its threshold, and then a little behind it:
        // twice the threshold brings even the last pixel to an end.
        const double threshold = (2 * QGuiApplication::styleHints()->startDragDistance() + 4) * scale;
        // The whole stroke, the lead included, stays inside the list's view, short lists too.
        const double limit = std::max(1.0, view.height() * 0.8 - threshold);
        const double limitX = std::max(1.0, view.width() * 0.8 - threshold);
        const double fy = std::clamp(my, -limit, limit), fx = std::clamp(mx, -limitX, limitX);
        const QPointF lead(fx == 0 ? 0 : std::copysign(threshold, fx), fy == 0 ? 0 : std::copysign(threshold, fy));
        const QPointF move = QPointF(fx, fy) + lead;
        const QPointF from = view.center() - move / 2;
        const double beforeY = list->property("contentY").toDouble(), beforeX = list->property("contentX").toDouble();
        drag(from, from + move);
        settle();
        if (list->property("contentY").toDouble() == beforeY && list->property("contentX").toDouble() == beforeX)
            return QStringLiteral("%1 cannot be scrolled into view: %2 does not follow the finger").arg(name, describe(list));
    }
    return name + QStringLiteral(" did not come into view");
}
