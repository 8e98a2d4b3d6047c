/*
 * Strokes the path that sparklinePath fits to the canvas bounds.
 */
#include "platform/charts/SparklineMark.h"

#include "platform/charts/ChartPaths.h"

#include <QPainter>

namespace fenlark::charts {

void SparklineMark::setValues(const QList<qreal> &values) { assign(m_values, values); }

void SparklineMark::paint(QPainter &painter, const ChartFrame &frame) const
{
    painter.setPen(pen());
    // The path is an open line, so no brush may fill it.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(sparklinePath(m_values, frame.bounds));
}

} // namespace fenlark::charts
