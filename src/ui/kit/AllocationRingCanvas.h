#pragma once

#include "ui/kit/AllocationRing.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>

namespace fenlark::ui::kit {

// Draws the allocation ring and reports the kind under the pointer. `slices` is a list of
// {kind: the owner's key, color, weight: number}; a slice without a colour is drawn grey.
// `activeKind` is a key, empty for none; the owner stores what activeChange
// reports and passes it back. AllocationRing.qml wraps it with the theme's colours.
class AllocationRingCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList slices READ slices WRITE setSlices NOTIFY slicesChanged FINAL)
    Q_PROPERTY(QString activeKind READ activeKind WRITE setActiveKind NOTIFY activeKindChanged FINAL)
    Q_PROPERTY(QColor canvasColor READ canvasColor WRITE setCanvasColor NOTIFY canvasColorChanged FINAL)
    Q_PROPERTY(QColor placeholderColor READ placeholderColor WRITE setPlaceholderColor NOTIFY placeholderColorChanged FINAL)
    Q_PROPERTY(bool placeholder READ placeholder NOTIFY slicesChanged FINAL)

public:
    explicit AllocationRingCanvas(QQuickItem *parent = nullptr);

    QVariantList slices() const { return m_slices; }
    void setSlices(const QVariantList &slices);
    QString activeKind() const { return m_activeKind; }
    void setActiveKind(const QString &kind);
    QColor canvasColor() const { return m_canvasColor; }
    void setCanvasColor(const QColor &color);
    QColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor &color);
    bool placeholder() const { return m_drawn.placeholder; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void slicesChanged();
    void activeKindChanged();
    void canvasColorChanged();
    void placeholderColorChanged();
    // The kind under the pointer ("" for none) when it differs from activeKind.
    void activeChange(const QString &kind);

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    void rebuild();
    ring::Kind active() const;
    void report(std::optional<ring::Kind> kind);

    QVariantList m_slices;
    QString m_activeKind;
    QColor m_canvasColor;
    QColor m_placeholderColor;
    ring::DrawnSlices m_drawn;
    ring::HoverTracker m_hover;
};

} // namespace fenlark::ui::kit
