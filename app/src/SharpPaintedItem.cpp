/*
 * Recomputes the texture size when the item's geometry, its window or that window's size changes.
 */
#include "SharpPaintedItem.h"

#include <QQuickWindow>
#include <QtMath>

SharpPaintedItem::SharpPaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void SharpPaintedItem::sizeTexture() {
    if (width() <= 0 || height() <= 0) return;
    // Scene mapping includes the ancestors' scale: 100 units scaled by 1.5 at a pixel ratio of 2
    // need 300 pixels.
    const QRectF onScreen = mapRectToScene(QRectF(0, 0, width(), height()));
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize size(qCeil(onScreen.width() * dpr), qCeil(onScreen.height() * dpr));
    if (size != textureSize()) setTextureSize(size);
    update();
}

void SharpPaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    sizeTexture();
}

// The scaling above the item follows the window's size.
void SharpPaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change != ItemSceneChange) return;
    // An item moved to another window must stop following the former one.
    disconnect(widthWatch_);
    disconnect(heightWatch_);
    if (data.window) {
        // Queued, so the size is measured after direct handlers of the same resize have rescaled
        // the ancestors.
        widthWatch_ = connect(data.window, &QWindow::widthChanged, this, [this] { sizeTexture(); }, Qt::QueuedConnection);
        heightWatch_ = connect(data.window, &QWindow::heightChanged, this, [this] { sizeTexture(); }, Qt::QueuedConnection);
    }
    sizeTexture();
}
