/*
 * Lays out the checking runway: the booked and projected lines, the marker dots and labels that
 * keep clear of each other, and which marker the pointer is on. Everything is computed once in a
 * fixed design space, with y growing downwards, whenever the data or label font changes. Points
 * are flipped to grow upwards when they are handed to the canvas, and only label positions and
 * symbol sizes are scaled to the item's width. A hovered marker is kept as an index into the
 * marker list, so each rebuild must be followed by clearing it.
 */
#include "features/insights/runway/page/RunwayChartModel.h"

#include "features/insights/rules/CashFlowTexts.h"
#include "platform/charts/LinearScale.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fenlark::insights {

namespace {

// The plot in the design space: 8 to 632 across, 34 to 134 down.
constexpr charts::PlotInsets kPlotInsets{8, 34, 8, 16};
// Labels sit this far above their dot, never above these tops.
constexpr double kLabelLift = 12;
// The clamp applies before kBaselineDrop is added: a dot at y 20 wants its label at 8, is held at
// 12, and the text's bottom ends at 15.
constexpr double kTodayLabelTop = 12;
constexpr double kMarkerLabelTop = 11;
constexpr double kBaselineDrop = 3;
// Neighbouring marker labels alternate in height by this much; a label that would still meet an
// earlier one climbs by the same step, or else hangs under its dot.
constexpr double kStagger = 14;
// Measured from the dot to the top edge of a label hung below it.
constexpr double kBelowGap = 8;
// Room kept between two labels side by side; a line's own leading parts them vertically.
constexpr double kLabelGap = 2;
// The amounts' size in the design space, until the view hands its font over.
constexpr int kDesignLabelPixels = 10;

bool meetsAny(const QRectF &box, const std::vector<RunwayChartModel::Label> &placed)
{
    // Padded sideways only: QRectF does not count touching edges as an intersection, so labels may
    // be stacked edge to edge.
    const QRectF padded = box.adjusted(-kLabelGap, 0, kLabelGap, 0);
    return std::any_of(placed.begin(), placed.end(),
                       [&](const RunwayChartModel::Label &l) { return padded.intersects(l.box); });
}

QString chartText(const records::Text &value) { return QString::fromUtf8(value.view()); }

// The sign comes from the direction, whatever sign the amount has; everything that is not an
// inflow counts as going out.
double signedAmount(const CashFlowRunwayMarker &marker)
{
    const double magnitude = std::abs(marker.amount);
    return marker.direction.view() == "inflow" ? magnitude : -magnitude;
}

} // namespace

double RunwayGeometry::x(double index) const
{
    return frame.mapX(index);
}

double RunwayGeometry::y(double balance) const
{
    return frame.mapY(balance);
}

// Works out the balance range and the frame that maps point index and balance to design units. It
// must also give a usable frame for no points and for a single one.
RunwayGeometry runwayGeometry(const std::vector<CashFlowRunwayPoint> &points)
{
    RunwayGeometry g;
    g.count = int(points.size());
    if (!points.empty()) {
        const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
            [](const CashFlowRunwayPoint &a, const CashFlowRunwayPoint &b) { return a.balance < b.balance; });
        g.rawMin = lo->balance;
        g.rawMax = hi->balance;
    }
    // The floors keep a flat line from collapsing the scale. Balances all at 2000 give a span of
    // 50 and a range of 1991 to 2014; balances all at 0 give a span of 1.
    const double span = std::max(std::max(g.rawMax - g.rawMin, std::abs(g.rawMax) * 0.025), 1.0);
    g.minB = g.rawMin - span * 0.18;
    // More room is left above than below, where the labels normally go. Balances of 1000 to 3000
    // are drawn on a range of 640 to 3560.
    g.maxB = g.rawMax + span * 0.28;
    g.frame = charts::PlotFrame(QSizeF(RunwayChartModel::kDesignWidth, RunwayChartModel::kDesignHeight), kPlotInsets);
    // The domain is at least one step wide, since a single point would otherwise make it 0 to 0.
    g.frame.setXDomain(0, std::max(g.count - 1, 1));
    g.frame.setYDomain(g.minB, g.maxB);
    return g;
}

RunwayChartModel::RunwayChartModel(QObject *parent)
    : QObject(parent)
{
    m_labelFont.setPixelSize(kDesignLabelPixels);
    m_labelFont.setBold(true);
    rebuild();
}

void RunwayChartModel::setIntel(std::optional<CashFlowIntel> intel, const QString &endLabel)
{
    if (intel == m_intel && endLabel == m_endLabel)
        return;
    m_intel = std::move(intel);
    m_endLabel = endLabel;
    rebuild();
    // Clears the hover before the other signals go out, because the old index may point past the
    // end of the new marker list.
    setHovered(-1);
    Q_EMIT geometryChanged();
    Q_EMIT labelsChanged();
}

void RunwayChartModel::setWidth(qreal width)
{
    // A width that is not finite or is negative becomes 0, so later scaling starts from a usable
    // number.
    width = std::isfinite(width) ? std::max<qreal>(width, 0) : 0;
    // Both sides are shifted by 1 because qFuzzyCompare does not work when one value is 0.
    if (qFuzzyCompare(width + 1, m_width + 1))
        return;
    m_width = width;
    // No rebuild is needed, as the layout is in design units; label positions are also given in
    // pixels, so those are announced.
    Q_EMIT widthChanged();
    Q_EMIT labelsChanged();
    if (m_hovered >= 0)
        Q_EMIT hoverChanged();
}

void RunwayChartModel::setLabelFont(const QFont &font)
{
    if (font == m_labelFont)
        return;
    m_labelFont = font;
    // Label boxes are measured with this font, so a new one can change which places are free and
    // the whole placement runs again.
    rebuild();
    setHovered(-1);
    Q_EMIT geometryChanged();
    Q_EMIT labelsChanged();
}

// The box a text would fill when its lower edge is at bottom. Font metrics are mixed directly with
// design coordinates, so the font has to be sized for the design space.
QRectF RunwayChartModel::labelBox(const QString &text, double x, double bottom, Anchor anchor) const
{
    const QFontMetricsF metrics(m_labelFont);
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.height();
    const double left = anchor == Anchor::Leading ? x : anchor == Anchor::Trailing ? x - w : x - w / 2;
    return {left, bottom - h, w, h};
}

// Recomputes all derived state and emits nothing; callers clear the hover and send the signals.
// The today label is placed first, then the markers in their given order, so earlier labels keep
// their places and later ones have to move.
void RunwayChartModel::rebuild()
{
    static const std::vector<CashFlowRunwayPoint> kNone;
    const std::vector<CashFlowRunwayPoint> &points = m_intel ? m_intel->points : kNone;
    m_geometry = runwayGeometry(points);
    const RunwayGeometry &g = m_geometry;

    m_actual.clear();
    m_projected.clear();
    m_today.reset();
    m_end.reset();
    m_markers.clear();
    m_labels.clear();

    // Each group counts its own positions: projected point j (from 1) sits after the last booked
    // one, so the dashed line carries straight on from today.
    int booked = 0;
    for (const CashFlowRunwayPoint &p : points) {
        if (!p.projected)
            m_actual.append(up(QPointF(g.x(booked++), g.y(p.balance))));
    }
    if (booked > 0) {
        // The dashed line starts on a copy of the last booked point. With three booked points at
        // 0, 1 and 2, the projected ones follow at 3 and 4.
        m_projected.append(m_actual.back());
        int j = 0;
        for (const CashFlowRunwayPoint &p : points) {
            if (p.projected)
                m_projected.append(up(QPointF(g.x(booked - 1 + ++j), g.y(p.balance))));
        }
        // A lone copy of today's point means nothing is projected, so there is no line to draw.
        if (m_projected.size() == 1)
            m_projected.clear();
        // Flipping a second time undoes the flip made when the point was appended, so this relies
        // on up being its own inverse.
        m_today = up(m_actual.back()); // back to design units
        const QPointF at = *m_today;
        // Near the sides the text grows inwards. A centred label has at least 40 units on either
        // side before it would cross the edge.
        const Anchor anchor = at.x() < 40 ? Anchor::Leading : at.x() > 600 ? Anchor::Trailing : Anchor::Centre;
        const QString text = QCoreApplication::translate("RunwayChartModel", "today");
        const double bottom = std::max(at.y() - kLabelLift, kTodayLabelTop) + kBaselineDrop;
        m_labels.push_back({text, QPointF(at.x(), bottom), anchor, LabelTone::Today,
                            labelBox(text, at.x(), bottom, anchor)});
    }
    // Placed by its index in the whole list. This and the marker dots meet the drawn lines only if
    // booked points come before projected ones.
    if (!points.empty())
        m_end = QPointF(g.x(g.count - 1), g.y(points.back().balance));

    if (m_intel) {
        for (const CashFlowRunwayMarker &marker : m_intel->markers) {
            // The first point with the marker's date gives the position, so a marker takes its
            // height from that day's balance.
            const auto hit = std::find_if(points.begin(), points.end(),
                                          [&](const CashFlowRunwayPoint &p) { return p.date == marker.date; });
            // A marker dated outside the points has no place on the line and gets neither a dot
            // nor a label.
            if (hit == points.end())
                continue;
            const auto index = std::distance(points.begin(), hit);
            Marker m;
            m.key = QString::fromStdString(marker.id());
            m.design = QPointF(g.x(double(index)), g.y(hit->balance));
            m.signedAmount = signedAmount(marker);
            m.amountText = ui::MoneyText::full(m.signedAmount);
            m.help = QStringLiteral("%1 · %2 · %3")
                         .arg(chartText(marker.name), shortDateLabel(chartText(marker.date)), m.amountText);
            const double x = m.design.x();
            // Amounts can be wider than the today text, so the edge zones are wider too: a centred
            // amount has 92 units on each side.
            const Anchor anchor = x < 92 ? Anchor::Leading : x > 548 ? Anchor::Trailing : Anchor::Centre;
            const LabelTone tone = m.signedAmount >= 0.005 ? LabelTone::Inflow : LabelTone::Outflow;
            // The first free place: the alternating height, then a step higher while the top
            // allows, then under the dot. A label with no free place is left out; its dot keeps
            // the help that names it.
            std::optional<double> bottom;
            // Every second marker starts one step up. For a dot at y 80 the first marker tries a
            // bottom of 71, then 57, 43, 29 and 15, and last the clamped 14.
            for (double lift = m_markers.size() % 2 == 1 ? kStagger : 0;; lift += kStagger) {
                const double raw = m.design.y() - kLabelLift - lift;
                const double at = std::max(raw, kMarkerLabelTop) + kBaselineDrop;
                if (!meetsAny(labelBox(m.amountText, x, at, anchor), m_labels)) {
                    bottom = at;
                    break;
                }
                // Checked after the attempt, so the clamped top height is itself tried once before
                // giving up.
                if (raw <= kMarkerLabelTop)
                    break;
            }
            const double h = QFontMetricsF(m_labelFont).height();
            // Runs only if nothing above was free. With a text height of 12, a dot at y 80 tries
            // bottoms of 100, 114, 128 and 142, and stops before leaving the design height.
            for (double at = m.design.y() + kBelowGap + h; !bottom && at <= kDesignHeight; at += kStagger) {
                if (!meetsAny(labelBox(m.amountText, x, at, anchor), m_labels))
                    bottom = at;
            }
            // Stores the same box that was tested, so later markers are checked against what is
            // really placed.
            if (bottom)
                m_labels.push_back({m.amountText, QPointF(x, *bottom), anchor, tone, labelBox(m.amountText, x, *bottom, anchor)});
            // Appended last: the count read above must not include this marker, or the alternation
            // would shift.
            m_markers.push_back(std::move(m));
        }
    }
}

// Balances have to lie strictly on both sides of zero; a range of 0 to 500 shows no line.
bool RunwayChartModel::showsZeroLine() const { return m_geometry.rawMin < 0 && m_geometry.rawMax > 0; }

QList<QPointF> RunwayChartModel::todayPoint() const
{
    return m_today ? QList<QPointF>{up(*m_today)} : QList<QPointF>{};
}

QList<QPointF> RunwayChartModel::endPoint() const
{
    return m_end ? QList<QPointF>{up(*m_end)} : QList<QPointF>{};
}

QList<QPointF> RunwayChartModel::inflowMarkerPoints() const
{
    QList<QPointF> out;
    for (const Marker &m : m_markers)
        if (m.signedAmount >= 0.005)
            out.append(up(m.design));
    return out;
}

QList<QPointF> RunwayChartModel::outflowMarkerPoints() const
{
    QList<QPointF> out;
    // The exact negation of the inflow test, so each marker lands in one of the two lists. An
    // amount of zero is drawn with the outflows.
    for (const Marker &m : m_markers)
        if (!(m.signedAmount >= 0.005))
            out.append(up(m.design));
    return out;
}

QVariantList RunwayChartModel::labels() const
{
    QVariantList out;
    for (const Label &l : m_labels) {
        // The scales in pixelFor expect y growing upwards, so the design point is flipped first.
        const QPointF pixel = pixelFor(up(l.design));
        out.append(QVariantMap{{QStringLiteral("text"), l.text},
                               {QStringLiteral("point"), up(l.design)},
                               {QStringLiteral("x"), pixel.x()},
                               {QStringLiteral("y"), pixel.y()},
                               {QStringLiteral("anchor"), int(l.anchor)},
                               {QStringLiteral("tone"), int(l.tone)}});
    }
    return out;
}

QVariantList RunwayChartModel::markers() const
{
    QVariantList out;
    for (const Marker &m : m_markers)
        out.append(QVariantMap{{QStringLiteral("key"), m.key},
                               {QStringLiteral("point"), up(m.design)},
                               {QStringLiteral("help"), m.help}});
    return out;
}

QString RunwayChartModel::accessibilityLabel() const
{
    const double checking = m_intel ? m_intel->checkingBalance : 0;
    const double end = m_intel ? m_intel->projectedEnd : 0;
    return QCoreApplication::translate("RunwayChartModel", "Checking balance through %1: %2 today, projected %3")
        .arg(m_endLabel, ui::MoneyText::full(checking), ui::MoneyText::full(end));
}

QString RunwayChartModel::hoveredHelp() const
{
    // The index needs no upper check here, as it is set from the current markers and cleared after
    // each rebuild.
    return m_hovered >= 0 ? m_markers[std::size_t(m_hovered)].help : QString();
}

QPointF RunwayChartModel::hoveredPoint() const
{
    return m_hovered >= 0 ? up(m_markers[std::size_t(m_hovered)].design) : QPointF();
}

charts::PlotValues RunwayChartModel::plotValues() const
{
    // No insets here: the points already include the plot's margins, and the full design area is
    // stretched over the item.
    charts::PlotFrame frame(QSizeF(width(), height()), {});
    frame.setXDomain(0, kDesignWidth);
    frame.setYDomain(0, kDesignHeight);
    return charts::PlotValues::of(frame);
}

charts::HoverValues RunwayChartModel::hoverValues() const
{
    charts::HoverValues hover;
    hover.index = m_hovered;
    hover.shown = m_hovered >= 0;
    hover.title = hoveredHelp();
    if (hover.shown)
        hover.points = {hoveredPoint()};
    return hover;
}

QPointF RunwayChartModel::pixelFor(QPointF point) const
{
    // The canvas's own scales: the design domain over the item, y growing upwards.
    const charts::LinearScale x{0, kDesignWidth, 0, width()};
    // The range runs from height to 0, which turns the upward y back into item pixels: 0 lands on
    // the bottom edge.
    const charts::LinearScale y{0, kDesignHeight, height(), 0};
    return {x.map(point.x()), y.map(point.y())};
}

// Gives an area, not a diameter: 8 design units at a scale of 2 have a radius of 8 pixels and an
// area of about 201.
qreal RunwayChartModel::symbolSize(qreal designDiameter) const
{
    const double radius = designDiameter * scale() / 2;
    return std::numbers::pi * radius * radius;
}

void RunwayChartModel::hoverAt(qreal x, qreal y)
{
    const double s = scale();
    // Written as a negation so that a NaN scale is caught along with 0, before the divisions
    // below.
    if (!(s > 0) || !std::isfinite(x) || !std::isfinite(y)) {
        setHovered(-1);
        return;
    }
    // Marker positions and pointer pixels both grow downwards, so dividing by the scale is enough
    // and no flip is needed.
    const QPointF design(x / s, y / s);
    int found = -1;
    // Later targets lie on top of earlier ones.
    for (int i = int(m_markers.size()) - 1; i >= 0 && found < 0; --i) {
        const QPointF d = design - m_markers[std::size_t(i)].design;
        // Measured in design units, so the target grows and shrinks with the chart; a pointer
        // exactly on the rim still counts.
        if (std::hypot(d.x(), d.y()) <= kHitDiameter / 2)
            found = i;
    }
    setHovered(found);
}

void RunwayChartModel::endHover() { setHovered(-1); }

void RunwayChartModel::setHovered(int index)
{
    // Moving the pointer within one marker sends no signal.
    if (index == m_hovered)
        return;
    m_hovered = index;
    Q_EMIT hoverChanged();
}

} // namespace fenlark::insights
