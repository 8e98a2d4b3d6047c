// The second-look section over the facade on a fake client: its rows and title, which rows it
// hides, its series actions with their confirmations and the refund run followed past the
// section, the charges' links, and the account-check rows with their actions and inline error.
#include "../InboxFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/inbox/records/RefileRun.h"
#include "features/inbox/secondlook/page/SecondLookSectionModel.h"
#include "features/inbox/store/RefileRunKeeper.h"
#include "features/inbox/store/RefileRunWatcher.h"
#include "features/ledgerkit/recurring/page/RecurringDialogModel.h"
#include "navigation/SectionNavigator.h"
#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using records::AccountIssue;
using Model = SecondLookSectionModel;

// The item's own id is "series:" plus the bare id. Rows and the section's actions use the prefixed
// form, while requests to the backend carry the bare one, so tests expect "series:s1" in the one
// place and "s1" in the other.
SecondLookItem series(const std::string &id, double amount = 1250, int refunds = 3, const std::string &seen = "2025-03-01")
{
    return {SecondLookItem::InflowSeries{"series:" + id, id, "Acme payroll", amount, seen, "Monthly", refunds}};
}

// A negative amount is money spent. The default date lies in 2024, so that the row has to show its
// year.
SecondLookItem charge(const std::string &id, double amount = -140, const std::string &date = "2024-12-30")
{
    return {SecondLookItem::UnbudgetedCharge{"charge:" + id, id, "Delta Air", amount, date, "cat_travel", "Travel"}};
}

// The account id has a space in it, so a link only works if the id is encoded on the way out and
// decoded again. Both amounts are absent unless a test gives them.
AccountIssue issue(const std::string &id, const std::string &kind, std::optional<double> expected = std::nullopt,
                   std::optional<double> actual = std::nullopt, bool acknowledged = false)
{
    AccountIssue i;
    i.id = id;
    i.accountId = "acct 1";
    i.accountName = "Checking";
    i.kind = kind;
    i.title = "Balance looks off";
    i.detail = "Off by $12.00";
    i.expectedAmount = expected;
    i.actualAmount = actual;
    i.acknowledged = acknowledged;
    return i;
}

class SecondLookSectionTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    SecondLookSectionTest()
    {
        // The settings feature's route, as the app adds it.
        navigator.addRoute("/profile", [](const navigation::LinkPath &link) {
            // A link without a section value still opens settings, with an empty section.
            return navigation::PendingLink{"settings", {{"section", link.value(u"section").value_or(QString())}}};
        });
    }
    // The clock callback reads h.now through the fixture at each call, so the model must not
    // outlive the fixture. The items belong to this one model, unlike the issues, which are set on
    // the facade.
    std::unique_ptr<Model> section(std::vector<SecondLookItem> items = {})
    {
        auto model = std::make_unique<Model>(Model::Dependencies{h.facade.get(), &toaster, &runs, &navigator, &h.facade->review(),
                                                                 [this] { return h.now; }});
        model->setItems(std::move(items));
        return model;
    }
    // The list lives in the facade's review model, so it can be set before or after a section is
    // built, and it stays for the next section built in the same test.
    void setIssues(std::vector<AccountIssue> issues) { h.facade->review().setAccountIssues(std::move(issues)); }
    std::string toastLine() const
    {
        if (!toaster.current())
            return "(none)";
        // A leading "! " marks a destructive toast, so a test compares the kind of toast, its
        // title and its description as one string.
        return (toaster.destructive() ? "! " : "") + toaster.title().toStdString() + " | " + toaster.description().toStdString();
    }
    // The destination and link values the navigator was last asked for, then forgotten.
    std::string opened()
    {
        std::string line = navigator.pendingLinkDestination().toStdString();
        const QVariantMap values = navigator.pendingLinkValues();
        // QVariantMap goes through its keys in sorted order, so a link with several values always
        // gives the same line.
        for (auto it = values.begin(); it != values.end(); ++it)
            line += " " + it.key().toStdString() + "=" + it.value().toString().toStdString();
        // Without this reset a later call would report the old link again. The tests depend on it
        // when they expect "" for an action that opens nothing.
        navigator.setPendingSection(std::nullopt);
        navigator.setPendingLink(std::nullopt);
        return line;
    }
    // Lists the issue rows before the item rows, as the section orders them. A full stop after an
    // id marks a row without a divider, so {"i1", "i2."} means that the section ends at i2.
    static std::vector<std::string> ids(const Model &model)
    {
        std::vector<std::string> out;
        for (const auto &row : model.issueRowList())
            out.push_back(row.id + (row.showsDivider ? "" : "."));
        for (const auto &row : model.itemRowList())
            out.push_back(row.id + (row.showsDivider ? "" : "."));
        return out;
    }
    // A dialog's button by its place, pressed as a click does: its action runs a turn later.
    static void press(recurring::RecurringDialogModel *dialog, int row)
    {
        dialog->press(row);
        QCoreApplication::processEvents();
    }
    static const recurring::RecurringDialogButtons::Spec &button(recurring::RecurringDialogModel *dialog, int row)
    {
        return dialog->buttons()->buttons().at(std::size_t(row));
    }

    shell::SettingsToaster toaster{h.timers};
    // The keeper belongs to the fixture and not to the model, which lets a refund run go on after
    // its section has been destroyed.
    RefileRunKeeper runs;
    navigation::SectionNavigator navigator;
};

TEST_F(SecondLookSectionTest, RowsTitleAndTheFinalRowWithoutADivider)
{
    const auto model = section();
    // The testers check the row signals during each change of the lists and end the process on an
    // inconsistent one. They are attached while the section is empty so that the first insertions
    // are checked as well.
    QAbstractItemModelTester issueTester(model->issueRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester itemTester(model->itemRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(model->values().isShown) << "nothing at all: no header either";

    setIssues({issue("i1", "reconnect"), issue("i2", "balance_difference")});
    EXPECT_EQ(ids(*model), (std::vector<std::string>{"i1", "i2."})) << "with no item, the last issue ends the section";
    // The items follow the issues, so i2 gets a divider and the last item loses it. The title
    // counts both kinds: 2 issues and 3 items make 5.
    model->setItems({series("s1"), charge("t1"), series("s2")});
    EXPECT_EQ(model->values().title, "Worth a second look · 5");
    EXPECT_EQ(ids(*model), (std::vector<std::string>{"i1", "i2", "series:s1", "charge:t1", "series:s2."}));

    const SecondLookRow &income = model->itemRowList()[0];
    EXPECT_EQ(income.icon, "rotate-ccw");
    EXPECT_EQ(income.amountText, "$1,250.00");
    EXPECT_TRUE(income.amountIsPositive);
    // The date has no year here but has one for the charge below, because the first falls in the
    // harness clock's year and the second does not.
    EXPECT_EQ(income.detail, "Mar 1 · tracked as income monthly, but 3 deposits are booked as refunds");
    const SecondLookRow &spend = model->itemRowList()[1];
    EXPECT_EQ(spend.icon, "piggy-bank");
    EXPECT_EQ(spend.amountText, "($140.00)");
    EXPECT_FALSE(spend.amountIsPositive);
    EXPECT_EQ(spend.detail, "Dec 30, 2024 · Travel has no budget this month");

    setIssues({});
    model->setItems({});
    EXPECT_FALSE(model->values().isShown);
}

TEST_F(SecondLookSectionTest, RowTextsOfSeriesAndCharges)
{
    struct Case
    {
        SecondLookItem item;
        const char *amount;
        bool positive;
        const char *detail;
    };
    // The sign follows the amount as shown: 0.004 rounds to $0.00 and is not positive, and -99.999
    // rounds to ($100.00). A single refund is worded as "a deposit". Dates that cannot be read,
    // such as "last week" or "30/12/2024", are shown as they came.
    const Case cases[] = {
        {series("s", 12.5, 1), "$12.50", true, "Mar 1 · tracked as income monthly, but a deposit is booked as a refund"},
        {series("s", 0.004, 2), "$0.00", false, "Mar 1 · tracked as income monthly, but 2 deposits are booked as refunds"},
        {series("s", 10, 2, "last week"), "$10.00", true, "last week · tracked as income monthly, but 2 deposits are booked as refunds"},
        {charge("t", -140, "2025-03-04"), "($140.00)", false, "Mar 4 · Travel has no budget this month"},
        {charge("t", -99.999, "30/12/2024"), "($100.00)", false, "30/12/2024 · Travel has no budget this month"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.detail);
        const auto model = section({c.item});
        const SecondLookRow &row = model->itemRowList().at(0);
        EXPECT_EQ(row.amountText, c.amount);
        EXPECT_EQ(row.amountIsPositive, c.positive);
        EXPECT_EQ(row.detail, c.detail);
    }
}

TEST_F(SecondLookSectionTest, KeepAndTheChargesLinksLeaveTheRowsToTheHost)
{
    const auto model = section({series("s1"), charge("t 1")});
    QSignalSpy kept(model.get(), &Model::keep);
    model->keepItem("charge:t 1");
    model->keepItem("series:s1");
    // An id that is in no row is ignored, so three calls give two signals.
    model->keepItem("series:gone");
    ASSERT_EQ(kept.count(), 2);
    EXPECT_EQ(kept.at(0).at(0).toString(), "charge:t 1");
    EXPECT_EQ(ids(*model).size(), 2u) << "Keep hides nothing by itself";

    model->setBudget("charge:t 1");
    EXPECT_EQ(opened(), "categories categoryId=cat_travel");
    model->trackAsRecurring("charge:t 1");
    EXPECT_EQ(opened(), "transactions transaction=t 1") << "the id is encoded in the link and read back whole";
    // The empty line proves that nothing was opened, since opened() cleared the transaction link
    // just before.
    model->setBudget("series:s1");
    EXPECT_EQ(opened(), "") << "a series has no budget link";
}

// Goes through Cancel, a successful stop and a refused one with the same dialog. The section hides
// a stopped row by itself, because the host's list still contains it until the next setItems.
TEST_F(SecondLookSectionTest, StopTrackingAsksFirstThenHidesTheRowUntilTheHostDropsIt)
{
    const auto model = section({series("s1"), series("s2")});
    model->askStopTracking("series:s1");
    auto *dialog = model->stopDialog();
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->values().title, "Stop tracking Acme payroll as income?");
    EXPECT_EQ(dialog->values().dialogWidth, 512);
    EXPECT_FALSE(dialog->values().hasCloseButton);
    EXPECT_EQ(button(dialog, 0).title, "Cancel");
    EXPECT_EQ(button(dialog, 1).title, "Stop tracking");

    press(dialog, 0);
    EXPECT_FALSE(dialog->isOpen()) << "Cancel";
    EXPECT_EQ(h.calls(Model::kDismissSeries), 0u);

    model->askStopTracking("series:s1");
    press(dialog, 1);
    // The press has only queued the request, and the pump gets it to the fake client. Until a
    // reply is given, the busy state can be looked at.
    pump();
    EXPECT_EQ(h.call(Model::kDismissSeries)->args, R"({"seriesId":"s1"})");
    EXPECT_EQ(model->values().busyId, "series:s1");
    EXPECT_TRUE(dialog->isOpen()) << "the dialog waits for the answer";
    EXPECT_TRUE(button(dialog, 0).isDisabled);
    EXPECT_TRUE(button(dialog, 1).isBusy);
    // Only the row being stopped is busy; s2 is not held up by it.
    EXPECT_TRUE(model->itemRowList()[0].isBusy);
    EXPECT_FALSE(model->itemRowList()[1].isBusy);
    // Events are processed after escape so that a close which comes a turn later would be noticed
    // too.
    dialog->escape();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isOpen()) << "no way out while it runs";

    reply(Model::kDismissSeries, "null");
    EXPECT_EQ(toastLine(), "No longer tracked as income | Acme payroll");
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(model->values().busyId, "");
    // s1 is hidden although the host has not dropped it, and s2 has become the final row. The
    // host's new list below must give the same result, neither bringing s1 back nor hiding s2.
    EXPECT_EQ(ids(*model), (std::vector<std::string>{"series:s2."}));
    model->setItems({series("s2")});
    EXPECT_EQ(ids(*model), (std::vector<std::string>{"series:s2."}));

    model->askStopTracking("series:s2");
    press(dialog, 1);
    pump();
    // The toast shows just the sentence in the middle: the "Uncaught Error: " prefix and the stack
    // line after the line break are taken off.
    refuse(Model::kDismissSeries, "Uncaught Error: Series not found\n    at handler");
    EXPECT_EQ(toastLine(), "! Couldn't stop tracking it | Series not found");
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(ids(*model), (std::vector<std::string>{"series:s2."})) << "a failed stop leaves the row";
}

TEST_F(SecondLookSectionTest, MarkAsRefundByHowTheReplyAndTheRunEnd)
{
    // The shared start of the reply is left open, and each case adds done, status and the closing
    // brace. The name hides the harness's reply(), which is why the loop calls it through this.
    const std::string reply = R"({"runId":"run_1","retyped":2,"alreadyRefund":0,"skippedSealed":1,"skippedOther":0)";
    struct Case
    {
        const char *name;
        std::string answer;
        std::vector<std::string> runValues; // the run's live values, when it is followed
        std::vector<std::string> toasts;    // the toast after the answer, then after the run's values
        bool rowShows;
    };
    // Success needs "done" as the status, so a reply with done true and status "failed" counts as
    // a failure. When a run is followed, the final numbers come from its last live value: 5
    // deposits, and not the 2 of the reply. The row returns after a failure unless the run says
    // that the series is no longer tracked, as in the last case.
    const Case cases[] = {
        {"done at once", reply + R"(,"done":true,"status":"done","ruleId":"rule_9"})", {},
         {"Acme payroll marked as a refund | 2 deposits are now refunds. 1 in a sealed month stayed as it was. New deposits will be "
          "refunds too."},
         false},
        {"done, but not finished", reply + R"(,"done":true,"status":"failed"})", {},
         {"! Couldn't finish marking Acme payroll as a refund | Couldn’t finish after 2 deposits. It’s still tracked as income. Try "
          "again."},
         true},
        {"not done, but no longer running", reply + R"(,"done":false,"status":"stopped"})", {},
         {"! Couldn't finish marking Acme payroll as a refund | Stopped after 2 deposits because the recurring item changed. It’s "
          "still tracked as income."},
         true},
        {"running, then done", reply + R"(,"done":false,"status":"running"})",
         {runJson("running", 3), runJson("done", 5, R"(,"ruleOutcome":"saved")")},
         {"Marking Acme payroll as a refund | Updating deposits… 2 deposits so far.",
          "Acme payroll marked as a refund | 5 deposits are now refunds. New deposits will be refunds too."},
         false},
        {"running, then failed untracked", reply + R"(,"done":false,"status":"running"})",
         {runJson("failed", 1, R"(,"seriesTracked":false,"unlinked":1)")},
         {"Marking Acme payroll as a refund | Updating deposits… 2 deposits so far.",
          "! Couldn't finish marking Acme payroll as a refund | Couldn’t finish after 1 deposit. It’s no longer tracked as income. Try "
          "again."},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new section for each case, because a row hidden by one case would otherwise be missing
        // from the next.
        const auto model = section({series("s1")});
        model->askMarkAsRefund("series:s1");
        auto *dialog = model->refundDialog();
        ASSERT_TRUE(dialog->isOpen());
        EXPECT_EQ(dialog->values().title, "Mark Acme payroll as a refund?");
        EXPECT_EQ(button(dialog, 1).title, "Mark as refund");
        press(dialog, 1);
        pump();
        EXPECT_EQ(h.call(Model::kMarkRefund)->args, R"({"seriesId":"s1"})");
        this->reply(Model::kMarkRefund, c.answer);
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_EQ(model->values().busyId, "");
        std::vector<std::string> toasts{toastLine()};
        // An empty list of values marks a reply that is final in itself, so no run is followed and
        // a single toast is expected.
        if (!c.runValues.empty()) {
            EXPECT_EQ(h.live(RefileRunWatcher::kQuery)->args, R"({"runId":"run_1"})");
            EXPECT_EQ(ids(*model).size(), 0u) << "hidden while the run goes on";
            // The toast is read after the last value, so one shown for a value in between is not
            // compared.
            for (const std::string &value : c.runValues)
                send(RefileRunWatcher::kQuery, value);
            toasts.push_back(toastLine());
        }
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_EQ(ids(*model).size(), c.rowShows ? 1u : 0u);
        // Checked for each case: the watch has to end with the run, and a final reply must not
        // have left one behind.
        EXPECT_FALSE(h.live(RefileRunWatcher::kQuery)) << "the run's watch has ended";
    }
}

// The section is destroyed between the reply and the end of the run. The keeper still holds the
// run, so its outcome is reported although no section is there to show the row.
TEST_F(SecondLookSectionTest, ARefundRunsFinalToastShowsAfterTheSectionHasGone)
{
    auto model = section({series("s1")});
    model->askMarkAsRefund("series:s1");
    press(model->refundDialog(), 1);
    pump();
    reply(Model::kMarkRefund, R"({"runId":"run_1","done":false,"status":"running","retyped":0,"alreadyRefund":0,)"
                              R"("skippedSealed":0,"skippedOther":0})");
    // The dialog goes with the model, so it must not be used after this.
    model.reset();
    EXPECT_EQ(runs.size(), 1);
    send(RefileRunWatcher::kQuery, runJson("done", 0));
    EXPECT_EQ(toastLine(), "Acme payroll marked as a refund | No deposits needed changing. It’s no longer tracked as income.");
    // The finished run is removed by a deferred delete, which waits for an event loop. None is
    // running in this test, so the delete is delivered by hand before the count is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(runs.size(), 0);
}

TEST_F(SecondLookSectionTest, AFailedRefundLeavesTheRowAndTheErrorLineAlone)
{
    // The error line is filled by a refused account check first, so that the later refund failure
    // has something it could wrongly clear or replace.
    setIssues({issue("i1", "reconnect")});
    const auto model = section({series("s1")});
    model->acknowledge("i1");
    pump();
    refuse(Model::kAcknowledge, "Uncaught Error: Not allowed");
    EXPECT_EQ(model->values().errorText, "Not allowed");

    model->askMarkAsRefund("series:s1");
    press(model->refundDialog(), 1);
    pump();
    // This message holds nothing worth showing to a user, so the toast falls back to "Please try
    // again."
    refuse(Model::kMarkRefund, "Server Error: InternalError");
    EXPECT_EQ(toastLine(), "! Couldn't mark it as a refund | Please try again.");
    EXPECT_EQ(ids(*model), (std::vector<std::string>{"i1", "series:s1."}));
    EXPECT_EQ(model->values().errorText, "Not allowed") << "only an account-check action changes the line";
}

TEST_F(SecondLookSectionTest, AccountCheckRowsByKind)
{
    struct Case
    {
        AccountIssue issue;
        const char *icon, *primary, *link;
        const char *comparison; // "" for none
        bool confirms, acknowledges;
    };
    // A comparison needs both amounts, so e and f have none. Confirming takes kind
    // "posted_amount_changed" and an actual amount: f offers it without an expected amount and
    // although it is acknowledged, while e does not. An acknowledged issue no longer offers
    // acknowledging. "sync_stale" has no texts of its own and gets the general icon and the link
    // to the account.
    const Case cases[] = {
        {issue("a", "reconnect", 1, 2), "link-2", "Open bank connections", "settings section=banks",
         "Earlier: $1.00 | Final: $2.00", false, true},
        {issue("b", "missing_payment", 15.5, -3), "calendar-x-2", "Review recurring payment", "recurring",
         "Earlier: $15.50 | Final: ($3.00)", false, true},
        {issue("c", "balance_difference", 0.004, 10), "scale", "View activity", "accounts accountId=acct 1",
         "Bank: $0.00 | Posted activity: $10.00", false, true},
        {issue("d", "posted_amount_changed", 5, 6), "alert-circle", "View activity", "accounts accountId=acct 1",
         "Earlier: $5.00 | Final: $6.00", true, true},
        {issue("e", "posted_amount_changed", 5), "alert-circle", "View activity", "accounts accountId=acct 1", "", false, true},
        {issue("f", "posted_amount_changed", std::nullopt, 6, true), "alert-circle", "View activity",
         "accounts accountId=acct 1", "", true, false},
        {issue("g", "sync_stale", 1, 2, true), "alert-circle", "View activity", "accounts accountId=acct 1",
         "Earlier: $1.00 | Final: $2.00", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.issue.kind.str());
        // Replaces the issue of the case before, so the section built next has exactly one row to
        // read.
        setIssues({c.issue});
        const auto model = section();
        const AccountCheckRow &row = model->issueRowList().at(0);
        EXPECT_EQ(row.icon, c.icon);
        EXPECT_EQ(row.primaryTitle, c.primary);
        EXPECT_EQ(row.detail, "Checking · Off by $12.00");
        // Both halves are joined into one string, and a row without a comparison becomes "" to
        // match the table.
        EXPECT_EQ(row.hasComparison ? (row.comparisonFirst + " | " + row.comparisonSecond).toStdString() : "", c.comparison);
        EXPECT_EQ(row.offersConfirmAmount, c.confirms);
        EXPECT_EQ(row.offersAcknowledge, c.acknowledges);
        model->openIssue(QString::fromStdString(row.id));
        EXPECT_EQ(opened(), c.link);
    }
}

TEST_F(SecondLookSectionTest, AccountCheckActionsReportInTheLineAndChangeNothingElse)
{
    setIssues({issue("i1", "posted_amount_changed", 40, 42.5), issue("i2", "reconnect")});
    const auto model = section({series("s1")});

    model->confirmAmount("i1");
    pump();
    // The amount sent is the actual 42.5 and not the expected 40, so confirming accepts what was
    // posted.
    EXPECT_EQ(h.call(Model::kConfirmPostedAmount)->args, R"({"issueId":"i1","actualAmount":42.5})");
    EXPECT_TRUE(model->issueRowList()[0].isBusy);
    EXPECT_FALSE(model->issueRowList()[1].isBusy);
    // The message is empty here and the reason comes in the last argument, and the line has to
    // show that reason.
    refuseWith(Model::kConfirmPostedAmount, "", "Issue already resolved");
    EXPECT_EQ(model->values().errorText, "Issue already resolved");
    EXPECT_FALSE(model->issueRowList()[0].isBusy);
    EXPECT_EQ(toastLine(), "(none)") << "an inline line, not a toast";

    model->acknowledge("i2");
    pump();
    // Read before any reply is given, so the line was cleared by the start of the action and not
    // by its success.
    EXPECT_EQ(model->values().errorText, "") << "the next action clears the line as it starts";
    EXPECT_EQ(h.call(Model::kAcknowledge)->args, R"({"issueId":"i2"})");
    reply(Model::kAcknowledge, "null");
    EXPECT_EQ(model->values().busyId, "");
    // i2 is still listed after a successful acknowledge. Unlike a stopped series, an issue is not
    // hidden by the section and leaves when the facade's list changes.
    EXPECT_EQ(ids(*model), (std::vector<std::string>{"i1", "i2", "series:s1."})) << "the live list decides";

    model->acknowledge("i1");
    pump();
    refuse(Model::kAcknowledge, "ServerError");
    EXPECT_EQ(model->values().errorText, "Please try again.");
    // The same issue arrives again, now acknowledged. Its row changes, but the error of the last
    // action stays until another account-check action starts.
    setIssues({issue("i1", "posted_amount_changed", 40, 42.5, true)});
    EXPECT_FALSE(model->issueRowList()[0].offersAcknowledge) << "acknowledged: the note instead";
    EXPECT_EQ(model->values().errorText, "Please try again.") << "a new list keeps the line";
}

} // namespace
} // namespace fenlark::inbox::testing
