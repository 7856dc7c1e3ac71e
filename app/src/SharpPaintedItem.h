// A painted item whose texture has as many pixels as it covers on the screen, whatever the
// scaling of the items above it, so it is drawn sharp at every window size.
#pragma once

#include <QMetaObject>
#include <QQuickPaintedItem>

class SharpPaintedItem : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit SharpPaintedItem(QQuickItem* parent = nullptr);

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void sizeTexture();

    QMetaObject::Connection widthWatch_, heightWatch_;
};
