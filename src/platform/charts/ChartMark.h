#pragma once

#include "platform/charts/ChartFrame.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace fenlark::charts {

// One layer of a ChartCanvas. A new kind of mark derives from this (or StrokedMark), draws
// itself in paint() and emits changed() whenever something it draws changes. A mark can be
// limited to a vertical band of the canvas (clipX, clipWidth in pixels), which is how a series
// changes colour at a given x.
class ChartMark : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ChartMark is the base of the chart's marks")
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool clipped READ isClipped WRITE setClipped NOTIFY changed FINAL)
    Q_PROPERTY(qreal clipX READ clipX WRITE setClipX NOTIFY changed FINAL)
    Q_PROPERTY(qreal clipWidth READ clipWidth WRITE setClipWidth NOTIFY changed FINAL)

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

    // Draws the mark with the band clip applied; the painter is left as it was.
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
};

} // namespace fenlark::charts
