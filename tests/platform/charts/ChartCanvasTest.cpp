#include "platform/charts/AreaMark.h"
#include "platform/charts/BarMark.h"
#include "platform/charts/ChartCanvas.h"
#include "platform/charts/LineMark.h"
#include "platform/charts/RuleMark.h"
#include "platform/charts/SparklineMark.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQmlListProperty>

using namespace fenlark::charts;

namespace {

// A 100 x 50 canvas over x 0 ... 10 and y 0 ... 10 with no insets.
struct Canvas
{
    ChartCanvas canvas;

    Canvas()
    {
        canvas.setSize(QSizeF(100, 50));
        canvas.setXMax(10);
        canvas.setYMax(10);
    }

    void add(ChartMark *mark)
    {
        mark->setParent(&canvas);
        QQmlListProperty<ChartMark> list = canvas.marks();
        list.append(&list, mark);
    }

    QImage render()
    {
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        canvas.paint(&painter);
        return image;
    }
};

} // namespace

TEST(ChartCanvas, ScalesFollowDomainAndInsets)
{
    Canvas c;
    c.canvas.setInsetTop(12);
    c.canvas.setInsetBottom(10);
    c.canvas.setInsetLeft(4);
    c.canvas.setInsetRight(14);
    EXPECT_EQ(c.canvas.pixelFor(QPointF(0, 0)), QPointF(4, 40));
    EXPECT_EQ(c.canvas.pixelFor(QPointF(10, 10)), QPointF(86, 12));
}

TEST(ChartCanvas, HoverLookupInPixels)
{
    Canvas c; // x 0 ... 10 across 100 points
    const QList<QPointF> points = {{1, 0}, {4, 0}, {4, 1}, {9, 0}};
    EXPECT_EQ(c.canvas.nearestPointIndex(22, points), 0);
    EXPECT_EQ(c.canvas.nearestPointIndex(41, points), 1); // the first of equal x values
    EXPECT_EQ(c.canvas.nearestPointIndex(500, points), 3);
    EXPECT_EQ(c.canvas.nearestPointIndex(50, {}), -1);
    EXPECT_EQ(c.canvas.sampleIndexAt(36, 11), 4);
    EXPECT_EQ(c.canvas.sampleIndexAt(-30, 11), 0);
    EXPECT_EQ(c.canvas.sampleIndexAt(50, 0), -1);

    // Bands share the plot between the insets: 80 points for four bands.
    c.canvas.setInsetLeft(12);
    c.canvas.setInsetRight(8);
    EXPECT_EQ(c.canvas.bandIndexAt(12, 4), 0);
    EXPECT_EQ(c.canvas.bandIndexAt(12 + 20, 4), 1);
    EXPECT_EQ(c.canvas.bandIndexAt(92, 4), 3);
    EXPECT_EQ(c.canvas.bandIndexAt(93, 4), -1);
    EXPECT_EQ(c.canvas.bandIndexAt(11, 4), -1);
}

TEST(ChartCanvas, MarksDrawInOrderInsideTheirBand)
{
    Canvas c;
    auto *area = new AreaMark;
    area->setPoints({{0, 5}, {10, 5}});
    area->setTopColor(Qt::blue);
    area->setBottomColor(Qt::blue);
    c.add(area);
    // A red line over the same height, limited to the band 0 ... 40.
    auto *line = new LineMark;
    line->setPoints({{0, 5}, {10, 5}});
    line->setColor(Qt::red);
    line->setLineWidth(4);
    line->setClipped(true);
    line->setClipX(0);
    line->setClipWidth(40);
    c.add(line);

    const QImage image = c.render();
    EXPECT_EQ(image.pixelColor(20, 25), QColor(Qt::red));  // line over area, inside the band
    EXPECT_EQ(image.pixelColor(70, 25), QColor(Qt::blue)); // outside the band: area only
    EXPECT_EQ(image.pixelColor(70, 40), QColor(Qt::blue)); // the area reaches the bottom edge
    EXPECT_EQ(image.pixelColor(70, 10).alpha(), 0);       // nothing above the line

    // A band of no width hides the mark; an invisible mark draws nothing.
    line->setClipWidth(0);
    EXPECT_EQ(c.render().pixelColor(20, 25), QColor(Qt::blue));
    area->setVisible(false);
    EXPECT_EQ(c.render().pixelColor(70, 40).alpha(), 0);
}

TEST(ChartCanvas, AreaGradientRunsOverTheWholeHeight)
{
    Canvas c;
    auto *area = new AreaMark;
    area->setPoints({{0, 10}, {10, 10}});
    area->setTopColor(QColor(0, 0, 255, 255));
    area->setBottomColor(QColor(0, 0, 255, 0));
    c.add(area);
    const QImage image = c.render();
    EXPECT_GT(image.pixelColor(50, 2).alpha(), 240);
    EXPECT_NEAR(image.pixelColor(50, 25).alpha(), 128, 8);
    EXPECT_LT(image.pixelColor(50, 48).alpha(), 16);
}

TEST(ChartCanvas, RulesAndDashes)
{
    Canvas c;
    auto *rule = new RuleMark;
    rule->setOrientation(Qt::Vertical);
    rule->setValue(5);
    rule->setColor(Qt::green);
    rule->setLineWidth(2);
    rule->setStartInset(10);
    rule->setEndInset(4);
    c.add(rule);
    QImage image = c.render();
    EXPECT_EQ(image.pixelColor(50, 9).alpha(), 0);
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(50, 47).alpha(), 0);

    // Dashes are given in points; the pen counts them in line widths.
    rule->setLineWidth(1.5);
    rule->setDashes({5, 5});
    EXPECT_EQ(rule->pen().dashPattern(), (QList<qreal>{5 / 1.5, 5 / 1.5}));
    // An odd pattern is no pattern: solid.
    rule->setDashes({5, 5, 2});
    EXPECT_EQ(rule->pen().style(), Qt::SolidLine);
}

TEST(ChartCanvas, DestroyedMarkIsSkipped)
{
    Canvas c;
    auto *line = new LineMark;
    line->setPoints({{0, 5}, {10, 5}});
    line->setColor(Qt::red);
    c.add(line);
    delete line;
    EXPECT_EQ(c.render().pixelColor(50, 25).alpha(), 0);
}

TEST(ChartCanvas, BarsStandOnTheirBaselineCentredOnTheirX)
{
    Canvas c; // x 0 ... 10 across 100 points, y 0 ... 10 across 50 points upwards
    auto *bars = new BarMark;
    bars->setPoints({{2, 6}, {5, -2}, {qQNaN(), 3}});
    bars->setBarWidth(10);
    bars->setColor(Qt::green);
    c.add(bars);
    const ChartFrame frame = c.canvas.frame();
    EXPECT_EQ(bars->barRect({2, 6}, frame), QRectF(15, 20, 10, 30));
    EXPECT_EQ(bars->barRect({5, -2}, frame), QRectF(45, 50, 10, 10)) << "below the baseline it hangs down";
    EXPECT_TRUE(bars->barRect({qQNaN(), 3}, frame).isEmpty());
    const QImage image = c.render();
    EXPECT_EQ(image.pixelColor(20, 40), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(35, 40).alpha(), 0);
}

TEST(ChartCanvas, OneMarkStacksAndGroupsBarsOfSeveralSeries)
{
    Canvas c; // x 0 ... 10 across 100 points, y 0 ... 10 across 50 points upwards
    auto *bars = new BarMark;
    // Two series stacked at x 2 (0 to 3, then 3 to 7), and two side by side at x 6.
    bars->setPoints({{2, 3}, {2, 7}, {6, 4}, {6, 5}});
    bars->setBaselines({0, 3, 0, 0});
    bars->setOffsets({0, 0, -0.5, 0.5});
    bars->setColors({Qt::blue, Qt::red, Qt::blue, Qt::red});
    bars->setBarWidth(10);
    c.add(bars);
    const ChartFrame frame = c.canvas.frame();
    EXPECT_EQ(bars->barRectAt(0, frame), QRectF(15, 35, 10, 15));
    EXPECT_EQ(bars->barRectAt(1, frame), QRectF(15, 15, 10, 20)) << "it starts where the one below ends";
    EXPECT_EQ(bars->barRectAt(2, frame), QRectF(50, 30, 10, 20));
    EXPECT_EQ(bars->barRectAt(3, frame), QRectF(60, 25, 10, 25));
    EXPECT_TRUE(bars->barRectAt(4, frame).isEmpty());
    const QImage image = c.render();
    EXPECT_EQ(image.pixelColor(20, 45), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(55, 45), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(65, 45), QColor(Qt::red));

    // Lists shorter than the points leave the rest to the single values.
    bars->setBaselines({});
    bars->setOffsets({});
    EXPECT_EQ(bars->barRectAt(1, frame), QRectF(15, 15, 10, 35));
}

TEST(ChartCanvas, PairedBarsSitSideBySideWithRoundedValueEnds)
{
    Canvas c; // x 0 ... 10 across 100 points, y 0 ... 10 across 50 points upwards
    auto *budget = new BarMark;
    budget->setPoints({{5, 8}});
    budget->setBarWidth(10);
    budget->setBandOffset(-5);
    budget->setCornerRadius(5);
    budget->setColor(Qt::blue);
    c.add(budget);
    auto *actual = new BarMark;
    actual->setPoints({{5, 6}, {2, -4}});
    actual->setBarWidth(10);
    actual->setBandOffset(5);
    actual->setCornerRadius(5);
    actual->setColor(Qt::red);
    c.add(actual);
    const ChartFrame frame = c.canvas.frame();
    EXPECT_EQ(budget->barRect({5, 8}, frame), QRectF(40, 10, 10, 40));
    EXPECT_EQ(actual->barRect({5, 6}, frame), QRectF(50, 20, 10, 30));

    // Rounded at the value end only; below the baseline the value end is the bottom.
    EXPECT_EQ(budget->barShape({5, 8}, frame).boundingRect(), QRectF(40, 10, 10, 40));
    const QPainterPath hanging = actual->barShape({2, -4}, frame);
    EXPECT_EQ(hanging.boundingRect(), QRectF(20, 50, 10, 20));
    EXPECT_TRUE(hanging.contains(QPointF(20.5, 50.5)));
    EXPECT_FALSE(hanging.contains(QPointF(20.5, 69.5)));

    const QImage image = c.render();
    EXPECT_EQ(image.pixelColor(45, 40), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(55, 40), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(40, 10).alpha(), 0) << "the top corner is rounded off";
    EXPECT_EQ(image.pixelColor(40, 49), QColor(Qt::blue)) << "the baseline corner stays square";
    EXPECT_EQ(image.pixelColor(59, 20).alpha(), 0);

    // The radius never exceeds half the width or the bar's height: a short bar stays a bar.
    actual->setPoints({{5, 0.4}});
    const QRectF flat = actual->barRect({5, 0.4}, frame);
    EXPECT_EQ(actual->barShape({5, 0.4}, frame).boundingRect(), flat);
    actual->setCornerRadius(qQNaN());
    EXPECT_EQ(actual->barShape({5, 0.4}, frame).boundingRect(), flat);
}

TEST(ChartCanvas, SparklineSpansTheCanvasOnItsOwnScale)
{
    Canvas c; // 100 x 50; the sparkline ignores the canvas's domain
    auto *line = new SparklineMark;
    line->setValues({3, 3});
    line->setColor(Qt::red);
    line->setLineWidth(2);
    c.add(line);
    QImage image = c.render();
    EXPECT_EQ(image.pixelColor(50, 25), QColor(Qt::red)) << "equal values: through the middle";
    EXPECT_EQ(image.pixelColor(1, 25).alpha(), 0) << "a 2-point margin at the ends";

    // Rising values: the last, largest one 2 points below the top edge.
    line->setValues({-40, 0, 1000});
    image = c.render();
    EXPECT_GT(image.pixelColor(97, 2).alpha(), 0);
    EXPECT_GT(image.pixelColor(3, 47).alpha(), 0);
    EXPECT_EQ(image.pixelColor(3, 2).alpha(), 0);
}
