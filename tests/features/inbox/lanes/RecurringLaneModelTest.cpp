// The recurring-detected lane over the facade on a fake client and a hand-fed series list: what
// it shows, the series it confirms or dismisses with its busy row and toasts, and its link to the
// Recurring page.
#include "LaneTestSupport.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/inbox/lanes/page/RecurringLaneModel.h"
#include "navigation/SectionNavigator.h"
#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using lanes::RecurringLaneModel;
using RecurringDisplay = RecurringLaneModel::Display;

// The same name finds the recorded call and addresses the reply to it, so it must match what the
// lane sends to the letter.
constexpr const char *kConfirmSeries = "recurring:confirmSeries";
constexpr const char *kDismissSeries = "recurring:dismissSeries";

class RecurringLaneModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Also called by hand between table cases to get a fresh lane. The tester is dropped first
    // because it watches the rows of the lane that is about to be replaced. The list, navigator
    // and toaster carry over from one lane to the next.
    void SetUp() override
    {
        tester.reset();
        lane = std::make_unique<RecurringLaneModel>(
            RecurringLaneModel::Dependencies{h.facade.get(), &list, &navigator, &toaster, [this] { return h.now; }});
        tester = std::make_unique<QAbstractItemModelTester>(lane->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Title, description and tone are joined, so one comparison covers the whole toast and an
    // unexpected destructive tone fails it too.
    std::string toastText() const
    {
        return (toaster.title() + " / " + toaster.description() + (toaster.destructive() ? " (destructive)" : "")).toStdString();
    }

    // The order of these members matters. They are destroyed in reverse, so the tester goes before
    // the lane, and the lane before the list, navigator and toaster it holds pointers to.
    FakeSeriesList list;
    navigation::SectionNavigator navigator;
    shell::SettingsToaster toaster;
    std::unique_ptr<RecurringLaneModel> lane;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(RecurringLaneModelTest, SpinnerFailureEmptyAndRowsFollowTheStore)
{
    EXPECT_EQ(lane->display(), RecurringDisplay::Loading);
    list.setError("socket closed");
    EXPECT_EQ(lane->display(), RecurringDisplay::Failed);
    EXPECT_EQ(lane->emptyMessage(), "Recurring couldn't load. Try again in a moment.") << "the store's own text is not shown";
    // The error set above is still there when this list arrives. Both series are already decided,
    // so the lane has a list but nothing to show, which is Empty and not Loading.
    list.setSeries(std::vector{series("c", "confirmed"), series("x", "suppressed")});
    EXPECT_EQ(lane->display(), RecurringDisplay::Empty) << "a list, even with a later failure, wins over the error";
    EXPECT_EQ(lane->emptyTitle(), "Nothing recurring to confirm");
    EXPECT_EQ(lane->manageText(), "Manage recurring →");

    auto paycheck = series("p", "detected", "paycheck");
    paycheck.direction = "inflow";
    paycheck.expectedAmount = 2000;
    auto tiny = series("t", "missed", "bill");
    tiny.direction = "inflow";
    // Under half a cent, this amount prints as $0.00 and must not be marked as positive although
    // the series comes in. The confidence of 0.549 is just below the two-dot limit.
    tiny.expectedAmount = 0.004;
    tiny.confidence = 0.549;
    list.setSeries(std::vector{series("e", "ended"), paycheck, tiny, series("d")});
    EXPECT_EQ(lane->display(), RecurringDisplay::Rows);
    // The list was given as e, p, t, d. Detected series come first in their given order, then the
    // missed one, then the ended one; the columns below follow this order.
    EXPECT_EQ(column(*lane->rows(), "key"), QStringList({"p", "d", "t", "e"}));
    EXPECT_EQ(column(*lane->rows(), "iconName"), QStringList({"banknote", "repeat", "receipt-text", "repeat"}));
    EXPECT_EQ(column(*lane->rows(), "chipText"), QStringList({"Paycheck", "Recurring", "Bill", "Recurring"}));
    EXPECT_EQ(column(*lane->rows(), "chipPositive"), QStringList({"true", "false", "false", "false"}));
    EXPECT_EQ(column(*lane->rows(), "badgeText"), QStringList({"", "", "Overdue", "Ended"}));
    EXPECT_EQ(column(*lane->rows(), "amountText"), QStringList({"$2,000.00", "($15.99)", "$0.00", "($15.99)"}));
    EXPECT_EQ(column(*lane->rows(), "amountPositive"), QStringList({"true", "false", "false", "false"}))
        << "green from 0.005 up only";
    EXPECT_EQ(column(*lane->rows(), "dotsFilled"), QStringList({"3", "3", "1", "3"}));
    EXPECT_EQ(column(*lane->rows(), "confidenceTooltip")[0], "Seen 6 times · 90% confidence");
    EXPECT_EQ(column(*lane->rows(), "detailText")[2], "Monthly · Last seen Feb 10");
    // The first row has no divider, so the flag depends on the position and not on the series.
    EXPECT_EQ(column(*lane->rows(), "showsDivider"), QStringList({"false", "true", "true", "true"}));
}

TEST_F(RecurringLaneModelTest, ActionsSendTheSeriesToastAndHideItUntilTheListReportsIt)
{
    struct Case
    {
        bool confirm;
        const char *call, *failure; // none: the backend accepts
        const char *toast;
        bool hidden;
    };
    // A backend message such as "Series not found" is passed on to the user, while "InternalError"
    // is replaced by a general text. In both failures the row stays, so that the user can try
    // again.
    for (const Case &c : {Case{true, kConfirmSeries, nullptr, "Recurring confirmed / Series d2 · Monthly", true},
                          Case{false, kDismissSeries, nullptr, "Not recurring / We won't suggest this pattern again.", true},
                          Case{true, kConfirmSeries, "Series not found", "Couldn't confirm / Series not found (destructive)", false},
                          Case{false, kDismissSeries, "InternalError", "Couldn't dismiss / Please try again. (destructive)", false}}) {
        // A case that succeeds hides d2 inside its lane. Without a fresh lane the next case would
        // start with d2 already missing.
        SetUp();
        list.setSeries(std::vector{series("d1"), series("d2")});
        lane->resolve("d2", c.confirm);
        EXPECT_EQ(h.call(c.call)->args, R"({"seriesId":"d2"})");
        // Checked before any reply is given: the row is busy from the moment the call is sent, and
        // only that row.
        EXPECT_EQ(lane->busyId(), "d2");
        EXPECT_EQ(column(*lane->rows(), "busy"), QStringList({"false", "true"}));
        if (c.failure)
            refuse(c.call, c.failure);
        else
            reply(c.call, "null");
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(lane->busyId(), "");
        EXPECT_EQ(column(*lane->rows(), "key"), c.hidden ? QStringList({"d1"}) : QStringList({"d1", "d2"})) << c.toast;
    }
    // The last case failed, so the lane isn't hiding d2 itself. It disappears here because the
    // list now reports it as confirmed.
    list.setSeries(std::vector{series("d1"), series("d2", "confirmed")});
    EXPECT_EQ(column(*lane->rows(), "key"), QStringList({"d1"})) << "the live status takes over";
}

TEST_F(RecurringLaneModelTest, TheFirstCallToEndClearsTheBusyRow)
{
    list.setSeries(std::vector{series("d1"), series("d2")});
    lane->confirm("d1");
    // The lane remembers a single busy id, so the second action takes it over from d1 while both
    // calls are under way.
    lane->dismiss("d2");
    EXPECT_EQ(lane->busyId(), "d2");
    // This answers the call for d1, yet it clears the id that names d2. The d2 row stays listed
    // because its own call has no answer yet; d1 is hidden by its success.
    reply(kConfirmSeries, "null");
    EXPECT_EQ(lane->busyId(), "");
    EXPECT_EQ(column(*lane->rows(), "key"), QStringList({"d2"}));
}

TEST_F(RecurringLaneModelTest, ManageRecurringOpensTheRecurringSection)
{
    lane->manageRecurring();
    EXPECT_EQ(navigator.pendingSection(), navigation::AuthenticatedSection::Recurring);
}

} // namespace
} // namespace fenlark::inbox::testing
