#pragma once

#include "features/insights/rules/SankeyLayout.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace fenlark::insights {

// The flow chart's columns across a width W: the label column E = max(min(W - 92, 0.46 W), 150),
// the ribbons D = max(W - 20 - E, 0) between the 10-wide source bar and the 10-wide node bars,
// and the labels from D + 20, E - 10 wide.
struct SankeyColumns
{
    static constexpr double kBarWidth = 10;

    double labelColumn = 0; // E
    double ribbonWidth = 0; // D

    double ribbonX() const { return kBarWidth; }
    double nodeBarX() const { return ribbonWidth + kBarWidth; }
    double labelX() const { return ribbonWidth + 2 * kBarWidth; }
    double labelWidth() const;

    static SankeyColumns forWidth(double width);
};

// A node's vertical geometry, the part of it that morphs when the layout changes.
struct SankeyNodeFrame
{
    double leftY = 0;
    double rightY = 0;
    double height = 0;
    double labelY = 0;

    bool operator==(const SankeyNodeFrame &) const = default;
};

// Everything the flow chart draws from a layout: the source segments, one ribbon, bar and label
// per node with their colours and texts, the source title. The view reports its width and
// appearance. A new layout morphs from the geometry shown: `progress` runs 0 to 1 under the
// view's animation after morphStarted(), old and new frames matched by node id (source segments
// by kind; a new one grows from nothing at its place). Without `animates` (reduced motion) or
// for the first layout the new geometry shows at once. Main thread only.
class SankeyChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the flow section's model")
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY columnsChanged FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool animates READ animates WRITE setAnimates NOTIFY animatesChanged FINAL)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY geometryChanged FINAL)

    Q_PROPERTY(qreal chartHeight READ chartHeight NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal ribbonFrameHeight READ ribbonFrameHeight NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal ribbonX READ ribbonX NOTIFY columnsChanged FINAL)
    Q_PROPERTY(qreal ribbonWidth READ ribbonWidth NOTIFY columnsChanged FINAL)
    Q_PROPERTY(qreal nodeBarX READ nodeBarX NOTIFY columnsChanged FINAL)
    Q_PROPERTY(qreal labelX READ labelX NOTIFY columnsChanged FINAL)
    Q_PROPERTY(qreal labelWidth READ labelWidth NOTIFY columnsChanged FINAL)
    Q_PROPERTY(qreal barWidth READ barWidth CONSTANT FINAL)
    Q_PROPERTY(QString sourceTitle READ sourceTitle NOTIFY contentChanged FINAL)
    Q_PROPERTY(int nodeCount READ nodeCount NOTIFY contentChanged FINAL)
    Q_PROPERTY(int sourceCount READ sourceCount NOTIFY contentChanged FINAL)
    // One map per node: id, name, detail, nameColor, detailColor, barColor, ribbonColor, hatched,
    // leftY, rightY, height, barHeight, barRadius, twoLine, labelTop, labelHeight.
    Q_PROPERTY(QVariantList nodes READ nodes NOTIFY geometryChanged FINAL)
    // One map per source segment: kind, y, height, color (its opacity included).
    Q_PROPERTY(QVariantList sources READ sources NOTIFY geometryChanged FINAL)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoveredIndexChanged FINAL)

public:
    static constexpr double kSourceRadius = 4;
    static constexpr double kNodeRadius = 4;
    static constexpr double kRefundsOpacity = 0.45;
    static constexpr double kRibbonOpacity = 0.3;
    static constexpr double kRibbonOpacityNotToScale = 0.14;
    static constexpr double kTwoLineLabelHeight = 36;
    static constexpr double kOneLineLabelHeight = 20;

    explicit SankeyChartModel(QObject *parent = nullptr);

    void setLayout(const SankeyLayout &layout, bool isEstimate);
    const SankeyLayout &layout() const { return m_layout; }
    bool isEstimate() const { return m_isEstimate; }

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool animates() const { return m_animates; }
    void setAnimates(bool animates);
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);

    qreal chartHeight() const;
    qreal ribbonFrameHeight() const { return std::max(chartHeight(), 1.0); }
    qreal ribbonX() const { return m_columns.ribbonX(); }
    qreal ribbonWidth() const { return m_columns.ribbonWidth; }
    qreal nodeBarX() const { return m_columns.nodeBarX(); }
    qreal labelX() const { return m_columns.labelX(); }
    qreal labelWidth() const { return m_columns.labelWidth(); }
    qreal barWidth() const { return SankeyColumns::kBarWidth; }
    QString sourceTitle() const { return m_layout.sourceTitle; }
    int nodeCount() const { return int(m_layout.nodes.size()); }
    int sourceCount() const { return int(m_layout.source.size()); }
    QVariantList nodes() const;
    QVariantList sources() const;
    int hoveredIndex() const { return m_hoveredIndex; }

    // The geometry drawn now, node by node and segment by segment.
    SankeyNodeFrame shownFrame(int node) const;
    double shownSourceY(int source) const;
    double shownSourceHeight(int source) const;

    // A node's texts and colours.
    static QString amountText(const SankeyNode &node, bool isEstimate);
    static QString shareText(double share);
    static QString detailText(const SankeyNode &node, bool isEstimate);
    QColor nodeColor(const SankeyNode &node) const;
    QColor ribbonColor(const SankeyNode &node) const;
    QColor detailColor(const SankeyNode &node) const;
    QColor sourceColor(const SankeySource &source) const;

    // The node whose bar, label or ribbon lies under chart point (x, y); -1 for none.
    Q_INVOKABLE int nodeAt(qreal x, qreal y) const;
    Q_INVOKABLE void hoverAt(qreal x, qreal y);
    Q_INVOKABLE void endHover();

Q_SIGNALS:
    void columnsChanged();
    void contentChanged();
    void geometryChanged();
    void animatesChanged();
    void hoveredIndexChanged();
    // A new layout is to be morphed to: the view runs `progress` from 0 to 1.
    void morphStarted();

private:
    void setHoveredIndex(int index);

    SankeyLayout m_layout;
    bool m_isEstimate = false;
    bool m_hasLayout = false;
    std::vector<SankeyNodeFrame> m_fromNodes;     // aligned with m_layout.nodes
    std::vector<std::pair<double, double>> m_fromSources; // (y, height), aligned with m_layout.source
    double m_fromHeight = 0;
    qreal m_progress = 1;
    qreal m_width = 0;
    SankeyColumns m_columns = SankeyColumns::forWidth(0);
    bool m_dark = false;
    bool m_animates = true;
    int m_hoveredIndex = -1;
};

} // namespace fenlark::insights
