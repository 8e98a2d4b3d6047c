/*
 * Checks two calculations from tables of cases: the window size and minimum that fit a screen, and
 * the position that brings a frame into a free area. Each row carries a name that a failing check
 * prints.
 */
#include "app/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using fenlark::app::WindowFit;

TEST(WindowFit, KeepsTheIntendedSizeWhereItFitsAndTakesWhatFitsElsewhere)
{
    const QSize intended(1280, 820), minimum(960, 640);
    const QMargins titleBar(0, 30, 0, 0), frame(4, 30, 4, 4);
    // Frame margins come off the available area first: 960 by 612 less a 30 title bar leaves 960
    // by 582, which caps the minimum too. Width and height are limited separately, and an empty
    // size limits neither.
    const struct {
        const char *name;
        QSize available;
        QMargins frame;
        WindowFit expected;
    } cases[] = {
        {"a large screen", {1440, 870}, titleBar, {intended, minimum}},
        {"exactly the window and its frame", {1280, 850}, titleBar, {intended, minimum}},
        {"a 960 by 640 screen with a panel", {960, 612}, titleBar, {{960, 582}, {960, 582}}},
        {"a frame on every side", {960, 612}, frame, {{952, 578}, {952, 578}}},
        {"narrow but tall", {1024, 1200}, titleBar, {{1024, 820}, minimum}},
        {"the frame not known yet", {960, 612}, {}, {{960, 612}, {960, 612}}},
        {"no screen size at all", {}, titleBar, {intended, minimum}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowFit::of(intended, minimum, c.available, c.frame), c.expected) << c.name;
}

TEST(WindowFit, MovesAFrameIntoTheFreeAreaAsLittleAsItCan)
{
    const QRect available(0, 28, 960, 612); // a top panel of 28
    // The free area ends at x 960 and y 640. A 900 wide frame at 200 would end at 1100, so it
    // moves to 60. One too large for both axes keeps its top left corner visible.
    const struct {
        const char *name;
        QRect frame;
        QPoint expected;
    } cases[] = {
        {"inside already", {10, 40, 900, 500}, {10, 40}},
        {"under the panel", {10, 0, 900, 500}, {10, 28}},
        {"past the bottom edge", {0, 200, 960, 612}, {0, 28}},
        {"past the right edge", {200, 40, 900, 500}, {60, 40}},
        {"larger than the screen", {-50, -10, 1300, 900}, {0, 28}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowFit::framePositionWithin(c.frame, available), c.expected) << c.name;
}

} // namespace
