/*
 * Checks the rules that decide from a screen's place whether it shows a bar, which button the bar
 * gets and what going back does.
 */
#include "ui/kit/DetailNavRules.h"

#include <gtest/gtest.h>

using fenlark::ui::kit::DetailNavRules;

namespace {

struct NavCase
{
    const char *name;
    int depth;
    bool pushed;
    bool headerProvided;
    bool canClose;
    bool bar;
    bool back; // else the close button
    DetailNavRules::BackAction action;
};

TEST(DetailNavRulesTest, TheScreensPlaceChoosesBarButtonAndBackAction)
{
    // The bar is left out only for an unpushed panel root whose header is provided. A pushed
    // screen is dismissed even if the panel can close. Otherwise back closes the panel when it
    // can, and dismisses when it cannot.
    const NavCase cases[] = {
        {"panel root under a panel header", 1, false, true, true, false, false, DetailNavRules::ClosePanel},
        {"panel root without header", 1, false, false, true, true, false, DetailNavRules::ClosePanel},
        {"pushed inside a panel", 1, true, true, true, true, true, DetailNavRules::Dismiss},
        {"depth two, not pushed", 2, false, false, true, true, true, DetailNavRules::ClosePanel},
        {"outside any panel", 0, false, false, false, true, true, DetailNavRules::Dismiss},
        {"panel root without close action", 1, false, false, false, true, true, DetailNavRules::Dismiss},
    };
    for (const NavCase &c : cases) {
        EXPECT_EQ(DetailNavRules::showsBar(c.depth, c.headerProvided, c.pushed), c.bar) << c.name;
        EXPECT_EQ(DetailNavRules::showsBackButton(c.depth, c.pushed, c.canClose), c.back) << c.name;
        // The action belongs to the back button, so rows with a close button skip this check.
        if (c.back) {
            EXPECT_EQ(DetailNavRules::backAction(c.pushed, c.canClose), c.action) << c.name;
        }
    }
    EXPECT_TRUE(DetailNavRules::usesCanvasBackground(0));
    EXPECT_FALSE(DetailNavRules::usesCanvasBackground(1));
}

} // namespace
