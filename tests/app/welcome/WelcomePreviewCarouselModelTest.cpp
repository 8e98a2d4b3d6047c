/*
 * Drives a three-page carousel model without a view: the tests set width, heights and settings,
 * then step, drag or fire fake timers, and read back the offset and the kind of animation. A slide
 * has two halves. A step or a throw sets the target offset, and the new page is selected when
 * slideFinished() is called, which the tests do in place of the view. A page width has to be set
 * before a step has any effect, and the wait for the next automatic turn starts again after the
 * slide has ended.
 */
#include "app/welcome/WelcomePreviewCarouselModel.h"

#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using namespace fenlark::app;
using Model = WelcomePreviewCarouselModel;
using std::chrono::milliseconds;

using fenlark::testing::FakeTimers;

namespace {

class CarouselTest : public ::testing::Test
{
protected:
    // Laid out, active and animating: the state of a shown welcome screen.
    void show(qreal width = 400)
    {
        model.setPageWidth(width);
        model.setActive(true);
        model.setAnimating(true);
    }

    // Comes before the model, which is built from it and is destroyed first.
    FakeTimers timers;
    Model model{timers};
};

} // namespace

// The pages form a ring in the order Budget, Categories, Savings, so one step on from Savings is
// Budget and one step back from Budget is Savings.
TEST(CarouselPages, WrapAroundInBothDirections)
{
    struct Case
    {
        Model::Page page;
        int offset;
        Model::Page expected;
    };
    const std::vector<Case> cases = {
        {Model::Budget, 1, Model::Categories},  {Model::Categories, 1, Model::Savings},
        {Model::Savings, 1, Model::Budget},     {Model::Budget, -1, Model::Savings},
        {Model::Categories, -1, Model::Budget}, {Model::Savings, -1, Model::Categories},
        {Model::Savings, 0, Model::Savings},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Model::pageAfter(c.page, c.offset), c.expected) << c.page << " " << c.offset;
}

// placeOf() undoes pageAfter() for places -1 to 1. With three pages each one has exactly one
// place, so the two neighbours of a selection are never the same page.
TEST(CarouselPages, EachPageHasItsOwnPlaceAroundTheSelection)
{
    for (const Model::Page selection : {Model::Budget, Model::Categories, Model::Savings}) {
        for (int place = -1; place <= 1; ++place)
            EXPECT_EQ(Model::placeOf(Model::pageAfter(selection, place), selection), place) << selection << " " << place;
    }
}

TEST(CarouselPages, DotsAreLabelledByTheirPageTitle)
{
    EXPECT_EQ(Model::dotLabel(Model::Budget), QStringLiteral("Show Monthly plan example"));
    EXPECT_EQ(Model::dotLabel(Model::Categories), QStringLiteral("Show Top categories example"));
    EXPECT_EQ(Model::dotLabel(Model::Savings), QStringLiteral("Show Savings goals example"));
}

TEST_F(CarouselTest, StartsOnTheBudgetPageUnmeasured)
{
    EXPECT_EQ(model.selection(), Model::Budget);
    EXPECT_EQ(model.pageWidth(), 0);
    // The height used while no page has been measured.
    EXPECT_EQ(model.stripHeight(), 310);
    EXPECT_EQ(model.slideOffset(), 0);
    EXPECT_FALSE(model.isTransitioning());
    EXPECT_EQ(model.pageAt(-1), Model::Savings);
    EXPECT_EQ(model.pageAt(1), Model::Categories);
}

// With a width of 0 a slide would have no distance to cover, so the step is dropped and not kept
// for later.
TEST_F(CarouselTest, AStepBeforeTheWidthIsKnownDoesNothing)
{
    model.step(1);
    EXPECT_FALSE(model.isTransitioning());
    EXPECT_EQ(model.selection(), Model::Budget);
}

TEST_F(CarouselTest, AStepSlidesAPageWidthAndSettlesOnTheNeighbour)
{
    show(400);
    QSignalSpy selections(&model, &Model::selectionChanged);
    model.step(-1);
    EXPECT_TRUE(model.isTransitioning());
    EXPECT_EQ(model.slideOffset(), 400); // the previous page comes in from the left
    EXPECT_EQ(model.slideAnimation(), Model::Slide);
    EXPECT_EQ(model.selection(), Model::Budget); // not before the slide has ended
    EXPECT_EQ(selections.count(), 0);

    // The selection and the offset change together and without animation. The neighbour that has
    // just slid in becomes the middle page at offset 0, so the strip appears to stay where it is.
    model.slideFinished();
    EXPECT_EQ(model.selection(), Model::Savings);
    EXPECT_EQ(model.slideOffset(), 0);
    EXPECT_EQ(model.slideAnimation(), Model::NoAnimation);
    EXPECT_FALSE(model.isTransitioning());
    EXPECT_EQ(selections.count(), 1);
}

// On its own, the drag below would turn the page, since its predicted end of -300 is well past a
// fifth of the width. The offset of -400 still belongs to the first step.
TEST_F(CarouselTest, NothingElseMovesTheStripWhileASlideRuns)
{
    show(400);
    model.step(1);
    model.step(1);
    model.select(Model::Savings);
    model.dragChanged(-150, 0);
    model.dragEnded(-150, 0, -300);
    timers.fireAll();
    EXPECT_FALSE(model.isDragging());
    EXPECT_EQ(model.slideOffset(), -400);
    model.slideFinished();
    EXPECT_EQ(model.selection(), Model::Categories);
    model.slideFinished(); // a second end changes nothing
    EXPECT_EQ(model.selection(), Model::Categories);
}

// The page is selected inside step() itself, so there is no slideFinished() to wait for.
TEST_F(CarouselTest, ReduceMotionChangesPagesAtOnce)
{
    show(400);
    model.setReduceMotion(true);
    model.step(1);
    EXPECT_EQ(model.selection(), Model::Categories);
    EXPECT_FALSE(model.isTransitioning());
    EXPECT_EQ(model.slideAnimation(), Model::NoAnimation);

    // 30 is less than a fifth of 400, so the strip goes back to 0, here without the spring
    // animation it has otherwise.
    model.dragChanged(-30, 5);
    model.dragEnded(-30, 5, -30);
    EXPECT_EQ(model.slideOffset(), 0);
    EXPECT_EQ(model.slideAnimation(), Model::NoAnimation);
}

TEST_F(CarouselTest, DotsStepTowardsTheirPage)
{
    show(400);
    // Selecting the page already shown starts nothing, so no slide is left open.
    model.select(Model::Budget);
    EXPECT_FALSE(model.isTransitioning());
    model.select(Model::Categories);
    EXPECT_EQ(model.slideOffset(), -400);
    model.slideFinished();
    // Budget is one place back from Categories, so the strip moves right: +400 instead of -400.
    model.select(Model::Budget);
    EXPECT_EQ(model.slideOffset(), 400);
    model.slideFinished();
    EXPECT_EQ(model.selection(), Model::Budget);
}

TEST_F(CarouselTest, MostlyHorizontalDragsMoveTheStripOneToOne)
{
    show(400);
    model.dragChanged(5, 30); // mostly vertical
    EXPECT_FALSE(model.isDragging());
    EXPECT_EQ(model.slideOffset(), 0);
    // Further than the page width of 400, and the offset still equals the finger's travel.
    model.dragChanged(-520, 30); // without limit
    EXPECT_TRUE(model.isDragging());
    EXPECT_EQ(model.slideOffset(), -520);
    EXPECT_EQ(model.slideAnimation(), Model::NoAnimation);
}

TEST_F(CarouselTest, ADragEndsInASlideOrSpringsBack)
{
    struct Case
    {
        const char *name;
        qreal translationX, translationY, predictedX;
        std::optional<Model::Page> page; // none: springs back
    };
    // The predicted end decides, not the distance dragged: it must be more than a fifth of the
    // width, 400 / 5 = 80. So -81 turns the page and -80 does not, while a drag of just -25
    // predicted to reach -400 does. The last row springs back although its prediction is -500,
    // because 240 down outweighs 200 across.
    const std::vector<Case> cases = {
        {"throw left past a fifth", -60, 0, -81, Model::Categories},
        {"throw right shows the previous page", 60, 0, 120, Model::Savings},
        {"slow drag under a fifth", -70, 0, -80, std::nullopt},
        {"exactly a fifth", -80, 0, -80, std::nullopt},
        {"short fast throw", -25, 0, -400, Model::Categories},
        {"long drag ending vertical", -200, 240, -500, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeTimers timers;
        Model model(timers);
        model.setPageWidth(400);
        // Begins level in every row, so the last row starts as a real drag and turns vertical only
        // at its end.
        model.dragChanged(c.translationX, 0);
        model.dragEnded(c.translationX, c.translationY, c.predictedX);
        EXPECT_FALSE(model.isDragging());
        if (c.page) {
            EXPECT_TRUE(model.isTransitioning());
            EXPECT_EQ(model.slideAnimation(), Model::Slide);
            model.slideFinished();
            EXPECT_EQ(model.selection(), *c.page);
        } else {
            // Springing back isn't a transition: the offset is 0 at once, the animation kind tells
            // how to get there, and no slideFinished() is needed.
            EXPECT_FALSE(model.isTransitioning());
            EXPECT_EQ(model.slideOffset(), 0);
            EXPECT_EQ(model.slideAnimation(), Model::SpringBack);
            EXPECT_EQ(model.selection(), Model::Budget);
        }
    }
}

// The strip is already at -400, where the slide would end. An animation from -400 to -400 might
// never report an end, so the page is selected inside dragEnded().
TEST_F(CarouselTest, ADragThatAlreadyReachedThePageSettlesWithoutASlide)
{
    show(400);
    model.dragChanged(-400, 0);
    model.dragEnded(-400, 0, -400);
    EXPECT_FALSE(model.isTransitioning()); // no animation to wait for
    EXPECT_EQ(model.selection(), Model::Categories);
}

TEST_F(CarouselTest, LeftAloneItTurnsEverySixSecondsAfterEachSlide)
{
    show(400);
    std::vector<Model::Page> seen;
    // Four turns for three pages, so the wrap from Savings to Budget is covered as well as the
    // first turn after it.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(timers.pending(), std::vector<milliseconds>{milliseconds(6000)});
        timers.fireNext();
        EXPECT_TRUE(timers.pending().empty()); // the wait restarts only once the slide has ended
        model.slideFinished();
        seen.push_back(model.selection());
    }
    EXPECT_EQ(seen, (std::vector<Model::Page>{Model::Categories, Model::Savings, Model::Budget, Model::Categories}));
}

// The key joins the conditions in a fixed order: active first, then the screen reader, reduced
// motion and dragging as the last three parts. The second part is 0 in every row here. A drag
// alone gives "true-0-false-false-true".
TEST_F(CarouselTest, TheTimerWaitsOnlyWhileActiveUndraggedAndWithoutAssistiveSettings)
{
    struct Case
    {
        const char *name;
        bool active, voiceOver, reduceMotion, dragging;
        bool waits;
        QString key;
    };
    const std::vector<Case> cases = {
        {"active", true, false, false, false, true, QStringLiteral("true-0-false-false-false")},
        {"inactive", false, false, false, false, false, QStringLiteral("false-0-false-false-false")},
        {"screen reader", true, true, false, false, false, QStringLiteral("true-0-true-false-false")},
        {"reduce motion", true, false, true, false, false, QStringLiteral("true-0-false-true-false")},
        {"dragging", true, false, false, true, false, QStringLiteral("true-0-false-false-true")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeTimers timers;
        Model model(timers);
        // setAnimating() isn't called in this test, so the wait runs without it.
        model.setPageWidth(400);
        model.setActive(c.active);
        model.setVoiceOverEnabled(c.voiceOver);
        model.setReduceMotion(c.reduceMotion);
        if (c.dragging)
            model.dragChanged(-40, 0);
        EXPECT_EQ(model.autoAdvanceKey(), c.key);
        EXPECT_EQ(timers.pending().size(), c.waits ? 1u : 0u);
    }
}

// A drag or a spell of inactivity drops the pending wait, and a new one of the full 6000 ms begins
// afterwards; the time already waited isn't carried over.
TEST_F(CarouselTest, AnyChangeOfTheKeyRestartsTheFullWait)
{
    show(400);
    ASSERT_EQ(timers.pending().size(), 1u);
    model.dragChanged(-40, 0);
    EXPECT_TRUE(timers.pending().empty());
    model.dragEnded(-40, 0, -40); // springs back
    ASSERT_EQ(timers.pending(), std::vector<milliseconds>{milliseconds(6000)});

    model.setActive(false);
    EXPECT_TRUE(timers.pending().empty());
    model.setActive(true);
    EXPECT_EQ(timers.pending().size(), 1u);

    // Measuring and sliding are not part of the key.
    model.setPageWidth(500);
    model.setPageHeight(Model::Budget, 300);
    EXPECT_EQ(timers.pending().size(), 1u);
}

TEST_F(CarouselTest, TheStripTakesTheTallestMeasuredPage)
{
    QSignalSpy heights(&model, &Model::stripHeightChanged);
    // One measured page is enough to replace the starting height of 310, even with a smaller
    // value.
    model.setPageHeight(Model::Categories, 280);
    EXPECT_EQ(model.stripHeight(), 280);
    model.setPageHeight(Model::Budget, 402);
    model.setPageHeight(Model::Savings, 350);
    EXPECT_EQ(model.stripHeight(), 402);
    // The tallest page shrinks and the strip follows: the largest of 390, 280 and 350 is now 390,
    // so the old maximum of 402 isn't kept.
    model.setPageHeight(Model::Budget, 390);
    EXPECT_EQ(model.stripHeight(), 390);
    // The changes are to 280, 402 and 390. Measuring Savings at 350 left the maximum at 402 and
    // sent no signal.
    EXPECT_EQ(heights.count(), 3);
}

TEST_F(CarouselTest, OnlyTheSelectedBudgetPageAnimates)
{
    QSignalSpy changes(&model, &Model::budgetAnimatingChanged);
    show(400);
    EXPECT_TRUE(model.budgetAnimating());
    model.step(1);
    EXPECT_TRUE(model.budgetAnimating()); // still selected while it slides away
    model.slideFinished();
    EXPECT_FALSE(model.budgetAnimating());
    model.step(-1);
    model.slideFinished();
    EXPECT_TRUE(model.budgetAnimating());
    model.setAnimating(false);
    EXPECT_FALSE(model.budgetAnimating());
    // On when shown, off once Categories is selected, on again back at Budget, and off with
    // setAnimating(false). The steps themselves send no signal before their slide ends.
    EXPECT_EQ(changes.count(), 4);
}

// Without speed the resting point is the distance already dragged. The speed carries its own sign:
// -40 at -400 must add more than 160 to the left, and -40 at 1000 ends on the right. Only bounds
// are checked, not the exact curve.
TEST(CarouselThrow, PredictsTheRestingPointFromTheSpeed)
{
    EXPECT_EQ(Model::predictedEndTranslation(-40, 0), -40);
    EXPECT_LT(Model::predictedEndTranslation(-40, -400), -200);
    EXPECT_GT(Model::predictedEndTranslation(-40, 1000), 400);
}

// Opacity falls evenly with the distance, whichever side it is on: 1 - 100/400 = 0.75. Past a full
// page width it stays at 0, so 600 of 400 doesn't go negative. A width of 0 gives 1 instead of
// dividing by zero.
TEST(CarouselSlots, FadeWithTheirDistanceFromTheMiddle)
{
    EXPECT_EQ(Model::slotOpacity(0, 400), 1);
    EXPECT_EQ(Model::slotOpacity(-100, 400), 0.75);
    EXPECT_EQ(Model::slotOpacity(200, 400), 0.5);
    EXPECT_EQ(Model::slotOpacity(400, 400), 0);
    EXPECT_EQ(Model::slotOpacity(-600, 400), 0);
    EXPECT_EQ(Model::slotOpacity(0, 0), 1); // before the first layout
}
