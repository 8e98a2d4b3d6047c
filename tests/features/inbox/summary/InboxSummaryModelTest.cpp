/*
 * Drives the summary model as a page would, through its setters, and reads back the card's texts
 * and the two lists of lanes, pills and figures. Counts, the loaded flag, the session baseline and
 * the filter go in separately, and the state, progress and rows are worked out from them together.
 * A choice comes out as a signal and leaves the filter as it was until the caller sets it. The
 * last tests check that signals fire just for real changes.
 */
#include "features/inbox/summary/page/InboxSummaryModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <limits>

namespace fenlark::inbox {
namespace {

using State = InboxSummaryModel::State;

// Reads the titles through the model's role, in row order, so a comparison checks order and number
// of rows as well.
QStringList titles(const InboxLaneChoiceModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row).data(InboxLaneChoiceModel::TitleRole).toString();
    return out;
}

QStringList countTexts(const InboxLaneChoiceModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row).data(InboxLaneChoiceModel::CountTextRole).toString();
    return out;
}

struct InboxSummaryModelTest : ::testing::Test
{
    // Declared before the testers, which watch its two lists: it is built first and destroyed
    // last. The testers end the run if a list breaks the item model's rules, for example by
    // changing its rows without announcing it.
    InboxSummaryModel model;
    QAbstractItemModelTester pillsTester{model.pills(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester figuresTester{model.figures(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(InboxSummaryModelTest, WhileLoadingTheCardShowsNoFiguresPillsOrProgress)
{
    // Counts that arrive before loading is done must not show: the state stays Loading, and each
    // figure has a dash in place of its number.
    model.setCounts({5, 1, 0, 0});
    EXPECT_EQ(model.state(), State::Loading);
    EXPECT_EQ(model.iconName(), u"inbox");
    EXPECT_TRUE(model.iconIsHeavy());
    EXPECT_EQ(model.iconTone(), ui::PageTone::Warning);
    EXPECT_FALSE(model.showsPills());
    EXPECT_FALSE(model.showsCleared());
    EXPECT_EQ(titles(*model.figures()), (QStringList{"Needs review", "Transfers", "Recurring"}));
    EXPECT_EQ(countTexts(*model.figures()), (QStringList{"–", "–", "–"}));
}

TEST_F(InboxSummaryModelTest, AnEmptyLoadedInboxSaysNothingToReview)
{
    model.setIsLoaded(true);
    // A baseline of 0 is a valid one, but there is nothing to have cleared, so the progress row
    // stays away.
    model.setSessionBaseline(0);
    EXPECT_EQ(model.state(), State::Clear);
    EXPECT_EQ(model.iconName(), u"check");
    EXPECT_FALSE(model.iconIsHeavy());
    EXPECT_EQ(model.iconTone(), ui::PageTone::Positive);
    EXPECT_EQ(model.clearTitle(), u"Nothing to review");
    EXPECT_FALSE(model.showsCleared());
    EXPECT_FALSE(model.showsPills());
    EXPECT_EQ(countTexts(*model.figures()), (QStringList{"0", "0", "0"}));
}

TEST_F(InboxSummaryModelTest, APartlyClearedVisitShowsItsProgressAndPills)
{
    model.setIsLoaded(true);
    // The four counts below add up to 9, so 12 - 9 = 3 are cleared, and 9 items at eight a minute
    // round up to 2 minutes.
    model.setSessionBaseline(12);
    model.setPendingCount(6);
    model.setTransferCount(1);
    model.setRecurringCount(0);
    model.setSetAsideCount(2);
    EXPECT_EQ(model.state(), State::Counting);
    EXPECT_EQ(model.totalText(), u"9");
    EXPECT_EQ(model.toReviewText(), u"to review · ~2 min");
    EXPECT_EQ(model.totalAccessibleText(), u"9 to review · ~2 min");
    EXPECT_TRUE(model.showsCleared());
    EXPECT_EQ(model.clearedValue(), 3);
    EXPECT_EQ(model.clearedMax(), 12);
    EXPECT_EQ(model.clearedText(), u"3 of 12 cleared");
    EXPECT_EQ(titles(*model.pills()), (QStringList{"All", "Needs review", "Transfers", "Set-asides"}));
    // The All pill has no count, which the role reports as -1 so that it can't be mistaken for an
    // empty lane's 0.
    EXPECT_EQ(model.pills()->index(0).data(InboxLaneChoiceModel::CountRole).toInt(), -1);
    EXPECT_EQ(titles(*model.figures()), (QStringList{"Needs review", "Transfers", "Recurring", "Set-asides"}));
    EXPECT_EQ(countTexts(*model.figures()), (QStringList{"6", "1", "0", "2"}));
}

TEST_F(InboxSummaryModelTest, TheBaselineStepFollowsTheVisit)
{
    model.setCounts({7, 0, 0, 0});
    model.updateBaseline();
    EXPECT_EQ(model.sessionBaseline(), std::nullopt) << "not taken while loading";
    model.setIsLoaded(true);
    // 10 + 2 sets the baseline at 12. The later total of 9 doesn't lower it, and the difference
    // gives the 3 cleared.
    model.setCounts({10, 2, 0, 0});
    model.updateBaseline();
    model.setCounts({7, 2, 0, 0});
    model.updateBaseline();
    EXPECT_EQ(model.sessionBaseline(), 12);
    EXPECT_EQ(model.clearedText(), u"3 of 12 cleared");
}

TEST_F(InboxSummaryModelTest, CountsAreClampedBeforeTheyReachTheTexts)
{
    model.setIsLoaded(true);
    // Counts come in as doubles, so they can be infinite, not a number, negative or fractional.
    // Infinity becomes the maximum, NaN and -4 become 0, and 2.7 loses its fraction.
    model.setPendingCount(std::numeric_limits<double>::infinity());
    model.setTransferCount(std::nan(""));
    model.setRecurringCount(-4);
    model.setSetAsideCount(2.7);
    EXPECT_EQ(model.counts(), (LaneCounts{kMaxInboxCount, 0, 0, 2}));
    EXPECT_EQ(model.totalText(), QString::number(kMaxInboxCount + 2));
    EXPECT_EQ(model.pills()->index(1).data(InboxLaneChoiceModel::CountRole).toInt(), kMaxInboxCount);
    // An infinite or negative baseline means none at all, unlike an infinite count. A finite one
    // that is too large is capped at four full lanes, the largest total there can be.
    model.setSessionBaselineValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(model.sessionBaseline(), std::nullopt);
    model.setSessionBaselineValue(1e300);
    EXPECT_EQ(model.sessionBaseline(), 4 * kMaxInboxCount);
    model.setSessionBaselineValue(-1);
    EXPECT_EQ(model.sessionBaseline(), std::nullopt);
}

TEST_F(InboxSummaryModelTest, FiguresToggleAndPillsChooseThroughTheSignal)
{
    QSignalSpy chosen(&model, &InboxSummaryModel::filterChosen);
    model.setIsLoaded(true);
    model.setCounts({3, 0, 1, 0});
    // Under All this asks for Transfers. The same figure asks for All once Transfers is the
    // filter.
    model.chooseFigure(int(InboxFilter::Transfers));
    model.setFilter(InboxFilter::Transfers);
    model.chooseFigure(int(InboxFilter::Transfers));
    // Asks for nothing, as the filter is still Transfers: the signal for All just before didn't
    // change it. That is why three signals are expected from four calls.
    model.choosePill(int(InboxFilter::Transfers));
    model.choosePill(int(InboxFilter::Pending));
    ASSERT_EQ(chosen.count(), 3);
    EXPECT_EQ(chosen[0].at(0).toInt(), int(InboxFilter::Transfers));
    EXPECT_EQ(chosen[1].at(0).toInt(), int(InboxFilter::All));
    EXPECT_EQ(chosen[2].at(0).toInt(), int(InboxFilter::Pending));
    // The chosen empty lane keeps its pill; the figures mark it.
    EXPECT_EQ(titles(*model.pills()), (QStringList{"All", "Needs review", "Transfers", "Recurring"}));
    EXPECT_TRUE(model.figures()->index(1).data(InboxLaneChoiceModel::IsSelectedRole).toBool());
}

TEST_F(InboxSummaryModelTest, OnlyWhatChangedIsAnnounced)
{
    model.setIsLoaded(true);
    model.setCounts({3, 0, 0, 0});
    // The spies are attached after the first counts are set, so they start from zero with a
    // settled model.
    QSignalSpy summary(&model, &InboxSummaryModel::summaryChanged);
    QSignalSpy inserted(model.figures(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model.figures(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model.figures(), &QAbstractItemModel::modelReset);
    model.setCounts({3, 0, 0, 0});
    EXPECT_EQ(summary.count(), 0);
    // A new set-aside adds its figure and changes nothing else in the figures.
    model.setSetAsideCount(1);
    EXPECT_EQ(summary.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    // The filter changes the figures' selection in place and not the card.
    model.setFilter(InboxFilter::Pending);
    EXPECT_EQ(summary.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    // With nothing left, choosing a lane brings the pills back: the card hears of it.
    model.setCounts({});
    model.setFilter(InboxFilter::All);
    EXPECT_FALSE(model.showsPills());
    // The changes just above also announce themselves, so only the difference from here on is
    // checked.
    const int before = summary.count();
    model.setFilter(InboxFilter::Transfers);
    EXPECT_TRUE(model.showsPills());
    EXPECT_EQ(summary.count(), before + 1);
}

} // namespace
} // namespace fenlark::inbox
