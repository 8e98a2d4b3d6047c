/*
 * Holds the flow chart's current layout together with the geometry it is moving away from, and
 * serves the blend of the two as values for drawing and hit testing. setLayout() records the
 * frames on screen as the start, swaps in the new layout and resets the progress; each
 * setProgress() then shifts the blend. Drawing and nodeAt() both go through shownFrame(), so
 * hovering follows the shapes as they move. Columns depend on the width alone and are kept apart
 * from the vertical geometry. The start frames must stay index for index with the layout's nodes
 * and sources.
 */
#include "features/insights/flow/page/SankeyChartModel.h"

#include "ui/MoneyText.h"
#include "ui/kit/ColorToken.h"

#include <QStringList>
#include <QVariantMap>

#include <cmath>

namespace fenlark::insights {

namespace {

using Token = fenlark::ui::kit::ColorToken;

double lerp(double from, double to, double t) { return from + (to - from) * t; }

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

QColor withOpacity(QColor color, double opacity)
{
    // Multiplies the colour's own alpha rather than replacing it: a colour at 0.5 drawn with
    // opacity 0.3 ends at 0.15.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// The top of a ribbon's edge from `a` (at x 0) to `b` (at x w) where it crosses x: the cubic
// with both control points halfway across, x(t) = w (1.5 t - 1.5 t^2 + t^3) rising steadily.
double edgeYAt(double x, double w, double a, double b)
{
    // Written as a negation so that a width that is not a number also returns here, before the
    // division.
    if (!(w > 0))
        return a;
    const double target = std::clamp(x / w, 0.0, 1.0);
    double lo = 0;
    double hi = 1;
    // Bisection for the curve parameter: x(t) only rises, so a midpoint that falls short of the
    // target moves the lower bound and any other moves the upper. Forty halvings shrink the
    // interval from 1 to about 1e-12.
    for (int i = 0; i < 40; ++i) {
        const double t = (lo + hi) / 2;
        const double u = 1.5 * t - 1.5 * t * t + t * t * t;
        (u < target ? lo : hi) = t;
    }
    const double t = (lo + hi) / 2;
    // The control points sit at heights a and b, which gives this smooth step in t. Halfway
    // across, t is 0.5 and the factor is 0.75 - 0.25 = 0.5, so the edge is midway between a and b.
    return a + (b - a) * (3 * t * t - 2 * t * t * t);
}

} // namespace

// Clamped because a default-constructed SankeyColumns has a label column of 0, which would give
// -10.
double SankeyColumns::labelWidth() const { return std::max(labelColumn - kBarWidth, 0.0); }

SankeyColumns SankeyColumns::forWidth(double width)
{
    const double w = std::isfinite(width) ? std::max(width, 0.0) : 0.0;
    SankeyColumns c;
    // At a width of 600 the labels take 0.46 * 600 = 276 and the ribbons 600 - 20 - 276 = 304. At
    // 320 the share is 147.2, so the floor of 150 applies and 150 is left for the ribbons. At 0
    // the label column is still 150 and the ribbons get 0.
    c.labelColumn = std::max(std::min(w - 92, 0.46 * w), 150.0);
    c.ribbonWidth = std::max(w - 2 * kBarWidth - c.labelColumn, 0.0);
    return c;
}

SankeyChartModel::SankeyChartModel(QObject *parent)
    : QObject(parent)
{
}

void SankeyChartModel::setLayout(const SankeyLayout &layout, bool isEstimate)
{
    // The flag lets the first layout through even when it equals the default-constructed one.
    if (m_hasLayout && layout == m_layout && isEstimate == m_isEstimate)
        return;
    // A change of the estimate flag alone alters texts, not shapes, so it does not morph. Coming
    // from a layout without nodes there is nothing to move from either.
    const bool morph = m_hasLayout && m_animates && !m_layout.nodes.empty() && layout != m_layout;

    std::vector<SankeyNodeFrame> from;
    std::vector<std::pair<double, double>> fromSources;
    double fromHeight = layout.height;
    if (morph) {
        for (const SankeyNode &node : layout.nodes) {
            // The default for a node with no predecessor: already at its final place, with height
            // 0.
            SankeyNodeFrame f{node.leftY, node.rightY, 0, node.labelY};
            for (std::size_t i = 0; i < m_layout.nodes.size(); ++i) {
                if (m_layout.nodes[i].id == node.id) {
                    // The start is the frame drawn now, not the old layout's final one, so a
                    // layout arriving mid-morph continues without a jump. This reads m_layout,
                    // m_fromNodes and m_progress, and therefore has to run before they are
                    // replaced below.
                    f = shownFrame(int(i));
                    break;
                }
            }
            from.push_back(f);
        }
        for (const SankeySource &source : layout.source) {
            std::pair<double, double> f{source.y, 0};
            for (std::size_t i = 0; i < m_layout.source.size(); ++i) {
                if (m_layout.source[i].kind == source.kind) {
                    f = {shownSourceY(int(i)), shownSourceHeight(int(i))};
                    break;
                }
            }
            fromSources.push_back(f);
        }
        fromHeight = chartHeight();
    } else {
        for (const SankeyNode &node : layout.nodes)
            from.push_back({node.leftY, node.rightY, node.height, node.labelY});
        for (const SankeySource &source : layout.source)
            fromSources.emplace_back(source.y, source.height);
    }

    m_layout = layout;
    m_isEstimate = isEstimate;
    m_hasLayout = true;
    m_fromNodes = std::move(from);
    m_fromSources = std::move(fromSources);
    m_fromHeight = fromHeight;
    m_progress = morph ? 0 : 1;
    if (m_hoveredIndex >= nodeCount())
        setHoveredIndex(-1);
    // Signals go out only once layout, start frames and progress agree, since handlers may read
    // them at once. morphStarted() comes last, when progress is already 0.
    Q_EMIT contentChanged();
    Q_EMIT geometryChanged();
    if (morph)
        Q_EMIT morphStarted();
}

void SankeyChartModel::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    m_columns = SankeyColumns::forWidth(width);
    // No geometryChanged() here: the node and source maps hold only vertical positions, texts and
    // colours, none of which depend on the width.
    Q_EMIT columnsChanged();
}

void SankeyChartModel::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT contentChanged();
    // The colours travel inside the node and source maps, which notify through geometryChanged(),
    // so a change of appearance has to emit it too.
    Q_EMIT geometryChanged();
}

void SankeyChartModel::setAnimates(bool animates)
{
    if (animates == m_animates)
        return;
    m_animates = animates;
    // Reduced motion mid-morph: straight to the new geometry.
    if (!m_animates)
        setProgress(1);
    Q_EMIT animatesChanged();
}

void SankeyChartModel::setProgress(qreal progress)
{
    // A progress that is not finite counts as 1, which shows the final geometry instead of
    // spreading into every coordinate.
    const qreal p = std::isfinite(progress) ? std::clamp(progress, qreal(0), qreal(1)) : 1;
    if (p == m_progress)
        return;
    m_progress = p;
    Q_EMIT geometryChanged();
}

qreal SankeyChartModel::chartHeight() const
{
    return std::max(finiteOr(lerp(m_fromHeight, m_layout.height, m_progress), 0), 0.0);
}

SankeyNodeFrame SankeyChartModel::shownFrame(int node) const
{
    if (node < 0 || node >= nodeCount())
        return {};
    const SankeyNode &to = m_layout.nodes[std::size_t(node)];
    const SankeyNodeFrame &from = m_fromNodes[std::size_t(node)];
    const double t = m_progress;
    // All four values share one t, so the two ends of a ribbon, its thickness and its label move
    // together.
    return {lerp(from.leftY, to.leftY, t), lerp(from.rightY, to.rightY, t), lerp(from.height, to.height, t),
            lerp(from.labelY, to.labelY, t)};
}

double SankeyChartModel::shownSourceY(int source) const
{
    if (source < 0 || source >= sourceCount())
        return 0;
    return lerp(m_fromSources[std::size_t(source)].first, m_layout.source[std::size_t(source)].y, m_progress);
}

double SankeyChartModel::shownSourceHeight(int source) const
{
    if (source < 0 || source >= sourceCount())
        return 0;
    return lerp(m_fromSources[std::size_t(source)].second, m_layout.source[std::size_t(source)].height, m_progress);
}

QString SankeyChartModel::amountText(const SankeyNode &node, bool isEstimate)
{
    if (node.kind == SankeyNode::Kind::Kept && isEstimate)
        return ui::MoneyText::approximateWholeMoney(node.amount);
    return ui::MoneyText::formatWholeMoney(node.amount);
}

QString SankeyChartModel::shareText(double share)
{
    // Small positive shares never read as 0%: 0.4 and 0.9 both give "<1%", while exactly 0 gives
    // "0%".
    if (share > 0 && share < 1)
        return tr("<1%");
    // Halves away from zero; a share that is not finite reads as none.
    const double rounded = std::isfinite(share) ? std::round(share) : 0;
    return tr("%1%").arg(QString::number(rounded, 'f', 0));
}

QString SankeyChartModel::detailText(const SankeyNode &node, bool isEstimate)
{
    QStringList parts{amountText(node, isEstimate)};
    // A node without a share adds no part, so the separator appears only between parts that exist.
    if (node.share)
        parts << shareText(*node.share);
    if (!node.toScale)
        parts << tr("not to scale");
    return parts.join(QStringLiteral(" \u00B7 "));
}

QColor SankeyChartModel::nodeColor(const SankeyNode &node) const
{
    switch (node.kind) {
    case SankeyNode::Kind::Kept:
        return ui::kit::resolveColor(Token::TonePositiveFill, m_dark);
    case SankeyNode::Kind::Group:
        return ui::kit::resolveColor(Token::CashFlowGroup, m_dark);
    case SankeyNode::Kind::Category:
        break;
    }
    return ui::kit::chartCategoryColor(node.color, m_dark);
}

QColor SankeyChartModel::ribbonColor(const SankeyNode &node) const
{
    return withOpacity(nodeColor(node), node.toScale ? kRibbonOpacity : kRibbonOpacityNotToScale);
}

QColor SankeyChartModel::detailColor(const SankeyNode &node) const
{
    return ui::kit::resolveColor(node.kind == SankeyNode::Kind::Kept ? Token::TonePositive : Token::PageSecondaryText,
                                 m_dark);
}

QColor SankeyChartModel::sourceColor(const SankeySource &source) const
{
    switch (source.kind) {
    case SankeySource::Kind::Shortfall:
        return ui::kit::resolveColor(Token::ToneNegativeFill, m_dark);
    case SankeySource::Kind::Refunds:
        return withOpacity(ui::kit::resolveColor(Token::TonePositiveFill, m_dark), kRefundsOpacity);
    case SankeySource::Kind::Income:
        break;
    }
    return ui::kit::resolveColor(Token::TonePositiveFill, m_dark);
}

QVariantList SankeyChartModel::nodes() const
{
    QVariantList list;
    const QColor ink = ui::kit::resolveColor(Token::PageInk, m_dark);
    for (int i = 0; i < nodeCount(); ++i) {
        const SankeyNode &node = m_layout.nodes[std::size_t(i)];
        const SankeyNodeFrame f = shownFrame(i);
        // Negative heights become 0 before the radius is taken. The radius is at most half the
        // bar: 2.5 for a bar 5 tall, and the full 4 from a height of 8 on.
        const double barHeight = std::max(f.height, 0.0);
        const double labelHeight = node.twoLine ? kTwoLineLabelHeight : kOneLineLabelHeight;
        list.append(QVariantMap{
            {QStringLiteral("id"), node.id},
            {QStringLiteral("name"), node.name},
            {QStringLiteral("detail"), detailText(node, m_isEstimate)},
            {QStringLiteral("nameColor"), ink},
            {QStringLiteral("detailColor"), detailColor(node)},
            {QStringLiteral("barColor"), nodeColor(node)},
            {QStringLiteral("ribbonColor"), ribbonColor(node)},
            {QStringLiteral("hatched"), !node.toScale},
            {QStringLiteral("leftY"), f.leftY},
            {QStringLiteral("rightY"), f.rightY},
            {QStringLiteral("height"), f.height},
            {QStringLiteral("barHeight"), barHeight},
            {QStringLiteral("barRadius"), std::min(barHeight * 0.5, kNodeRadius)},
            {QStringLiteral("twoLine"), node.twoLine},
            {QStringLiteral("labelTop"), f.labelY - labelHeight / 2},
            {QStringLiteral("labelHeight"), labelHeight},
        });
    }
    return list;
}

QVariantList SankeyChartModel::sources() const
{
    QVariantList list;
    for (int i = 0; i < sourceCount(); ++i) {
        const SankeySource &source = m_layout.source[std::size_t(i)];
        const double height = std::max(shownSourceHeight(i), 0.0);
        list.append(QVariantMap{
            {QStringLiteral("kind"), source.id()},
            {QStringLiteral("y"), shownSourceY(i)},
            {QStringLiteral("height"), height},
            {QStringLiteral("radius"), std::min(kSourceRadius, height / 2)},
            {QStringLiteral("color"), sourceColor(source)},
        });
    }
    return list;
}

int SankeyChartModel::nodeAt(qreal x, qreal y) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return -1;
    // Where areas overlap, the node earlier in the layout wins.
    for (int i = 0; i < nodeCount(); ++i) {
        const SankeyNode &node = m_layout.nodes[std::size_t(i)];
        const SankeyNodeFrame f = shownFrame(i);
        const double height = std::max(f.height, 0.0);
        // The bar and the label beside it.
        if (x >= nodeBarX() && x <= labelX() + labelWidth()) {
            const double labelHeight = node.twoLine ? kTwoLineLabelHeight : kOneLineLabelHeight;
            const bool onBar = x <= labelX() && y >= f.rightY && y <= f.rightY + height;
            const bool onLabel = x > labelX() && y >= f.labelY - labelHeight / 2 && y <= f.labelY + labelHeight / 2;
            if (onBar || onLabel)
                return i;
            continue;
        }
        // The ribbon, between its two curved edges.
        if (x >= ribbonX() && x < nodeBarX()) {
            const double top = edgeYAt(x - ribbonX(), ribbonWidth(), f.leftY, f.rightY);
            // The lower edge is the upper curve moved down by the height, so one curve evaluation
            // covers both edges.
            if (y >= top && y <= top + height)
                return i;
        }
    }
    return -1;
}

void SankeyChartModel::hoverAt(qreal x, qreal y) { setHoveredIndex(nodeAt(x, y)); }

void SankeyChartModel::endHover() { setHoveredIndex(-1); }

void SankeyChartModel::setHoveredIndex(int index)
{
    if (index == m_hoveredIndex)
        return;
    m_hoveredIndex = index;
    Q_EMIT hoveredIndexChanged();
}

} // namespace fenlark::insights
