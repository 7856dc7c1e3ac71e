// The price chart's line: the core's points drawn in one pass, re-read only when the core
// changes them, inside the item's own rectangle (it never paints over its neighbours).
#pragma once

#include <QColor>
#include <QPointer>
#include <QPolygonF>
#include <QtQml/qqmlregistration.h>

#include "SharpPaintedItem.h"
#include "UiElement.h"

class PriceLine : public SharpPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    // The core's line element: points in chart units of its size, and its window's price range.
    Q_PROPERTY(UiElement* line READ line WRITE setLine NOTIFY lineChanged)
    // The smallest price range the height stands for, as a share of the mid price, so a move of
    // a hundredth does not fill the chart.
    Q_PROPERTY(qreal minRange READ minRange WRITE setMinRange NOTIFY lineChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lineChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY lineChanged)
    // Heights, in the item, of the window's lowest and highest price and of the latest one.
    Q_PROPERTY(qreal lowY READ lowY NOTIFY shapeChanged)
    Q_PROPERTY(qreal highY READ highY NOTIFY shapeChanged)
    Q_PROPERTY(qreal lastX READ lastX NOTIFY shapeChanged)
    Q_PROPERTY(qreal lastY READ lastY NOTIFY shapeChanged)

    Q_PROPERTY(int count READ count NOTIFY shapeChanged)
    // How many times the points were read from the core (one per change).
    Q_PROPERTY(int reads READ reads NOTIFY shapeChanged)

public:
    explicit PriceLine(QQuickItem* parent = nullptr);

    UiElement* line() const { return line_; }
    void setLine(UiElement* e);
    qreal minRange() const { return minRange_; }
    void setMinRange(qreal r);
    QColor color() const { return color_; }
    void setColor(const QColor& c);
    QColor gridColor() const { return grid_; }
    void setGridColor(const QColor& c);
    qreal lowY() const { return lowY_; }
    qreal highY() const { return highY_; }
    qreal lastX() const { return last_.x(); }
    qreal lastY() const { return last_.y(); }

    int count() const { return static_cast<int>(chart_.size()); }
    int reads() const { return reads_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void lineChanged();
    void shapeChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void reread();
    void layout();


    QPointer<UiElement> line_;
    qreal minRange_ = 0.04;

    QColor color_{0xE6, 0x51, 0x00};
    QColor grid_{0xD7, 0xD7, 0xD2};
    QPolygonF chart_;  // the core's points, in chart units
    QPolygonF mapped_;  // the same, in the item
    qreal lo_ = 0, hi_ = 0, width_ = 1, height_ = 1;
    qreal lowY_ = 0, highY_ = 0;
    QPointF last_;
    int reads_ = 0;
};
