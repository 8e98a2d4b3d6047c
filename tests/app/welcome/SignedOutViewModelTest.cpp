/*
 * Checks what the welcome screen shows for given inputs: window state, requested sheet, reduced
 * motion, client readiness and text size. Each setter's effect is read back at once.
 */
#include "app/welcome/SignedOutViewModel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fenlark::app;

TEST(SignedOutViewModel, TheCarouselRunsOnlyInAnActiveWindowWithNoFlowRequested)
{
    struct Case
    {
        const char *name;
        bool sceneActive;
        AuthSheetMode mode;
        bool reduceMotion;
        bool active, animating;
    };
    // Reduced motion stops the animation but leaves the carousel active; a background window or a
    // requested sheet turns both off.
    const std::vector<Case> cases = {
        {"active, nothing requested", true, AuthSheetMode::None, false, true, true},
        {"reduce motion", true, AuthSheetMode::None, true, true, false},
        {"window in the background", false, AuthSheetMode::None, false, false, false},
        {"sign-in running", true, AuthSheetMode::SignIn, false, false, false},
        {"sign-up running", true, AuthSheetMode::SignUp, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SignedOutViewModel model;
        model.setSceneActive(c.sceneActive);
        model.setPresentedAuthMode(c.mode);
        model.setReduceMotion(c.reduceMotion);
        EXPECT_EQ(model.carouselActive(), c.active);
        EXPECT_EQ(model.carouselAnimating(), c.animating);
    }
}

TEST(SignedOutViewModel, ButtonsWaitForTheClientAndTheHeaderWidensAtAccessibilitySizes)
{
    SignedOutViewModel model;
    // A fresh model hides the buttons until it is told that the client has loaded.
    EXPECT_FALSE(model.showsActions());
    model.setClerkLoaded(true);
    EXPECT_TRUE(model.showsActions());
    // The width for ordinary text, in force before any text size is set.
    EXPECT_EQ(model.headerMaxWidth(), 480);
    model.setAccessibilityTextSize(true);
    EXPECT_EQ(model.headerMaxWidth(), 560);
}
