/*
 * Checks the functions that turn data points into painter paths, and those that place point
 * symbols and annotations, by their geometry alone; nothing is painted. Straight paths are
 * compared element by element after mapping through linear scales. Curves are taken apart into
 * cubic segments and tested for properties such as staying within the span of their points, since
 * their exact control points are not fixed here. Values that are not finite stand for gaps: they
 * split lines and areas into runs, while a sparkline leaves them out and draws on.
 */
#include "platform/charts/ChartPaths.h"

#include <gtest/gtest.h>

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using fenlark::charts::areaPath;
using fenlark::charts::LinearScale;
using fenlark::charts::linePath;
using fenlark::charts::sparklinePath;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Day 1 ... 5 across 0 ... 400 points; 0 ... 100 onto 140 ... 12.
const LinearScale kX{1, 5, 0, 400};
// The pixel range runs backwards because y grows downwards in a painter: 0 maps to 140 and 100 to
// 12, so 50 maps to 140 - 64 = 76. Along x each day is 100 points wide.
const LinearScale kY{0, 100, 140, 12};

struct Element
{
    QPainterPath::ElementType type;
    double x;
    double y;
};

std::vector<Element> elements(const QPainterPath &path)
{
    std::vector<Element> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        out.push_back({e.type, e.x, e.y});
    }
    return out;
}

void expectElements(const QPainterPath &path, const std::vector<Element> &expected)
{
    const std::vector<Element> actual = elements(path);
    // Has to be fatal, as the loop below indexes both lists by the same counter. It only leaves
    // this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].type, expected[i].type) << "element " << i;
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "element " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "element " << i;
    }
}

constexpr auto Move = QPainterPath::MoveToElement;
constexpr auto Line = QPainterPath::LineToElement;

} // namespace

TEST(ChartPaths, LineThroughMappedPoints)
{
    const std::vector<QPointF> points = {{1, 0}, {2, 50}, {3, 100}};
    expectElements(linePath(points, kX, kY), {{Move, 0, 140}, {Line, 100, 76}, {Line, 200, 12}});
}

TEST(ChartPaths, EmptyAndSinglePoint)
{
    EXPECT_TRUE(linePath({}, kX, kY).isEmpty());
    EXPECT_TRUE(areaPath({}, kX, kY, 150).isEmpty());
    // One point: a bare move, nothing to stroke.
    const std::vector<QPointF> one = {{1, 40}};
    // Compared by element because QPainterPath::isEmpty() is also true for a lone move and could
    // not tell this case from no points. The y is 140 - 0.4 * 128 = 88.8.
    expectElements(linePath(one, kX, kY), {{Move, 0, 88.8}});
}

TEST(ChartPaths, EqualValuesGiveAFlatLine)
{
    const std::vector<QPointF> flat = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    const QPainterPath path = linePath(flat, kX, kY);
    EXPECT_EQ(path.boundingRect().height(), 0);
    // The value 0 lies at pixel 140, and days 1 to 4 span 300 points.
    EXPECT_EQ(path.boundingRect().top(), 140);
    EXPECT_EQ(path.boundingRect().width(), 300);
}

TEST(ChartPaths, AreaClosesDownToTheBaselineUnderTheEnds)
{
    const std::vector<QPointF> points = {{1, 0}, {2, 50}, {3, 100}};
    // The baseline 150 is a pixel position, not a data value; it lies below the 140 of value 0.
    // The outline follows the line, drops at the last x, runs back along the baseline and rises to
    // its start.
    expectElements(areaPath(points, kX, kY, 150),
                   {{Move, 0, 140}, {Line, 100, 76}, {Line, 200, 12}, {Line, 200, 150}, {Line, 0, 150}, {Line, 0, 140}});
}

TEST(ChartPaths, NonFinitePointsSplitRuns)
{
    const std::vector<QPointF> points = {{1, 0}, {2, 50}, {3, kNan}, {4, 100}, {5, 0}};
    // Day 3 is the gap, so day 4 opens a new run with a move to x 300.
    expectElements(linePath(points, kX, kY), {{Move, 0, 140}, {Line, 100, 76}, {Move, 300, 12}, {Line, 400, 140}});
    // Each run its own closed area; no polygon bridges the gap.
    const QPainterPath area = areaPath(points, kX, kY, 150);
    // Day 3 lies at x 200, and y 145 is between the line's lowest point, 140, and the baseline,
    // 150. A polygon reaching across the gap would contain this point; the two below lie inside
    // the runs on either side.
    EXPECT_FALSE(area.contains(QPointF(200, 145)));
    EXPECT_TRUE(area.contains(QPointF(50, 145)));
    EXPECT_TRUE(area.contains(QPointF(350, 145)));
    // All points gaps: nothing.
    const std::vector<QPointF> gaps = {{kNan, 1}, {2, kNan}};
    // A point counts as a gap when either coordinate is not finite: here once x, once y.
    EXPECT_TRUE(linePath(gaps, kX, kY).isEmpty());
}

namespace {

using fenlark::charts::AnnotationPosition;
using fenlark::charts::annotationRect;
using fenlark::charts::Interpolation;
using fenlark::charts::pointSymbolRect;

// Data is pixels: the curve tests reason about the shapes directly.
const LinearScale kSame{0, 1, 0, 1};

struct Segment
{
    QPointF start, c1, c2, end;
};

// The cubic segments of a path; straight ones get their ends as control points.
std::vector<Segment> segments(const QPainterPath &path)
{
    std::vector<Segment> out;
    QPointF at;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            at = e;
        } else if (e.type == QPainterPath::LineToElement) {
            out.push_back({at, at, e, e});
            at = e;
        } else if (e.type == QPainterPath::CurveToElement) {
            // Qt stores a cubic as three elements in a row: the CurveTo element holds the first
            // control point, and the two data elements after it hold the second control point and
            // the end. The index therefore skips two more below.
            const QPointF c2 = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            out.push_back({at, e, c2, end});
            at = end;
            i += 2;
        }
    }
    return out;
}

// Shared by both curve tests, which expect one segment fewer than there are points, so rows added
// here need finite values throughout. Equal x values and steps as uneven as 0.1 after 1 are where
// a slope computed by division goes wrong.
const std::vector<std::vector<QPointF>> kCurveInputs = {
    {{0, 0}, {1, 10}, {2, 0}, {3, 10}, {4, 0}},              // zig-zag
    {{0, 0}, {1, 0}, {2, 100}, {3, 100}, {4, 100}},          // a step between plateaus
    {{0, 5}, {1, 6}, {2, 100}, {3, 101}, {10, 102}},         // a jump, then uneven spacing
    {{0, 50}, {1, 49}, {2, -80}, {3, 200}, {3.1, 201}},      // a spike
    {{0, 10}, {0, 60}, {1, 30}, {2, 30}},                    // equal x: a vertical step
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}},                        // evenly rising
};

TEST(ChartPaths, MonotoneCurveNeverLeavesTheSpanOfItsTwoPoints)
{
    for (std::size_t k = 0; k < kCurveInputs.size(); ++k) {
        const std::vector<QPointF> &points = kCurveInputs[k];
        const std::vector<Segment> parts = segments(linePath(points, kSame, kSame, Interpolation::Monotone));
        // Fatal because the loop reads points[i + 1] for each segment.
        ASSERT_EQ(parts.size(), points.size() - 1) << "input " << k;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Segment &s = parts[i];
            EXPECT_EQ(s.start, points[i]) << "input " << k << " segment " << i;
            EXPECT_EQ(s.end, points[i + 1]) << "input " << k << " segment " << i;
            // A Bézier lies in the hull of its points: control points inside the span suffice.
            const double lo = std::min(s.start.y(), s.end.y());
            const double hi = std::max(s.start.y(), s.end.y());
            for (const QPointF &c : {s.c1, s.c2}) {
                // Between two equal values lo and hi coincide, as on the plateau from 100 to 100,
                // so the curve has to be flat there within the tolerance.
                EXPECT_GE(c.y(), lo - 1e-9) << "input " << k << " segment " << i;
                EXPECT_LE(c.y(), hi + 1e-9) << "input " << k << " segment " << i;
                EXPECT_GE(c.x(), std::min(s.start.x(), s.end.x()) - 1e-9) << "input " << k << " segment " << i;
                EXPECT_LE(c.x(), std::max(s.start.x(), s.end.x()) + 1e-9) << "input " << k << " segment " << i;
            }
        }
    }
}

TEST(ChartPaths, MonotoneCurveOfRisingDataRisesEverywhere)
{
    const std::vector<QPointF> points = {{0, 0}, {1, 1}, {2, 40}, {3, 41}, {4, 90}};
    // Flattening the curves gives many vertices between the data points, so a dip inside a segment
    // would show as well.
    const QPolygonF flat = linePath(points, kSame, kSame, Interpolation::Monotone).toFillPolygon();
    // The fill polygon closes back to the start; the last vertex is that closing one.
    for (qsizetype i = 1; i + 1 < flat.size(); ++i)
        EXPECT_GE(flat[i].y(), flat[i - 1].y() - 1e-9) << i;
}

TEST(ChartPaths, CatmullRomPassesThroughEveryPoint)
{
    for (std::size_t k = 0; k < kCurveInputs.size(); ++k) {
        const std::vector<QPointF> &points = kCurveInputs[k];
        const std::vector<Segment> parts = segments(linePath(points, kSame, kSame, Interpolation::CatmullRom));
        ASSERT_EQ(parts.size(), points.size() - 1) << "input " << k;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].start, points[i]) << "input " << k << " segment " << i;
            EXPECT_EQ(parts[i].end, points[i + 1]) << "input " << k << " segment " << i;
            // Catmull-Rom may overshoot the span of its points, so only finite control points are
            // asked for; a division by a zero distance would fail here.
            for (const QPointF &c : {parts[i].c1, parts[i].c2})
                EXPECT_TRUE(std::isfinite(c.x()) && std::isfinite(c.y())) << "input " << k << " segment " << i;
        }
        // Smooth where it passes: the tangents meeting at an inner point are parallel.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            const QPointF in = parts[i].end - parts[i].c2;
            const QPointF out = parts[i + 1].c1 - parts[i + 1].start;
            // The cross product is zero when two directions are parallel, whatever their lengths:
            // for (1, 2) and (2, 4) it is 1 * 4 - 2 * 2 = 0.
            EXPECT_NEAR(in.x() * out.y() - in.y() * out.x(), 0, 1e-6) << "input " << k << " point " << i + 1;
        }
    }
}

TEST(ChartPaths, CurvesOfFewPointsAndGaps)
{
    for (Interpolation curve : {Interpolation::Monotone, Interpolation::CatmullRom}) {
        EXPECT_TRUE(linePath({}, kSame, kSame, curve).isEmpty());
        const std::vector<QPointF> one = {{3, 4}};
        expectElements(linePath(one, kSame, kSame, curve), {{Move, 3, 4}});
        // Two points: a straight segment.
        const std::vector<QPointF> two = {{0, 0}, {5, 5}};
        // Expects a plain line element, not a cubic that happens to be straight.
        expectElements(linePath(two, kSame, kSame, curve), {{Move, 0, 0}, {Line, 5, 5}});
        const std::vector<QPointF> same = {{2, 7}, {2, 7}, {2, 7}};
        // Repeated points may give any number of segments, but their control points have to stay
        // on the spot; a NaN from a zero distance would fail the comparison.
        for (const Segment &s : segments(linePath(same, kSame, kSame, curve)))
            EXPECT_EQ(s.c1, QPointF(2, 7));
        // A gap splits the curve as it splits a straight line.
        const std::vector<QPointF> gapped = {{0, 0}, {1, 5}, {2, 1}, {3, kNan}, {4, 2}, {5, 3}};
        const QPainterPath path = linePath(gapped, kSame, kSame, curve);
        int moves = 0;
        for (int i = 0; i < path.elementCount(); ++i)
            moves += path.elementAt(i).type == Move;
        // One move for the points at x 0 to 2 and one for those at 4 and 5.
        EXPECT_EQ(moves, 2);
        // The area follows the same curve down to its baseline.
        const QPainterPath area = areaPath(gapped, kSame, kSame, 10, curve);
        // The baseline is at y 10, past all the data, so y 9 at x 1 lies between the curve's 5 and
        // the baseline, while x 3 is in the gap.
        EXPECT_FALSE(area.contains(QPointF(3, 9)));
        EXPECT_TRUE(area.contains(QPointF(1, 9)));
    }
}

TEST(ChartPaths, PointSymbolsAreSizedByArea)
{
    const QRectF r = pointSymbolRect({10, 20}, 50);
    // The second argument is an area, so the diameter is 2 * sqrt(50 / pi), about 7.98.
    EXPECT_NEAR(r.width(), 7.9788, 1e-3); // a circle of 50 square points
    EXPECT_EQ(r.center(), QPointF(10, 20));
    EXPECT_TRUE(pointSymbolRect({10, 20}, 0).isEmpty());
    EXPECT_TRUE(pointSymbolRect({kNan, 20}, 50).isEmpty());
}

TEST(ChartPaths, AnnotationsStayInsideTheChart)
{
    const QRectF bounds(0, 0, 300, 200);
    const QSizeF card(100, 40);
    // Boxes are centred on the anchor's x: 150 - 100 / 2 = 100. Top ignores the anchor's y and
    // sits at the chart's top edge. Above leaves the spacing under the box, 100 - 4 - 40 = 56, and
    // Below leaves it over the box, 10 + 4 = 14.
    const struct
    {
        const char *row;
        QPointF anchor;
        QSizeF size;
        AnnotationPosition position;
        double spacing;
        QPointF topLeft;
    } rows[] = {
        {"top, centred on the rule", {150, 200}, card, AnnotationPosition::Top, 0, {100, 0}},
        {"top, near the left edge", {10, 200}, card, AnnotationPosition::Top, 0, {0, 0}},
        {"top, near the right edge", {290, 200}, card, AnnotationPosition::Top, 0, {200, 0}},
        {"above a point", {150, 100}, card, AnnotationPosition::Above, 4, {100, 56}},
        {"above a point near the top: pushed down", {150, 20}, card, AnnotationPosition::Above, 4, {100, 0}},
        {"below a band's top", {150, 10}, card, AnnotationPosition::Below, 4, {100, 14}},
        {"below, near the bottom: pushed up", {150, 180}, card, AnnotationPosition::Below, 4, {100, 160}},
        {"larger than the chart keeps its corner inside", {150, 100}, {400, 40}, AnnotationPosition::Top, 0, {0, 0}},
    };
    for (const auto &r : rows) {
        // A box that would stick out is moved, never shrunk: 180 + 4 = 184 becomes 200 - 40 = 160.
        // When it is wider than the chart, the left edge wins and the right side runs over.
        const QRectF box = annotationRect(r.anchor, r.size, bounds, r.position, r.spacing);
        EXPECT_EQ(box.topLeft(), r.topLeft) << r.row;
        EXPECT_EQ(box.size(), r.size) << r.row;
    }
}

} // namespace

TEST(ChartPaths, SparklineKeepsItsMarginWithTheLargestValueOnTop)
{
    // 104 x 44 at (10, 20): x from 12 to 112, y from 22 (largest) to 62 (smallest).
    const QRectF rect(10, 20, 104, 44);
    struct Case
    {
        std::vector<double> values;
        std::vector<Element> expected;
    };
    // Values are spread by index: three of them lie 100 / 2 = 50 points apart, and 5 of 0 to 10
    // lands halfway, at 62 - 20 = 42. With fewer than two finite values nothing is drawn. Unlike
    // the line path, a gap does not split the sparkline: 0 and 10 are joined by one line across
    // the missing middle.
    const std::vector<Case> cases = {
        {{}, {}},
        {{5}, {}},
        {{0, 10, 5}, {{Move, 12, 62}, {Line, 62, 22}, {Line, 112, 42}}},
        {{-3, -1}, {{Move, 12, 62}, {Line, 112, 22}}},
        // Equal values: a flat line through the vertical middle.
        {{7, 7, 7}, {{Move, 12, 42}, {Line, 62, 42}, {Line, 112, 42}}},
        // A value that is not finite is left out; the others keep their places.
        {{0, kNan, 10}, {{Move, 12, 62}, {Line, 112, 22}}},
        {{kNan, kNan}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.values.size());
        expectElements(sparklinePath(c.values, rect), c.expected);
    }
}
