/*
 * Holds stroke settings and turns them into a QPen. The pen is built afresh on each pen() call, so
 * a mark that calls it while painting gets the current settings.
 */
#include "platform/charts/StrokedMark.h"

#include <algorithm>

namespace fenlark::charts {

void StrokedMark::setColor(const QColor &color) { assign(m_color, color); }
void StrokedMark::setLineWidth(qreal width) { assign(m_lineWidth, width); }
void StrokedMark::setDashes(const QList<qreal> &dashes) { assign(m_dashes, dashes); }
void StrokedMark::setCap(Cap cap) { assign(m_cap, cap); }
void StrokedMark::setJoin(Join join) { assign(m_join, join); }
void StrokedMark::setMiterLimit(qreal limit) { assign(m_miterLimit, limit); }

QPen StrokedMark::pen() const
{
    QPen pen(m_color, m_lineWidth);
    switch (m_cap) {
    case Cap::Butt: pen.setCapStyle(Qt::FlatCap); break;
    case Cap::Round: pen.setCapStyle(Qt::RoundCap); break;
    case Cap::Square: pen.setCapStyle(Qt::SquareCap); break;
    }
    switch (m_join) {
    case Join::Miter: pen.setJoinStyle(Qt::MiterJoin); break;
    case Join::Round: pen.setJoinStyle(Qt::RoundJoin); break;
    case Join::Bevel: pen.setJoinStyle(Qt::BevelJoin); break;
    }
    pen.setMiterLimit(m_miterLimit);
    // An odd count or a non-positive entry is no usable pattern: drawn solid.
    const bool usable = !m_dashes.isEmpty() && m_dashes.size() % 2 == 0 && m_lineWidth > 0
        && std::all_of(m_dashes.begin(), m_dashes.end(), [](qreal d) { return d > 0; });
    // The width test above also keeps the division below from dividing by zero.
    if (usable) {
        QList<qreal> pattern;
        pattern.reserve(m_dashes.size());
        // Qt counts dash lengths in pen widths, so the entries are divided by the width: a dash of
        // 6 at width 2 becomes 3, and its drawn length stays 6 when the width changes.
        for (qreal d : m_dashes)
            pattern.append(d / m_lineWidth);
        pen.setDashPattern(pattern);
    }
    return pen;
}

} // namespace fenlark::charts
