// The savings page's model over the store on a fake client: its states, pills, envelope cards,
// recent contributions, payday note, the actions it hands to the side panels, the delete with its
// toasts, what a viewer is offered, and the recovery when the connection comes back.
#include "SavingsPageFixtures.h"

#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::savings::testing {
namespace {

using Model = SavingsPageModel;
using Mode = Model::ListMode;

// The name serves as the series id too, so items in one test need different names.
records::UpcomingRecurringItem upcomingItem(const char *name, const char *direction, const char *due)
{
    records::UpcomingRecurringItem item;
    item.seriesId = name;
    item.displayName = name;
    item.direction = direction;
    item.dueDate = due;
    return item;
}

// Reduces rows to their ids, so one comparison checks both which rows are there and their order.
std::vector<std::string> ids(const std::vector<SavingsEnvelopeRow> &rows)
{
    std::vector<std::string> out;
    for (const auto &r : rows)
        out.push_back(r.id);
    return out;
}

// Starts each test with a page that is shown and waiting for its first answers. Members are built
// in order and destroyed in reverse: the testers go before the page whose models they watch, and
// the page before the bench it points into.
class SavingsPageModelTest : public ::testing::Test
{
protected:
    SavingsPageModelTest()
    {
        // All members exist by now, so the testers are already attached when showing the page
        // starts the loading. The pump lets the queries go out before a test answers them.
        page->setShown(true);
        b.s.pump();
    }

    SavingsPageBench b;
    std::unique_ptr<Model> page = b.makePage();
    // Made before any data, as every list model's check is.
    QAbstractItemModelTester pillsTester{page->pills(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester envelopesTester{page->envelopes(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester activityTester{page->activity(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Walks the state through Loading, Failed, Loading again and Loaded, then checks that Loaded
// holds.
TEST_F(SavingsPageModelTest, LoadsOnceGoalsAndSummaryArriveAndKeepsItsContentOnALaterFailure)
{
    EXPECT_EQ(b.upcoming.starts, 1) << "shown: the upcoming items start too";
    EXPECT_EQ(page->state(), Model::State::Loading);
    b.s.send(kGoals, kHouseholdGoals);
    EXPECT_EQ(page->state(), Model::State::Loading) << "goals without the totals are not loaded";
    // One failed query is enough to fail the page while it is not yet loaded, even though the
    // goals have arrived.
    b.s.fail(kSummary, "Server is down");
    EXPECT_EQ(page->state(), Model::State::Failed);
    EXPECT_EQ(page->loadErrorMessage(), QStringLiteral("Server is down"));

    page->retry();
    b.s.pump();
    EXPECT_EQ(page->state(), Model::State::Loading) << "a retry clears the message";
    b.loadHousehold();
    EXPECT_EQ(page->state(), Model::State::Loaded);
    // 7100 saved of 10000 is 71%. The count is the summary's three active goals, not its total of
    // four.
    EXPECT_EQ(page->hero()->values().percentText, QStringLiteral("71%"));
    EXPECT_EQ(page->hero()->values().countText, QStringLiteral("3 envelopes"));
    // Contributions are not needed for Loaded, but this also shows that an error after loading
    // does not replace the content with the error state.
    b.s.fail(kContributions, "later");
    EXPECT_EQ(page->state(), Model::State::Loaded) << "a failure after the data leaves the page as it is";
}

TEST_F(SavingsPageModelTest, PillsEnvelopesAndTheirSection)
{
    b.loadHousehold();
    const auto &pills = page->pillRows().rows();
    ASSERT_EQ(pills.size(), 3u);
    // The pills are Active, Activity and Archived in that order. A count of -1 means that no
    // number is shown.
    EXPECT_EQ(pills[0].count, 3);
    EXPECT_TRUE(pills[0].isSelected);
    EXPECT_EQ(pills[1].count, -1) << "Activity never counts";
    EXPECT_EQ(pills[2].count, 1);

    const auto &cards = page->envelopeRows().rows();
    EXPECT_EQ(ids(cards), (std::vector<std::string>{"Trip", "Emergency", "Rainy"})) << "active ones, newest first";
    // Trip lacks 1800 at 150 a month, which is 12 months from March 2026. That is March 2027, past
    // its September target, so it is off pace.
    EXPECT_EQ(cards[0].chipText, QStringLiteral("40% · OFF PACE"));
    EXPECT_EQ(cards[0].chipTone, int(ChipTone::OffPace));
    EXPECT_EQ(cards[0].caption, QStringLiteral("$150.00/mo pace · full by Mar 2027 — target is Sep 2026"));
    EXPECT_TRUE(cards[0].isOffPace);
    EXPECT_EQ(cards[0].icon, QStringLiteral("✈️"));
    EXPECT_EQ(cards[0].goalColor, QColor(0x0E, 0xA5, 0xE9));
    EXPECT_TRUE(cards[0].canAddMoney);
    // Emergency holds 5000 of 5000, so it is sealed and its pocket is full.
    EXPECT_EQ(cards[1].chipText, QStringLiteral("SEALED ✓"));
    EXPECT_EQ(cards[1].remainingText, QStringLiteral("READY TO SPEND"));
    EXPECT_DOUBLE_EQ(cards[1].pocketFraction, 1);
    EXPECT_EQ(cards[2].footer, SavingsEnvelopeRow::Tracking);
    EXPECT_EQ(cards[2].trackingText, QStringLiteral("Tracking Rainy Day Savings"));
    EXPECT_FALSE(cards[2].goalColor.isValid()) << "no colour: the view takes the accent";
    EXPECT_EQ(page->list()->values().title, QStringLiteral("Your envelopes"));
    // The trailing sum is that of the listed goals, 1200 + 5000 + 900; the archived 700 is left
    // out.
    EXPECT_EQ(page->list()->values().trailingText, QStringLiteral("$7,100.00"));

    page->selectListMode(Mode::Archived);
    EXPECT_EQ(ids(page->envelopeRows().rows()), (std::vector<std::string>{"Old laptop"}));
    EXPECT_FALSE(page->envelopeRows().rows()[0].canAddMoney) << "archived: no Add money";
    EXPECT_EQ(page->list()->values().title, QStringLiteral("Archived envelopes"));

    // Replaces the whole household with one active goal whose saved amount is -30. Its sum is held
    // at zero, and the Archived list becomes empty.
    b.s.send(kGoals, "[" + goalJson("Neg", 1, 100, -30, 0) + "]");
    page->selectListMode(Mode::Active);
    EXPECT_EQ(page->list()->values().trailingText, QStringLiteral("$0.00")) << "negative amounts count as nothing";
    EXPECT_EQ(page->pillRows().rows()[2].count, -1) << "no archived goal, no count";
    page->selectListMode(Mode::Archived);
    EXPECT_TRUE(page->list()->values().isEmpty);
    EXPECT_EQ(page->list()->values().emptyTitle, QStringLiteral("No archived envelopes"));
    // An empty list shows its empty title and no sum at all, rather than $0.00.
    EXPECT_EQ(page->list()->values().trailingText, QString());
}

// A goal form may stay open while the user looks at Activity, so the page has to remember which
// goal list was last shown, not just the previous mode.
TEST_F(SavingsPageModelTest, OnlyAMoveBetweenTheGoalListsClosesTheGoalForm)
{
    b.loadHousehold();
    const struct
    {
        Mode mode;
        int closes;
    } steps[] = {{Mode::Activity, 0}, {Mode::Active, 0}, {Mode::Activity, 0}, {Mode::Archived, 1}, {Mode::Activity, 1}, {Mode::Active, 2}};
    // Going Active, Activity, Active closes nothing because the goal list is the same. Activity to
    // Archived closes the form because the last goal list was Active, and the final step to Active
    // closes it again because the last one was Archived.
    for (const auto &step : steps) {
        page->selectListMode(step.mode);
        EXPECT_EQ(page->listMode(), step.mode);
        EXPECT_EQ(b.services.goalFormCloses, step.closes) << int(step.mode);
    }
}

TEST_F(SavingsPageModelTest, ActivityRowsOfferEditOnlyOnManualOnesAndNothingToAViewer)
{
    b.loadHousehold();
    page->selectListMode(Mode::Activity);
    const auto &rows = page->activityRows().rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].subtitle, QStringLiteral("Feb 20, 2026 · manual · Tax refund"));
    EXPECT_TRUE(rows[0].isPositive);
    EXPECT_TRUE(rows[0].canEditRow);
    // c3 has the type "transaction", which rules out editing but not deleting.
    EXPECT_FALSE(rows[2].canEditRow) << "from a transaction: delete only";
    EXPECT_TRUE(rows[2].canDeleteRow);
    // A withdrawal is written in parentheses, without a minus sign.
    EXPECT_EQ(rows[3].amountText, QStringLiteral("($50.00)"));
    EXPECT_FALSE(rows[3].isPositive);
    EXPECT_FALSE(rows[3].showsDivider) << "the last row has no divider";
    EXPECT_TRUE(rows[0].showsDivider);
    EXPECT_EQ(page->list()->values().trailingText, QStringLiteral("Latest 4"));

    // Six requests give four entries: c3 is refused because it came from a transaction, and Old
    // laptop because it is archived. The model checks this itself, so a view that calls it anyway
    // opens nothing.
    page->editContribution(QStringLiteral("c1"));
    page->editContribution(QStringLiteral("c3"));
    page->openGoal(QStringLiteral("Trip"));
    page->addMoney(QStringLiteral("Trip"));
    page->addMoney(QStringLiteral("Old laptop"));
    page->newGoal();
    EXPECT_EQ(b.services.opened, (std::vector<std::string>{"edit:c1", "form:Trip", "add:Trip", "form:new"}));

    // Changing the flag does nothing until servicesChanged() makes the page read it and rebuild
    // the rows.
    b.services.editable = false;
    page->servicesChanged();
    b.services.opened.clear();
    EXPECT_FALSE(page->canEdit());
    EXPECT_FALSE(page->activityRows().rows()[0].canEditRow);
    EXPECT_FALSE(page->activityRows().rows()[0].canDeleteRow);
    // These calls skip the hidden buttons on purpose: the model must turn a viewer away even when
    // asked directly. Only openGoal gets through.
    page->editContribution(QStringLiteral("c1"));
    page->addMoney(QStringLiteral("Trip"));
    page->newGoal();
    page->askToDeleteContribution(QStringLiteral("c1"));
    page->openGoal(QStringLiteral("Trip"));
    EXPECT_EQ(b.services.opened, (std::vector<std::string>{"form:Trip"})) << "a viewer may still open a goal";
    // The delete request was ignored too, so no confirmation is showing.
    EXPECT_FALSE(page->deleteConfirm()->values().isPresented);
}

// Rent is skipped as an outflow. Bonus is skipped because its direction is "Inflow" and the match
// is case-sensitive, which leaves Acme payroll as the first match.
TEST_F(SavingsPageModelTest, ThePaydayNoteIsTheFirstIncomeInTheActiveList)
{
    b.loadHousehold();
    records::UpcomingRecurringPage items;
    items.items = {upcomingItem("Rent", "outflow", "2026-03-03"), upcomingItem("Bonus", "Inflow", "2026-03-04"),
                   upcomingItem("Acme payroll", "inflow", "2026-03-15"), upcomingItem("Side gig", "inflow", "2026-03-20")};
    b.upcoming.items = items;
    page->servicesChanged();
    EXPECT_TRUE(page->payday()->values().isShown);
    EXPECT_EQ(page->payday()->values().title, QStringLiteral("Acme payroll lands around Mar 15"));
    // The note belongs to the Active list: it goes away in Activity although the feed still holds
    // the item.
    page->selectListMode(Mode::Activity);
    EXPECT_FALSE(page->payday()->values().isShown);
    page->selectListMode(Mode::Active);
    // A due date that cannot be read as a day is shown as it came, so the note stays instead of
    // disappearing.
    b.upcoming.items->items[2].dueDate = "soon";
    page->servicesChanged();
    EXPECT_EQ(page->payday()->values().title, QStringLiteral("Acme payroll lands around soon"));
}

// Covers three endings: a delete that succeeds, one the server refuses, and one the user backs out
// of.
TEST_F(SavingsPageModelTest, DeleteAsksThenReportsThroughTheToast)
{
    b.loadHousehold();
    page->askToDeleteContribution(QStringLiteral("c3"));
    EXPECT_TRUE(page->deleteConfirm()->values().isPresented);
    EXPECT_EQ(page->deleteConfirm()->values().title, QStringLiteral("Delete Contribution"));
    // The sheet closes before its action runs: the pending contribution must outlive the close.
    page->deleteDialogClosed();
    page->confirmDelete();
    b.s.pump();
    EXPECT_FALSE(page->deleteConfirm()->values().isPresented);
    auto call = b.s.h.call("savingsGoals:removeContribution");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, R"({"contributionId":"c3"})");
    // The success toast waits for this answer; sending the call is not enough.
    call->answer("null");
    b.s.pump();
    ASSERT_TRUE(page->toaster()->current());
    EXPECT_EQ(page->toaster()->title(), QStringLiteral("Contribution Deleted"));
    EXPECT_FALSE(page->toaster()->destructive());

    page->askToDeleteContribution(QStringLiteral("c1"));
    page->confirmDelete();
    b.s.pump();
    // A refused delete turns the toast destructive and uses the page's own wording for the
    // description.
    b.s.h.call("savingsGoals:removeContribution")->fail(realtime::ClientError::serverError(""));
    b.s.pump();
    EXPECT_EQ(page->toaster()->title(), QStringLiteral("Error"));
    EXPECT_EQ(page->toaster()->description(), QStringLiteral("Failed to delete contribution"));
    EXPECT_TRUE(page->toaster()->destructive());

    page->askToDeleteContribution(QStringLiteral("c1"));
    page->deleteDialogClosed();
    // Here the event loop runs between the close and the confirm, so the pending contribution is
    // dropped. In the first delete, confirmDelete() came before any pump and still found it.
    b.s.pump();
    EXPECT_FALSE(page->deleteConfirm()->values().isPresented) << "closed without choosing: nothing pending";
    page->confirmDelete();
    b.s.pump();
    EXPECT_EQ(b.s.h.call("savingsGoals:removeContribution")->args, R"({"contributionId":"c1"})") << "no third call";
}

TEST_F(SavingsPageModelTest, AReturningConnectionRestartsWhatFailed)
{
    b.s.fail(kGoals, "offline");
    b.upcoming.failed = true;
    b.services.connected = false;
    page->servicesChanged();
    // Losing the connection asks for nothing new: the count is still the one query sent when the
    // page was shown.
    EXPECT_EQ(b.s.queries(kGoals), 1u);
    b.services.connected = true;
    page->servicesChanged();
    b.s.pump();
    // The page compares the new connection state with the one it saw last. Going from false to
    // true repeats the failed query and restarts the failed feed.
    EXPECT_EQ(b.s.queries(kGoals), 2u);
    EXPECT_EQ(b.upcoming.restarts, 1);
    page->servicesChanged();
    b.s.pump();
    EXPECT_EQ(b.s.queries(kGoals), 2u) << "only a change to connected restarts";
    // Before any width is set the grid has three columns.
    EXPECT_EQ(page->gridColumns(), 3);
    // The widths sit around the breakpoints. The grid goes from 2 to 3 columns between 959 and
    // 975, and from 1 to 2 between 599 and 719. The loading skeleton has its own limits: it still
    // has 2 columns at 975 and drops to 1 by 719.
    page->setContentWidth(959);
    EXPECT_EQ(page->gridColumns(), 2);
    EXPECT_EQ(page->skeletonColumns(), 2);
    page->setContentWidth(975);
    EXPECT_EQ(page->gridColumns(), 3);
    EXPECT_EQ(page->skeletonColumns(), 2);
    page->setContentWidth(719);
    EXPECT_EQ(page->skeletonColumns(), 1);
    EXPECT_EQ(page->gridColumns(), 2);
    page->setContentWidth(599);
    EXPECT_EQ(page->gridColumns(), 1);
}

} // namespace
} // namespace fenlark::savings::testing
