/*
 * Keeps an item at a data point of a chart canvas. Its setters, the canvas's signals, a new size
 * and a new parent all lead to place, which works out the position in canvas pixels and converts
 * it to the parent's coordinates.
 */
#include "platform/charts/ChartAnnotation.h"

#include "platform/charts/ChartCanvas.h"

namespace fenlark::charts {

ChartAnnotation::ChartAnnotation(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ChartAnnotation::setCanvas(ChartCanvas *canvas)
{
    if (m_canvas == canvas)
        return;
    // Without this the previous canvas would go on triggering place.
    for (const QMetaObject::Connection &c : std::as_const(m_canvasConnections))
        disconnect(c);
    m_canvasConnections.clear();
    m_canvas = canvas;
    if (canvas) {
        // setScaleValue emits scalesChanged for ranges and insets, so size is watched separately.
        // x and y count too, because moving the canvas changes where its pixels lie in the parent.
        m_canvasConnections = {
            connect(canvas, &ChartCanvas::scalesChanged, this, &ChartAnnotation::place),
            connect(canvas, &QQuickItem::widthChanged, this, &ChartAnnotation::place),
            connect(canvas, &QQuickItem::heightChanged, this, &ChartAnnotation::place),
            connect(canvas, &QQuickItem::xChanged, this, &ChartAnnotation::place),
            connect(canvas, &QQuickItem::yChanged, this, &ChartAnnotation::place),
        };
    }
    Q_EMIT canvasChanged();
    // Without a canvas place returns early, and the item stays where it was.
    place();
}

void ChartAnnotation::setValue(QPointF value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
    place();
}

void ChartAnnotation::setPlacement(Placement placement)
{
    if (m_placement == placement)
        return;
    m_placement = placement;
    Q_EMIT placementChanged();
    place();
}

void ChartAnnotation::setSpacing(qreal spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    place();
}

void ChartAnnotation::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // annotationRect depends on the size, so new content needs a new position; a mere move does
    // not.
    if (newGeometry.size() != oldGeometry.size())
        place();
}

void ChartAnnotation::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        place();
}

void ChartAnnotation::place()
{
    // Moving itself changes its geometry, which would call back in here.
    if (!m_canvas || m_placing)
        return;
    m_placing = true;
    const ChartFrame frame = m_canvas->frame();
    const QPointF anchor(frame.x.map(m_value.x()), frame.y.map(m_value.y()));
    const auto position = m_placement == Placement::Top     ? AnnotationPosition::Top
                          : m_placement == Placement::Above ? AnnotationPosition::Above
                                                            : AnnotationPosition::Below;
    const QRectF rect = annotationRect(anchor, size(), frame.bounds, position, m_spacing);
    // An item's position is relative to its parent. For a canvas at (20, 10) in the same parent, a
    // rectangle at (5, 0) puts the item at (25, 10).
    const QPointF topLeft = parentItem() ? m_canvas->mapToItem(parentItem(), rect.topLeft()) : rect.topLeft();
    QQuickItem::setPosition(topLeft);
    m_placing = false;
}

} // namespace fenlark::charts
