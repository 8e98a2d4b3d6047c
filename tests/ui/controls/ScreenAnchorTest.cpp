/*
 * Checks how ScreenAnchor turns an item in a window into a rectangle in screen coordinates. The
 * fixture puts a window and an item at known offsets; the tests give the anchor a view and compare
 * screenRect(), which adds up window position, item position and the sub-rectangle. With no view,
 * a view outside a window or a destroyed view, the rectangle is null.
 */
#include "ui/controls/ScreenAnchor.h"
#include "ui/controls/ScreenAnchorReader.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

using fenlark::ui::ScreenAnchor;
using fenlark::ui::ScreenAnchorReader;

namespace {

class ScreenAnchorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setGeometry(100, 50, 400, 300);
        // The content item becomes the QObject parent and deletes the trigger; the anchor,
        // declared last, is destroyed before the window and its items.
        trigger = new QQuickItem(window.contentItem());
        trigger->setPosition(QPointF(10, 20));
        trigger->setSize(QSizeF(200, 100));
    }

    QQuickWindow window;
    QQuickItem *trigger = nullptr;
    ScreenAnchor anchor;
};

TEST_F(ScreenAnchorTest, AnAnchorWithoutAnItemInAWindowHasNoRectangle)
{
    EXPECT_TRUE(anchor.screenRect().isNull());
    QQuickItem loose;
    loose.setSize(QSizeF(50, 50));
    anchor.setView(&loose);
    EXPECT_TRUE(anchor.screenRect().isNull());
}

TEST_F(ScreenAnchorTest, CoversTheItemOnScreen)
{
    anchor.setView(trigger);
    // The window's 100, 50 plus the item's 10, 20 gives 110, 70.
    EXPECT_EQ(anchor.screenRect(), QRectF(110, 70, 200, 100));
}

TEST_F(ScreenAnchorTest, ASpotIsMeasuredFromTheItemsTopLeftCorner)
{
    anchor.setView(trigger);
    anchor.setSubRect(QRectF(10, 20, 50, 26));
    EXPECT_EQ(anchor.screenRect(), QRectF(120, 90, 50, 26));
}

TEST_F(ScreenAnchorTest, FollowsAMovedWindow)
{
    anchor.setView(trigger);
    window.setPosition(1500, 40);
    EXPECT_EQ(anchor.screenRect(), QRectF(1510, 60, 200, 100));
}

TEST_F(ScreenAnchorTest, AReleasedItemLeavesTheAnchorEmpty)
{
    auto item = std::make_unique<QQuickItem>(window.contentItem());
    item->setSize(QSizeF(20, 20));
    anchor.setView(item.get());
    item.reset();
    // Nothing resets the view here, so the anchor itself has to drop an item that is destroyed.
    EXPECT_EQ(anchor.view(), nullptr);
    EXPECT_TRUE(anchor.screenRect().isNull());
}

TEST_F(ScreenAnchorTest, TheReaderMakesItselfTheAnchorsView)
{
    // The reader is a child at the trigger's origin with the trigger's size, so both cover the
    // same rectangle.
    auto *reader = new ScreenAnchorReader(trigger);
    reader->setSize(trigger->size());
    reader->setAnchor(&anchor);
    EXPECT_EQ(anchor.view(), reader);
    EXPECT_EQ(anchor.screenRect(), QRectF(110, 70, 200, 100));
}

} // namespace
