// A ring that fills clockwise from the top with a progress from 0 to 1, painted inside its own
// rectangle: unlike a shape, it keeps to the clip of a scrolling area in every renderer.
#pragma once

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include "SharpPaintedItem.h"

class RingGauge : public SharpPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY changed)
    Q_PROPERTY(qreal thickness READ thickness WRITE setThickness NOTIFY changed)

public:
    explicit RingGauge(QQuickItem* parent = nullptr);

    qreal progress() const { return progress_; }
    void setProgress(qreal p);
    QColor color() const { return color_; }
    void setColor(const QColor& c);
    QColor trackColor() const { return track_; }
    void setTrackColor(const QColor& c);
    qreal thickness() const { return thickness_; }
    void setThickness(qreal t);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    qreal progress_ = 0;
    QColor color_{Qt::black};
    QColor track_{Qt::lightGray};
    qreal thickness_ = 5;
};
