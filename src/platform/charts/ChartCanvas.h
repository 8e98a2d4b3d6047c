#pragma once

#include "platform/charts/ChartFrame.h"
#include "platform/charts/ChartMark.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickPaintedItem>

namespace fenlark::charts {

// Draws its marks, back to front in the order given, against one x and one y scale. The scales
// map the data domain (xMin ... xMax, yMin ... yMax) onto the item less its insets; y grows
// upwards, so yMax sits insetTop below the top edge and yMin insetBottom above the bottom edge.
class ChartCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "marks")
    Q_PROPERTY(QQmlListProperty<fenlark::charts::ChartMark> marks READ marks FINAL)
    Q_PROPERTY(qreal xMin READ xMin WRITE setXMin NOTIFY scalesChanged FINAL)
    Q_PROPERTY(qreal xMax READ xMax WRITE setXMax NOTIFY scalesChanged FINAL)
    Q_PROPERTY(qreal yMin READ yMin WRITE setYMin NOTIFY scalesChanged FINAL)
    Q_PROPERTY(qreal yMax READ yMax WRITE setYMax NOTIFY scalesChanged FINAL)
    Q_PROPERTY(qreal insetLeft READ insetLeft WRITE setInsetLeft NOTIFY scalesChanged FINAL)
    Q_PROPERTY(qreal insetRight READ insetRight WRITE setInsetRight NOTIFY scalesChanged FINAL)
    Q_PROPERTY(qreal insetTop READ insetTop WRITE setInsetTop NOTIFY scalesChanged FINAL)
    Q_PROPERTY(qreal insetBottom READ insetBottom WRITE setInsetBottom NOTIFY scalesChanged FINAL)

public:
    explicit ChartCanvas(QQuickItem *parent = nullptr);

    QQmlListProperty<ChartMark> marks();
    qreal xMin() const { return m_xMin; }
    void setXMin(qreal value);
    qreal xMax() const { return m_xMax; }
    void setXMax(qreal value);
    qreal yMin() const { return m_yMin; }
    void setYMin(qreal value);
    qreal yMax() const { return m_yMax; }
    void setYMax(qreal value);
    qreal insetLeft() const { return m_insetLeft; }
    void setInsetLeft(qreal value);
    qreal insetRight() const { return m_insetRight; }
    void setInsetRight(qreal value);
    qreal insetTop() const { return m_insetTop; }
    void setInsetTop(qreal value);
    qreal insetBottom() const { return m_insetBottom; }
    void setInsetBottom(qreal value);

    // The scales and rectangle the marks are drawn with at the current size.
    ChartFrame frame() const;
    // A data point in the item's pixels, for views that place items over the chart.
    Q_INVOKABLE QPointF pixelFor(QPointF value) const;
    // Hover lookups for a pointer at item x `pixelX`, -1 for none: the index of the point
    // (ascending x) nearest to it, and the sample index of a chart whose x value is the index
    // among `count` samples.
    Q_INVOKABLE int nearestPointIndex(qreal pixelX, const QList<QPointF> &points) const;
    Q_INVOKABLE int sampleIndexAt(qreal pixelX, int count) const;
    // The band under item x `pixelX` when `count` bands share the plot (the item less its left
    // and right insets) equally; -1 outside the plot.
    Q_INVOKABLE int bandIndexAt(qreal pixelX, int count) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void scalesChanged();

private:
    static void appendMark(QQmlListProperty<ChartMark> *list, ChartMark *mark);
    static qsizetype markCount(QQmlListProperty<ChartMark> *list);
    static ChartMark *markAt(QQmlListProperty<ChartMark> *list, qsizetype index);
    static void clearMarks(QQmlListProperty<ChartMark> *list);
    void setScaleValue(qreal &field, qreal value);

    QList<QPointer<ChartMark>> m_marks;
    qreal m_xMin = 0;
    qreal m_xMax = 1;
    qreal m_yMin = 0;
    qreal m_yMax = 1;
    qreal m_insetLeft = 0;
    qreal m_insetRight = 0;
    qreal m_insetTop = 0;
    qreal m_insetBottom = 0;
};

} // namespace fenlark::charts
