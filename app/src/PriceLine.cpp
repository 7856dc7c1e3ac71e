#include "PriceLine.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

#include "platform/Ui.h"

PriceLine::PriceLine(QQuickItem* parent) : SharpPaintedItem(parent) {}

void PriceLine::setLine(UiElement* e) {
    if (line_ == e) return;
    if (line_) disconnect(line_, nullptr, this, nullptr);
    line_ = e;
    if (line_) connect(line_, &UiElement::changed, this, &PriceLine::reread);
    reread();
    Q_EMIT lineChanged();
}

void PriceLine::setMinRange(qreal r) {
    if (qFuzzyCompare(minRange_, r)) return;
    minRange_ = r;
    layout();
    Q_EMIT lineChanged();
}

void PriceLine::setColor(const QColor& c) {
    if (color_ == c) return;
    color_ = c;
    update();
    Q_EMIT lineChanged();
}

void PriceLine::setGridColor(const QColor& c) {
    if (grid_ == c) return;
    grid_ = c;
    update();
    Q_EMIT lineChanged();
}

void PriceLine::reread() {
    chart_.clear();
    const fab::Element* e = line_ ? line_->element() : nullptr;
    if (e && e->visible()) {
        const auto& pts = e->points();
        chart_.reserve(static_cast<qsizetype>(pts.size()));
        for (const auto& p : pts) chart_.append(QPointF(p.x, p.y));
        lo_ = e->minValue();
        hi_ = e->maxValue();
        // The element spans a full history's positions; the time axis always spans them all.
        width_ = e->size().x > 0 ? e->size().x : std::max<qreal>(static_cast<qreal>(pts.size()) - 1, 1);
        height_ = e->size().y > 0 ? e->size().y : 1;
    }
    ++reads_;
    layout();
}

void PriceLine::geometryChange(const QRectF& now, const QRectF& before) {
    SharpPaintedItem::geometryChange(now, before);
    if (now.size() != before.size()) layout();
}

// The window's prices take at least minRange of the mid price, centred; the core's heights
// (0 at the lowest price, full at the highest) are placed inside that range.
void PriceLine::layout() {
    const qreal w = width(), h = height();
    mapped_.clear();
    const qreal spread = std::max(hi_ - lo_, 0.0);
    const qreal mid = (lo_ + hi_) / 2;
    // Never below a hundredth, the smallest step a price shows.
    const qreal span = std::max({spread, minRange_ * std::abs(mid), 0.01});
    const qreal bottom = mid - span / 2;
    auto yOf = [&](qreal price) { return h - (price - bottom) / span * h; };
    const qreal n = static_cast<qreal>(chart_.size());
    mapped_.reserve(chart_.size());
    for (qsizetype i = 0; i < chart_.size(); ++i) {
        // Right-aligned: the newest value is now, at the right edge; older ones reach left.
        const qreal slot = (width_ + 1 - n) + static_cast<qreal>(i);
        const qreal x = slot / width_ * w;
        const qreal price = spread > 0 ? lo_ + chart_[i].y() / height_ * spread : mid;
        mapped_.append(QPointF(x, yOf(price)));
    }
    lowY_ = yOf(lo_);
    highY_ = yOf(hi_);
    last_ = mapped_.isEmpty() ? QPointF(w, h / 2) : mapped_.last();
    update();
    Q_EMIT shapeChanged();
}

void PriceLine::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(QRectF(0, 0, width(), height()));
    // The time grid: quarters of the window.
    QPen grid(grid_, 1, Qt::DotLine);
    painter->setPen(grid);
    for (int q = 1; q < 4; ++q) {
        const qreal x = width() * q / 4;
        painter->drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    if (mapped_.isEmpty()) return;
    // The window's lowest and highest price.
    painter->drawLine(QPointF(0, lowY_), QPointF(width(), lowY_));
    painter->drawLine(QPointF(0, highY_), QPointF(width(), highY_));
    // The latest price across the chart, then the line, then its marker.
    QPen now(color_, 1, Qt::DashLine);
    painter->setPen(now);
    painter->drawLine(QPointF(0, last_.y()), QPointF(width(), last_.y()));
    QPen pen(color_, 2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->drawPolyline(mapped_);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color_);
    painter->drawEllipse(last_, 3.5, 3.5);
}
