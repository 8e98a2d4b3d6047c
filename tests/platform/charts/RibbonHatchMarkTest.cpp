#include "platform/charts/ChartCanvas.h"
#include "platform/charts/HatchMark.h"
#include "platform/charts/RibbonMark.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQmlListProperty>

#include <cmath>
#include <limits>
#include <memory>

using namespace fenlark::charts;

namespace {

// Data values are pixels, y growing downward, over a 200 x 100 item.
ChartFrame pixelFrame()
{
    return {QRectF(0, 0, 200, 100), {0, 200, 0, 200}, {0, 100, 0, 100}};
}

std::unique_ptr<RibbonMark> ribbon(double startX, double endX, double leftY, double rightY, double thickness)
{
    auto mark = std::make_unique<RibbonMark>();
    mark->setStartX(startX);
    mark->setEndX(endX);
    mark->setLeftY(leftY);
    mark->setRightY(rightY);
    mark->setThickness(thickness);
    return mark;
}

} // namespace

TEST(RibbonMark, TwoCubicEdgesWithControlPointsHalfwayAcrossAtTheirEndsHeight)
{
    const auto mark = ribbon(10, 110, 20, 60, 15);
    const QPainterPath path = mark->ribbonPath(pixelFrame());
    // move, cubic (3 elements), line, cubic (3 elements), close (a line back to the start).
    ASSERT_GE(path.elementCount(), 8);
    const auto at = [&](int i) { return QPointF(path.elementAt(i)); };
    EXPECT_EQ(at(0), QPointF(10, 20));
    EXPECT_EQ(at(1), QPointF(60, 20));
    EXPECT_EQ(at(2), QPointF(60, 60));
    EXPECT_EQ(at(3), QPointF(110, 60));
    EXPECT_EQ(at(4), QPointF(110, 75));
    EXPECT_EQ(at(5), QPointF(60, 75));
    EXPECT_EQ(at(6), QPointF(60, 35));
    EXPECT_EQ(at(7), QPointF(10, 35));

    // Inside the band halfway across (the edges cross x 60 halfway between their ends), not
    // above or below it.
    EXPECT_TRUE(path.contains(QPointF(60, 47.5)));
    EXPECT_FALSE(path.contains(QPointF(60, 38)));
    EXPECT_FALSE(path.contains(QPointF(60, 57)));
}

TEST(RibbonMark, MapsThroughTheCanvasScalesAndDrawsNothingItCannot)
{
    // A canvas whose y domain runs from its height at the bottom to 0 at the top: data y is
    // pixel y growing downward, as a flow layout gives it.
    ChartCanvas canvas;
    canvas.setSize(QSizeF(200, 100));
    canvas.setXMax(200);
    canvas.setYMin(100);
    canvas.setYMax(0);
    const auto mark = ribbon(0, 200, 10, 40, 20);
    const QRectF bounds = mark->ribbonPath(canvas.frame()).boundingRect();
    EXPECT_DOUBLE_EQ(bounds.top(), 10);
    EXPECT_DOUBLE_EQ(bounds.bottom(), 60);
    EXPECT_DOUBLE_EQ(bounds.left(), 0);
    EXPECT_DOUBLE_EQ(bounds.right(), 200);

    // A negative thickness collapses to a line; a value that is not finite draws nothing.
    const QRectF flat = ribbon(0, 100, 10, 10, -5)->ribbonPath(pixelFrame()).boundingRect();
    EXPECT_DOUBLE_EQ(flat.height(), 0);
    EXPECT_TRUE(ribbon(0, 100, std::numeric_limits<double>::quiet_NaN(), 10, 5)->ribbonPath(pixelFrame()).isEmpty());
    EXPECT_TRUE(ribbon(0, std::numeric_limits<double>::infinity(), 0, 10, 5)->ribbonPath(pixelFrame()).isEmpty());
}

TEST(HatchMark, StripesRiseAtFortyFiveDegreesAcrossTheAreaAndItsDiagonalReach)
{
    const QRectF area(30, 5, 10, 20);
    const QList<QLineF> lines = HatchMark::stripes(area, 5.6568);
    // From x = -h while x < w + h: ceil(50 / 5.6568) stripes.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.front().p1(), QPointF(10, 25));
    EXPECT_EQ(lines.front().p2(), QPointF(30, 5));
    for (const QLineF &line : lines) {
        EXPECT_DOUBLE_EQ(line.dx(), 20);
        EXPECT_DOUBLE_EQ(line.dy(), -20);
    }
    EXPECT_NEAR(lines[1].p1().x() - lines[0].p1().x(), 5.6568, 1e-9);
    EXPECT_LT(lines.back().p1().x() - area.left(), area.width() + area.height());

    const struct
    {
        QRectF area;
        double spacing;
    } none[] = {{QRectF(0, 0, 0, 10), 5.6568},
                {QRectF(0, 0, 10, 0), 5.6568},
                {QRectF(0, 0, 10, 10), 0},
                {QRectF(0, 0, 10, 10), -1},
                {QRectF(0, 0, 10, 10), std::numeric_limits<double>::quiet_NaN()}};
    for (const auto &c : none)
        EXPECT_TRUE(HatchMark::stripes(c.area, c.spacing).isEmpty());
    // A tiny spacing over a wide area stops at the cap rather than running away.
    EXPECT_LE(HatchMark::stripes(QRectF(0, 0, 1e9, 10), 1e-6).size(), 4096);
}

TEST(HatchMark, ClippedToTheRoundedBarAndPaintedOnlyInsideIt)
{
    HatchMark mark;
    mark.setRect(QRectF(20, 10, 10, 40));
    mark.setCornerRadius(40); // held to half the narrow side
    mark.setColor(Qt::red);
    const QPainterPath clip = mark.clipShape(pixelFrame());
    EXPECT_EQ(clip.boundingRect(), QRectF(20, 10, 10, 40));
    EXPECT_FALSE(clip.contains(QPointF(20.5, 10.5))); // the corner is rounded off
    EXPECT_TRUE(clip.contains(QPointF(25, 30)));

    ChartCanvas canvas;
    canvas.setSize(QSizeF(200, 100));
    canvas.setXMax(200);
    canvas.setYMin(100);
    canvas.setYMax(0);
    mark.setParent(&canvas);
    QQmlListProperty<ChartMark> list = canvas.marks();
    list.append(&list, &mark);
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        canvas.paint(&painter);
    }
    int inked = 0;
    int bare = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool inside = x >= 20 && x < 30 && y >= 10 && y < 50;
            const int alpha = qAlpha(image.pixel(x, y));
            if (!inside)
                EXPECT_EQ(alpha, 0) << x << "," << y;
            else if (alpha > 200)
                ++inked;
            else if (alpha < 40)
                ++bare;
        }
    }
    // Stripes 2 wide every 5.66 along x: some of the bar inked, some left clear.
    EXPECT_GT(inked, 60);
    EXPECT_GT(bare, 60);
    list.clear(&list);
    mark.setParent(nullptr);
}
