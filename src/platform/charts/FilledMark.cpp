/*
 * Setters for the fill colour and points; assign() emits changed() only when the value differs.
 */
#include "platform/charts/FilledMark.h"

namespace fenlark::charts {

void FilledMark::setColor(const QColor &color) { assign(m_color, color); }

void FilledPointsMark::setPoints(const QList<QPointF> &points) { assign(m_points, points); }

} // namespace fenlark::charts
