#include "platform/charts/ChartPaths.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using fenlark::charts::areaPath;
using fenlark::charts::LinearScale;
using fenlark::charts::linePath;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Day 1 ... 5 across 0 ... 400 points; 0 ... 100 onto 140 ... 12.
const LinearScale kX{1, 5, 0, 400};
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
    expectElements(linePath(one, kX, kY), {{Move, 0, 88.8}});
}

TEST(ChartPaths, EqualValuesGiveAFlatLine)
{
    const std::vector<QPointF> flat = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    const QPainterPath path = linePath(flat, kX, kY);
    EXPECT_EQ(path.boundingRect().height(), 0);
    EXPECT_EQ(path.boundingRect().top(), 140);
    EXPECT_EQ(path.boundingRect().width(), 300);
}

TEST(ChartPaths, AreaClosesDownToTheBaselineUnderTheEnds)
{
    const std::vector<QPointF> points = {{1, 0}, {2, 50}, {3, 100}};
    expectElements(areaPath(points, kX, kY, 150),
                   {{Move, 0, 140}, {Line, 100, 76}, {Line, 200, 12}, {Line, 200, 150}, {Line, 0, 150}, {Line, 0, 140}});
}

TEST(ChartPaths, NonFinitePointsSplitRuns)
{
    const std::vector<QPointF> points = {{1, 0}, {2, 50}, {3, kNan}, {4, 100}, {5, 0}};
    expectElements(linePath(points, kX, kY), {{Move, 0, 140}, {Line, 100, 76}, {Move, 300, 12}, {Line, 400, 140}});
    // Each run its own closed area; no polygon bridges the gap.
    const QPainterPath area = areaPath(points, kX, kY, 150);
    EXPECT_FALSE(area.contains(QPointF(200, 145)));
    EXPECT_TRUE(area.contains(QPointF(50, 145)));
    EXPECT_TRUE(area.contains(QPointF(350, 145)));
    // All points gaps: nothing.
    const std::vector<QPointF> gaps = {{kNan, 1}, {2, kNan}};
    EXPECT_TRUE(linePath(gaps, kX, kY).isEmpty());
}
