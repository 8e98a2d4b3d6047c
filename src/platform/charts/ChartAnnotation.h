#pragma once

#include "platform/charts/ChartCanvas.h"
#include "platform/charts/ChartPaths.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

namespace fenlark::charts {



// An item laid over a chart at a data point and kept inside the chart: a hover read-out on a
// rule (Top), above a point (Above) or inside a band from its top (Below). It places itself,
// following the canvas's scales, size and place; its content gives it its size. Its parent may
// be any item of the canvas's window.
class ChartAnnotation : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::charts::ChartCanvas *canvas READ canvas WRITE setCanvas NOTIFY canvasChanged FINAL)
    Q_PROPERTY(QPointF value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(Placement placement READ placement WRITE setPlacement NOTIFY placementChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)

public:
    enum class Placement { Top, Above, Below };
    Q_ENUM(Placement)

    explicit ChartAnnotation(QQuickItem *parent = nullptr);

    ChartCanvas *canvas() const { return m_canvas; }
    void setCanvas(ChartCanvas *canvas);
    QPointF value() const { return m_value; }
    void setValue(QPointF value);
    Placement placement() const { return m_placement; }
    void setPlacement(Placement placement);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

Q_SIGNALS:
    void canvasChanged();
    void valueChanged();
    void placementChanged();
    void spacingChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void place();

    QPointer<ChartCanvas> m_canvas;
    QList<QMetaObject::Connection> m_canvasConnections;
    QPointF m_value;
    Placement m_placement = Placement::Top;
    qreal m_spacing = 0;
    bool m_placing = false;
};

} // namespace fenlark::charts
