/*
 * Keeps the stroke settings that marks drawn as lines have in common and offers them as
 * properties. Six settings share one notify signal, so a binding on one of them is evaluated again
 * when another changes. pen() gathers the current settings into one QPen for drawing.
 */
#pragma once

#include "platform/charts/ChartMark.h"

#include <QColor>
#include <QList>
#include <QPen>

namespace fenlark::charts {

// A mark drawn as a stroke: colour, width, dashes in points (on, off, ...), caps and joins.
class StrokedMark : public fenlark::charts::ChartMark
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("StrokedMark is the base of the stroked marks")
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed FINAL)
    Q_PROPERTY(QList<qreal> dashes READ dashes WRITE setDashes NOTIFY changed FINAL)
    Q_PROPERTY(Cap cap READ cap WRITE setCap NOTIFY changed FINAL)
    Q_PROPERTY(Join join READ join WRITE setJoin NOTIFY changed FINAL)
    Q_PROPERTY(qreal miterLimit READ miterLimit WRITE setMiterLimit NOTIFY changed FINAL)

public:
    enum class Cap { Butt, Round, Square };
    Q_ENUM(Cap)
    enum class Join { Miter, Round, Bevel };
    Q_ENUM(Join)

    using ChartMark::ChartMark;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    // The list is returned by value: editing the result leaves the mark as it was, so a new
    // pattern has to go through setDashes().
    QList<qreal> dashes() const { return m_dashes; }
    void setDashes(const QList<qreal> &dashes);
    Cap cap() const { return m_cap; }
    void setCap(Cap cap);
    Join join() const { return m_join; }
    void setJoin(Join join);
    qreal miterLimit() const { return m_miterLimit; }
    void setMiterLimit(qreal limit);

    // The pen for these settings; dashes become QPen's pattern, which counts in line widths.
    QPen pen() const;

private:
    QColor m_color = Qt::black;
    qreal m_lineWidth = 1;
    // Counted in points. With a lineWidth of 2, dashes of 6 and 4 points become 3 and 2 in QPen's
    // pattern.
    QList<qreal> m_dashes;
    Cap m_cap = Cap::Butt;
    Join m_join = Join::Miter;
    // QPen heeds this limit for miter joins only.
    qreal m_miterLimit = 10;
};

} // namespace fenlark::charts
