/*
 * Draws a full track circle and lays the progress arc over it; a setter given an unchanged value
 * returns early, with no repaint and no signal.
 */
#include "RingGauge.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

RingGauge::RingGauge(QQuickItem* parent) : SharpPaintedItem(parent) {}

void RingGauge::setProgress(qreal p) {
    p = std::clamp(p, 0.0, 1.0);
    // qFuzzyCompare is relative and useless against 0, so both sides are shifted by 1.
    if (qFuzzyCompare(progress_ + 1, p + 1)) return;
    progress_ = p;
    update();
    Q_EMIT changed();
}

void RingGauge::setColor(const QColor& c) {
    if (color_ == c) return;
    color_ = c;
    update();
    Q_EMIT changed();
}

void RingGauge::setTrackColor(const QColor& c) {
    if (track_ == c) return;
    track_ = c;
    update();
    Q_EMIT changed();
}

void RingGauge::setThickness(qreal t) {
    if (qFuzzyCompare(thickness_, t)) return;
    thickness_ = t;
    update();
    Q_EMIT changed();
}

void RingGauge::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The pen straddles its path: at thickness 5 the box shrinks by 2.5 a side, keeping the stroke
    // inside the item.
    const qreal inset = thickness_ / 2;
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    QPen pen(track_, thickness_);
    // Other caps would extend the arc past its true ends.
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->drawEllipse(box);
    if (progress_ <= 0) return;
    pen.setColor(color_);
    painter->setPen(pen);
    // Angles in sixteenths of a degree, counter-clockwise from three o'clock.
    painter->drawArc(box, 90 * 16, -qRound(progress_ * 360 * 16));
}
