// The horizontal clip band: a mark kept above or below a y value (a net line green over zero and
// red under it), alone and together with the vertical band.
#include "platform/charts/ChartCanvas.h"
#include "platform/charts/LineMark.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQmlListProperty>

using namespace fenlark::charts;

namespace {

// A 100 x 50 canvas with one 4-point red line straight down its middle, x = 5 of 0 ... 10, and
// one straight across, y = 5 of 0 ... 10, so both bands can be read off single pixels.
struct CrossCanvas
{
    ChartCanvas canvas;
    LineMark *down = new LineMark;
    LineMark *across = new LineMark;

    CrossCanvas()
    {
        canvas.setSize(QSizeF(100, 50));
        canvas.setXMax(10);
        canvas.setYMax(10);
        for (LineMark *line : {down, across}) {
            line->setParent(&canvas);
            line->setColor(Qt::red);
            line->setLineWidth(4);
            QQmlListProperty<ChartMark> list = canvas.marks();
            list.append(&list, line);
        }
        down->setPoints({{5, -20}, {5, 30}});
        across->setPoints({{-20, 5}, {30, 5}});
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

bool drawn(const QImage &image, int x, int y) { return image.pixelColor(x, y).alpha() > 200; }

} // namespace

TEST(ChartMarkClip, TheHorizontalBandKeepsAMarkAboveOrBelowAY)
{
    const struct
    {
        const char *name;
        qreal clipY;
        qreal clipHeight;
        bool top, bottom; // the vertical line near the top (y 2) and near the bottom (y 48)
    } cases[] = {
        {"above y 30", 0, 30, true, false},
        {"below y 30", 30, 20, false, true},
        {"a band past the frame's top reaches the strokes there", -100, 130, true, false},
        {"no height draws nothing", 10, 0, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CrossCanvas canvas;
        canvas.down->setClippedY(true);
        canvas.down->setClipY(c.clipY);
        canvas.down->setClipHeight(c.clipHeight);
        const QImage image = canvas.render();
        EXPECT_EQ(drawn(image, 50, 2), c.top);
        EXPECT_EQ(drawn(image, 50, 48), c.bottom);
        // Sideways the band is unlimited, past both side edges.
        const QRectF rect = *canvas.down->clipRect(canvas.canvas.frame());
        EXPECT_EQ(rect.isEmpty(), c.clipHeight <= 0);
        if (!rect.isEmpty()) {
            EXPECT_TRUE(rect.left() < 0 && rect.right() > 100);
        }
    }
}

TEST(ChartMarkClip, BothBandsKeepToTheirOverlapAndAnUnclippedMarkHasNone)
{
    CrossCanvas canvas;
    EXPECT_FALSE(canvas.across->clipRect(canvas.canvas.frame()));
    canvas.across->setClipped(true);
    canvas.across->setClipX(20);
    canvas.across->setClipWidth(30);
    canvas.across->setClippedY(true);
    canvas.across->setClipY(0);
    canvas.across->setClipHeight(26); // the line runs at y 25, 4 wide: its upper half stays
    EXPECT_EQ(*canvas.across->clipRect(canvas.canvas.frame()), QRectF(20, 0, 30, 26));
    const QImage image = canvas.render();
    EXPECT_TRUE(drawn(image, 30, 24));
    EXPECT_FALSE(drawn(image, 30, 26)); // below the horizontal band
    EXPECT_FALSE(drawn(image, 10, 24)); // left of the vertical band
    EXPECT_FALSE(drawn(image, 60, 24)); // right of it

    // Changing a band redraws the mark.
    int changes = 0;
    QObject::connect(canvas.down, &ChartMark::changed, [&] { ++changes; });
    canvas.down->setClipY(3);
    canvas.down->setClipY(3);
    canvas.down->setClipHeight(4);
    canvas.down->setClippedY(true);
    EXPECT_EQ(changes, 3);
}
