/*
 * Paints a list of chart marks on one item and converts between its pixels and data values. The
 * list callbacks keep m_marks and the repaint connections in step, and the scale setters share
 * setScaleValue. frame derives the scales from the current size, ranges and insets on each call,
 * so a resize leaves no stored scale to refresh.
 */
#include "platform/charts/ChartCanvas.h"

#include "platform/charts/HoverLookup.h"

#include <QPainter>

#include <vector>

namespace fenlark::charts {

ChartCanvas::ChartCanvas(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QQmlListProperty<ChartMark> ChartCanvas::marks()
{
    // The callbacks receive only the list, so the canvas travels as its object and each callback
    // casts it back.
    return {this, nullptr, &ChartCanvas::appendMark, &ChartCanvas::markCount, &ChartCanvas::markAt,
            &ChartCanvas::clearMarks};
}

void ChartCanvas::appendMark(QQmlListProperty<ChartMark> *list, ChartMark *mark)
{
    auto *canvas = static_cast<ChartCanvas *>(list->object);
    if (!mark)
        return;
    canvas->m_marks.append(mark);
    connect(mark, &ChartMark::changed, canvas, [canvas] { canvas->update(); });
    // A destroyed mark leaves a null entry in m_marks, which paint skips; the repaint takes its
    // picture off the canvas.
    connect(mark, &QObject::destroyed, canvas, [canvas] { canvas->update(); });
    canvas->update();
}

qsizetype ChartCanvas::markCount(QQmlListProperty<ChartMark> *list)
{
    return static_cast<ChartCanvas *>(list->object)->m_marks.size();
}

ChartMark *ChartCanvas::markAt(QQmlListProperty<ChartMark> *list, qsizetype index)
{
    return static_cast<ChartCanvas *>(list->object)->m_marks.value(index);
}

void ChartCanvas::clearMarks(QQmlListProperty<ChartMark> *list)
{
    auto *canvas = static_cast<ChartCanvas *>(list->object);
    for (const QPointer<ChartMark> &mark : std::as_const(canvas->m_marks)) {
        // Cuts what appendMark connected, so a mark that lives on after removal no longer repaints
        // this canvas.
        if (mark)
            disconnect(mark, nullptr, canvas, nullptr);
    }
    canvas->m_marks.clear();
    canvas->update();
}

void ChartCanvas::setScaleValue(qreal &field, qreal value)
{
    if (field == value)
        return;
    // Stored before the signal, because ChartAnnotation reads frame again while handling it.
    field = value;
    Q_EMIT scalesChanged();
    update();
}

void ChartCanvas::setXMin(qreal value) { setScaleValue(m_xMin, value); }
void ChartCanvas::setXMax(qreal value) { setScaleValue(m_xMax, value); }
void ChartCanvas::setYMin(qreal value) { setScaleValue(m_yMin, value); }
void ChartCanvas::setYMax(qreal value) { setScaleValue(m_yMax, value); }
void ChartCanvas::setInsetLeft(qreal value) { setScaleValue(m_insetLeft, value); }
void ChartCanvas::setInsetRight(qreal value) { setScaleValue(m_insetRight, value); }
void ChartCanvas::setInsetTop(qreal value) { setScaleValue(m_insetTop, value); }
void ChartCanvas::setInsetBottom(qreal value) { setScaleValue(m_insetBottom, value); }

ChartFrame ChartCanvas::frame() const
{
    const QRectF bounds(0, 0, width(), height());
    // The y scale starts at the bottom, as pixel y grows downwards: with height 200, insetTop 10
    // and insetBottom 20, yMin lies at 180 and yMax at 10.
    return {bounds,
            {m_xMin, m_xMax, bounds.left() + m_insetLeft, bounds.right() - m_insetRight},
            {m_yMin, m_yMax, bounds.bottom() - m_insetBottom, bounds.top() + m_insetTop}};
}

QPointF ChartCanvas::pixelFor(QPointF value) const
{
    const ChartFrame f = frame();
    return {f.x.map(value.x()), f.y.map(value.y())};
}

int ChartCanvas::nearestPointIndex(qreal pixelX, const QList<QPointF> &points) const
{
    // The pixel goes back to a data value first, so the distances are compared in data units.
    const std::optional<double> x = frame().x.invert(pixelX);
    if (!x)
        return -1;
    std::vector<double> xs;
    xs.reserve(std::size_t(points.size()));
    for (const QPointF &point : points)
        xs.push_back(point.x());
    const std::optional<std::size_t> index = nearestIndexByX(xs, *x);
    return index ? static_cast<int>(*index) : -1;
}

int ChartCanvas::sampleIndexAt(qreal pixelX, int count) const
{
    return indexAtPixel(pixelX, frame().x, count).value_or(-1);
}

int ChartCanvas::bandIndexAt(qreal pixelX, int count) const
{
    // Bands divide the plot, not the whole canvas: width 320 with insets of 20 and 10 leaves 290,
    // and pixel 50 is looked up at 30.
    const double plotWidth = width() - m_insetLeft - m_insetRight;
    // The charts:: prefix is needed, as the bare name would find this method and hide the free
    // function.
    return charts::bandIndexAt(pixelX - m_insetLeft, plotWidth, count).value_or(-1);
}

void ChartCanvas::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const ChartFrame f = frame();
    // Marks are drawn in list order, so a later one covers an earlier one.
    for (const QPointer<ChartMark> &mark : std::as_const(m_marks)) {
        if (mark)
            mark->draw(*painter, f);
    }
}

} // namespace fenlark::charts
