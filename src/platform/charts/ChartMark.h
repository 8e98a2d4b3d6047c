#pragma once

#include "platform/charts/ChartFrame.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QPainter;

namespace fenlark::charts {

// One layer of a ChartCanvas. A new kind of mark derives from this (or StrokedMark), draws
// itself in paint() and emits changed() whenever something it draws changes. A mark can be
// limited to a vertical band of the canvas (clipX, clipWidth in pixels), which is how a series
// changes colour at a given x, and to a horizontal band (clipY, clipHeight in pixels), which is
// how a line changes colour above and below a y value; with both set it keeps to their overlap.
class ChartMark : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ChartMark is the base of the chart's marks")
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool clipped READ isClipped WRITE setClipped NOTIFY changed FINAL)
    Q_PROPERTY(qreal clipX READ clipX WRITE setClipX NOTIFY changed FINAL)
    Q_PROPERTY(qreal clipWidth READ clipWidth WRITE setClipWidth NOTIFY changed FINAL)
    Q_PROPERTY(bool clippedY READ isClippedY WRITE setClippedY NOTIFY changed FINAL)
    Q_PROPERTY(qreal clipY READ clipY WRITE setClipY NOTIFY changed FINAL)
    Q_PROPERTY(qreal clipHeight READ clipHeight WRITE setClipHeight NOTIFY changed FINAL)

public:
    // How a line or area runs between its points (see Interpolation).
    enum class Curve { Linear, Monotone, CatmullRom };
    Q_ENUM(Curve)

    using QObject::QObject;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isClipped() const { return m_clipped; }
    void setClipped(bool clipped);
    qreal clipX() const { return m_clipX; }
    void setClipX(qreal x);
    qreal clipWidth() const { return m_clipWidth; }
    void setClipWidth(qreal width);
    bool isClippedY() const { return m_clippedY; }
    void setClippedY(bool clipped);
    qreal clipY() const { return m_clipY; }
    void setClipY(qreal y);
    qreal clipHeight() const { return m_clipHeight; }
    void setClipHeight(qreal height);

    // The rectangle the mark keeps to in the frame, when one of its bands is set; empty when a
    // band has no extent (nothing is drawn).
    std::optional<QRectF> clipRect(const ChartFrame &frame) const;

    // Draws the mark with the band clips applied; the painter is left as it was.
    void draw(QPainter &painter, const ChartFrame &frame) const;

Q_SIGNALS:
    void changed();

protected:
    virtual void paint(QPainter &painter, const ChartFrame &frame) const = 0;

    template <typename T>
    void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

private:
    bool m_visible = true;
    bool m_clipped = false;
    qreal m_clipX = 0;
    qreal m_clipWidth = 0;
    bool m_clippedY = false;
    qreal m_clipY = 0;
    qreal m_clipHeight = 0;
};

} // namespace fenlark::charts
