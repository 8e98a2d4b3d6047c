#pragma once

#include "features/insights/records/CashFlowDashboards.h"
#include "platform/charts/HoverValues.h"
#include "platform/charts/PlotFrame.h"
#include "platform/charts/PlotValues.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::insights {

// The runway's value domain over its points: the extremes and the padded range drawn.
struct RunwayGeometry
{
    double rawMin = 0;
    double rawMax = 0;
    double minB = 0;
    double maxB = 0;
    int count = 0;
    // The design space, its plot and the scales of index and balance over it.
    charts::PlotFrame frame;

    // Design x of point index `i` (the plot runs from 8 to 632) and design y of a balance
    // (maxB at 34, minB at 134), both in the 640 × 150 space with y growing downwards.
    double x(double index) const;
    double y(double balance) const;
};

RunwayGeometry runwayGeometry(const std::vector<CashFlowRunwayPoint> &points);

// The checking balance of the month drawn in a fixed 640 × 150 design space that the view scales
// uniformly to its width: the booked line solid, the projected one dashed from the last booked
// day, today's dot and word, the expected items' dots and amounts, the end dot and a dashed zero
// line when the balance crosses zero. Points are handed to the canvas in design units with y
// turned upwards (150 − design y), so its scale's pixelFor places anything over them. The view
// reports its width and the pointer; the model says which marker is hovered. Main thread only.
class RunwayChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the runway section's model")
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged FINAL)
    Q_PROPERTY(qreal height READ height NOTIFY widthChanged FINAL)
    Q_PROPERTY(qreal scale READ scale NOTIFY widthChanged FINAL)
    // The areas of the dots (today's and the markers', the end's) at the current scale, as a
    // point mark sizes its symbols.
    Q_PROPERTY(qreal dotSymbolSize READ dotSymbolSize NOTIFY widthChanged FINAL)
    Q_PROPERTY(qreal endDotSymbolSize READ endDotSymbolSize NOTIFY widthChanged FINAL)
    // A marker's round hover target across, in pixels.
    Q_PROPERTY(qreal hitSize READ hitSize NOTIFY widthChanged FINAL)
    // Whether there is a width to draw at (texts need a size above zero).
    Q_PROPERTY(bool isDrawable READ isDrawable NOTIFY widthChanged FINAL)
    // The chart at its size over the design space: x from 0 to 640, y from 0 to 150 upwards.
    Q_PROPERTY(fenlark::charts::PlotValues frame READ plotValues NOTIFY widthChanged FINAL)
    // The amounts' font at design size, which the labels are measured in so that none meets another.
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelsChanged FINAL)

    Q_PROPERTY(QList<QPointF> actualLine READ actualLine NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> projectedLine READ projectedLine NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool showsZeroLine READ showsZeroLine NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal zeroValue READ zeroValue NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> todayPoint READ todayPoint NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> endPoint READ endPoint NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> inflowMarkerPoints READ inflowMarkerPoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> outflowMarkerPoints READ outflowMarkerPoints NOTIFY geometryChanged FINAL)
    // {text, point (design units, y up), x, y (the anchor in pixels, placed by the chart's
    // scales at the current size), anchor (Anchor), tone (LabelTone)}, today's first.
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged FINAL)
    // {key, point, help}: one hover target per charted marker.
    Q_PROPERTY(QVariantList markers READ markers NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QString accessibilityLabel READ accessibilityLabel NOTIFY geometryChanged FINAL)

    // The hovered marker: its help as the title, its point in design units (y up).
    Q_PROPERTY(fenlark::charts::HoverValues hover READ hoverValues NOTIFY hoverChanged FINAL)
    // The hovered marker's centre in pixels.
    Q_PROPERTY(QPointF hoveredPixel READ hoveredPixel NOTIFY hoverChanged FINAL)

public:
    // Where a label's bottom edge is pinned: its leading corner, its middle, its trailing corner.
    enum class Anchor { Leading, Centre, Trailing };
    Q_ENUM(Anchor)
    enum class LabelTone { Today, Inflow, Outflow };
    Q_ENUM(LabelTone)

    static constexpr double kDesignWidth = 640;
    static constexpr double kDesignHeight = 150;
    // Diameter of a marker's round hover target, design units.
    static constexpr double kHitDiameter = 14;
    static constexpr double kDotDiameter = 9;
    static constexpr double kEndDotDiameter = 8;

    explicit RunwayChartModel(QObject *parent = nullptr);

    // The month's intel and the text naming its last day (spoken in the label).
    void setIntel(std::optional<CashFlowIntel> intel, const QString &endLabel);

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont &font);
    qreal height() const { return m_width * kDesignHeight / kDesignWidth; }
    qreal scale() const { return m_width / kDesignWidth; }
    bool isDrawable() const { return m_width > 0; }
    charts::PlotValues plotValues() const;

    const RunwayGeometry &geometry() const { return m_geometry; }
    QList<QPointF> actualLine() const { return m_actual; }
    QList<QPointF> projectedLine() const { return m_projected; }
    bool showsZeroLine() const;
    qreal zeroValue() const { return up(m_geometry.y(0)); }
    QList<QPointF> todayPoint() const;
    QList<QPointF> endPoint() const;
    QList<QPointF> inflowMarkerPoints() const;
    QList<QPointF> outflowMarkerPoints() const;
    QVariantList labels() const;
    QVariantList markers() const;
    QString accessibilityLabel() const;

    int hoveredMarker() const { return m_hovered; }
    QString hoveredHelp() const;
    charts::HoverValues hoverValues() const;
    QPointF hoveredPoint() const;
    QPointF hoveredPixel() const { return pixelFor(hoveredPoint()); }
    // A point in design units (y up) in the chart's pixels: the canvas's scales at this size.
    QPointF pixelFor(QPointF point) const;

    qreal dotSymbolSize() const { return symbolSize(kDotDiameter); }
    qreal endDotSymbolSize() const { return symbolSize(kEndDotDiameter); }
    qreal hitSize() const { return kHitDiameter * scale(); }
    // The pointer at item pixel (x, y): the topmost marker whose round target holds it.
    Q_INVOKABLE void hoverAt(qreal x, qreal y);
    Q_INVOKABLE void endHover();

    // One charted marker: its point in design units (y down), signed amount and texts.
    struct Marker
    {
        QString key;
        QPointF design;
        double signedAmount = 0;
        QString amountText;
        QString help;
    };
    struct Label
    {
        QString text;
        QPointF design; // the anchor point, y down
        Anchor anchor = Anchor::Centre;
        LabelTone tone = LabelTone::Today;
        QRectF box; // what its text takes in design units, y down
    };
    const std::vector<Marker> &chartedMarkers() const { return m_markers; }
    const std::vector<Label> &chartLabels() const { return m_labels; }
    // The design point of the last booked day, none without one.
    std::optional<QPointF> todayDesign() const { return m_today; }
    std::optional<QPointF> endDesign() const { return m_end; }

Q_SIGNALS:
    void widthChanged();
    void geometryChanged();
    void labelsChanged();
    void hoverChanged();

private:
    static qreal up(qreal designY) { return kDesignHeight - designY; }
    static QPointF up(QPointF design) { return {design.x(), up(design.y())}; }
    qreal symbolSize(qreal designDiameter) const;
    void rebuild();
    // Where a label's text lies when its bottom edge is pinned at `bottom` (design units).
    QRectF labelBox(const QString &text, double x, double bottom, Anchor anchor) const;
    void setHovered(int index);

    std::optional<CashFlowIntel> m_intel;
    QString m_endLabel;
    qreal m_width = 0;
    QFont m_labelFont;
    RunwayGeometry m_geometry;
    QList<QPointF> m_actual;
    QList<QPointF> m_projected;
    std::optional<QPointF> m_today;
    std::optional<QPointF> m_end;
    std::vector<Marker> m_markers;
    std::vector<Label> m_labels;
    int m_hovered = -1;
};

} // namespace fenlark::insights
