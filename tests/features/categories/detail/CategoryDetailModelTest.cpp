// The category panel's model over fake services: what it loads and when, which replies it drops,
// what its budget editor and its changes send, and the deletion.
#include "features/categories/detail/page/CategoryDetailModel.h"
#include "features/ledgerkit/feed/page/TransactionFeedListModel.h"
#include "shell/SlideOverPresenter.h"
#include "FakeCategoryDetailServices.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::categories::detail {
namespace {

using testing::FakeCategoryDetailServices;
using Calls = std::vector<std::string>;

records::BudgetCategory detailCategory(const char *type = "Expense")
{
    records::BudgetCategory c;
    c.id = "c1";
    c.name = "Groceries";
    c.type = type;
    c.isActive = true;
    c.categoryGroupId = records::Text("g1");
    c.color = records::Text("#22AA44");
    return c;
}

// One month only, March 2025, the month the panel opens on. Any other month therefore has no
// trend, which several tests rely on.
std::vector<records::CategoryMonthlyTrend> detailTrends(double budget)
{
    records::CategoryMonthlyTrend t;
    t.month = "2025-03";
    t.monthName = "March";
    t.spent = 40;
    t.budget = budget;
    return {t};
}

// A summary with just its month and base budget. The rollover fields keep their defaults unless a
// test sets them.
records::BudgetRolloverMonthlySummary detailSummary(const char *month, double baseBudget)
{
    records::BudgetRolloverMonthlySummary s;
    s.month = month;
    s.effectiveMonth = month;
    s.baseBudget = baseBudget;
    return s;
}

// A final page: isDone is true, so nothing follows it. Tests that need more pages clear the flag
// and add a cursor. The ids double as descriptions.
records::CategoryTransactionsPage detailPage(std::initializer_list<const char *> ids)
{
    records::CategoryTransactionsPage p;
    for (const char *id : ids) {
        records::BudgetTransaction t;
        t.id = id;
        t.date = "2025-03-04";
        t.month = "2025-03";
        t.type = "Expense";
        t.amount = -12;
        t.description = id;
        p.page.push_back(t);
    }
    p.isDone = true;
    return p;
}

// A panel on c1 with the facade's list holding it, its trends, first page and summary asked for.
struct DetailPanel
{
    explicit DetailPanel(const char *type = "Expense", bool readOnly = false)
    {
        // The list is filled before the model is built and holds the same category the model is
        // given, so both sources agree at the start.
        services.categoryList = {detailCategory(type)};
        services.readOnly = readOnly;
        model = std::make_unique<CategoryDetailModel>(services, detailCategory(type));
        model->appear();
    }

    // Every first load answered: trends with the month's budget, an empty list, no summary.
    void settle(double budget = 150)
    {
        // back() answers the latest request, so settle() fits only while the loads it answers are
        // the newest ones.
        services.trends.back().succeed(detailTrends(budget));
        services.pages.back().succeed(detailPage({}));
        // An Income category asks for no summary, and back() on an empty vector is undefined.
        if (!services.summaries.empty())
            services.summaries.back().succeed(std::nullopt);
        // Empties the log, so a test that settles first compares just the calls its own steps
        // cause.
        services.takeCalls();
    }

    // Declared before the model, which is built on it and so must be destroyed first.
    FakeCategoryDetailServices services;
    std::unique_ptr<CategoryDetailModel> model;
};

TEST(CategoryDetailModelTest, LoadPassAsksForEverythingAtOnceAndActivationOnlyForWhatIsMissing)
{
    DetailPanel p;
    // None of the three has been answered yet, so no load waits for another.
    EXPECT_EQ(p.services.takeCalls(), (Calls{"trends c1", "page c1 first", "summary 2025-03 c1"}));

    p.services.trends.back().succeed({});
    p.services.pages.back().succeed(detailPage({}));
    // Trends and page have succeeded, though both came back empty, and just the summary failed.
    // That makes it the one load activation has to repeat.
    p.services.summaries.back().fail(realtime::ClientError::serverError("offline"));
    // Leaving the foreground must not trigger the retry; only the change to active below does.
    p.model->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(p.services.takeCalls().empty());
    p.model->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(p.services.takeCalls(), Calls{"summary 2025-03 c1"}) << "empty trends count as loaded";

    p.services.summaries.back().succeed(detailSummary("2025-03", 100));
    p.model->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(p.services.takeCalls().empty());
}

TEST(CategoryDetailModelTest, ARepliesForAnOlderMonthOrAnOlderTrendLoadAreDropped)
{
    DetailPanel p;
    p.services.takeCalls();
    p.model->selectChartMonth(QStringLiteral("2025-03"));
    EXPECT_TRUE(p.services.takeCalls().empty()) << "the month already shown";
    p.model->selectChartMonth(QStringLiteral("2025-02"));
    EXPECT_EQ(p.services.takeCalls(), Calls{"summary 2025-02 c1"});
    // Index 0 is March's request from the opening and index 1 is February's. March answers late,
    // after the switch, and its 500 must not appear as February's budget.
    p.services.summaries[0].succeed(detailSummary("2025-03", 500));
    EXPECT_FALSE(p.model->hasBudget()) << "March's summary reached February";
    // The trends are still unanswered here, so the $200.00 can come only from the summary's base
    // budget.
    p.services.summaries[1].succeed(detailSummary("2025-02", 200));
    EXPECT_EQ(p.model->budgetAmountText(), QStringLiteral("$200.00"));

    // A second trend load (a retry) overtakes the first: the first, finishing last, is stale.
    p.model->selectChartMonth(QStringLiteral("2025-03"));
    // With no summary for March the amount falls back to the trends, which is what lets the next
    // lines tell the two trend loads apart.
    p.services.summaries.back().succeed(std::nullopt);
    p.model->retryTrends();
    // Index 1 is the retry, index 0 the load from the opening. If the last to arrive won, the
    // amount would end at $100.00.
    p.services.trends[1].succeed(detailTrends(300));
    p.services.trends[0].succeed(detailTrends(100));
    EXPECT_EQ(p.model->budgetAmountText(), QStringLiteral("$300.00"));
}

TEST(CategoryDetailModelTest, ChartColumnsBudgetLineAndJumpFollowTheTrends)
{
    DetailPanel p;
    EXPECT_EQ(p.model->chartJumpIndex(), -1) << "nothing to land on before the trends";
    EXPECT_FALSE(p.model->showsBudgetLine());

    // Fields in order: month key, month name, spent, budget.
    const auto trend = [](const char *key, const char *name, double spent, double budget) {
        return records::CategoryMonthlyTrend{key, name, spent, budget};
    };
    // Handed over out of order. The bars must be sorted by month key, giving December 2024 at
    // index 0, January at 1 and April at 2, and the jump checks below count on those positions.
    p.services.trends.back().succeed({trend("2025-04", "April", 50, 200), trend("2024-12", "December", 100, 0),
                                      trend("2025-01", "January", 0, 0)});
    const QVariantList bars = p.model->bars();
    ASSERT_EQ(bars.size(), 3);
    const QVariantMap first = bars[0].toMap();
    EXPECT_EQ(first[QStringLiteral("accessibleLabel")], QStringLiteral("December: $100.00"));
    EXPECT_EQ(first[QStringLiteral("year")], QStringLiteral("2024"));

    // March has no trend: the line takes April's budget, the latest positive one.
    EXPECT_TRUE(p.model->showsBudgetLine());
    EXPECT_EQ(p.model->budgetLineText(), QStringLiteral("$200.00"));
    // 160 * 200 / 220 is about 145.45, and 24 more makes 169.45. The 220.0 keeps the division in
    // floating point.
    EXPECT_NEAR(p.model->budgetLineRise(), 160 * 200 / 220.0 + 24, 1e-9);
    EXPECT_DOUBLE_EQ(p.model->chartBarAreaHeight() + p.model->chartLabelHeight(), 194);

    EXPECT_EQ(p.model->chartJumpIndex(), 1) << "March lands on January, the latest month before it";
    // No signal or reload follows this change. The index moves to April, the latest month before
    // June, because it is worked out on each call.
    p.services.today = "2025-06";
    EXPECT_EQ(p.model->chartJumpIndex(), 2) << "today is read afresh";

    p.model->retryTrends();
    // The new load replaces all three trends, so April's 200 is gone and January's 0 is no budget
    // to draw.
    p.services.trends.back().succeed({trend("2025-01", "January", 30, 0)});
    EXPECT_FALSE(p.model->showsBudgetLine()) << "no budget anywhere";
    EXPECT_EQ(p.model->budgetLineText(), QString());
}

TEST(CategoryDetailModelTest, SaveSendsTheAmountAndThePolicyOnlyForBudgetCategoriesThenReloads)
{
    struct Case
    {
        const char *type;
        // A QVariant, because the amount field can be empty. The Income case sends an empty draft
        // as 0, and the -20 case shows a negative amount raised to 0.
        QVariant draft;
        // The full log entry of the fake. An Income category must send no policy part, although
        // the loop fills the policy drafts for it as well.
        std::string sent;
    } cases[] = {
        {"Expense", 250.0, "setBudget c1 2025-03 250.000000 policy on 2025-01 12.500000"},
        {"Expense", -20.0, "setBudget c1 2025-03 0.000000 policy on 2025-01 12.500000"},
        {"Income", QVariant(), "setBudget c1 2025-03 0.000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        DetailPanel p(c.type);
        // Settles with the default budget of 150, which is the amount the editor is then expected
        // to start from.
        p.settle();
        p.model->beginBudgetEdit();
        ASSERT_TRUE(p.model->isEditingBudget());
        EXPECT_EQ(p.model->budgetDraft(), QVariant(150.0)) << "the editor starts from the budget shown";
        p.model->setBudgetDraft(c.draft);
        p.model->setRolloverEnabledDraft(true);
        p.model->setRolloverEffectiveMonthDraft(QStringLiteral("2025-01"));
        p.model->setRolloverOpeningBalanceDraft(12.5);
        p.model->saveBudget();
        p.model->saveBudget();
        EXPECT_EQ(p.services.takeCalls(), Calls{c.sent}) << "a second press while saving sends nothing";
        // The editor closes on the press, before the reply has arrived.
        EXPECT_FALSE(p.model->isEditingBudget());
        // The reloads start on the good reply, not on the press: the log held just the write until
        // now.
        p.services.writes.back().succeed("null");
        // The summary is asked for again only for Expense, matching the first load. The
        // transaction list is not reloaded after a budget change.
        const Calls reloads = std::string(c.type) == "Expense" ? Calls{"trends c1", "summary 2025-03 c1"} : Calls{"trends c1"};
        EXPECT_EQ(p.services.takeCalls(), reloads);
        // The reloads are still unanswered at this point, so saving ends with the write's reply
        // and does not wait for them.
        EXPECT_FALSE(p.model->isSavingBudget());
    }
}

TEST(CategoryDetailModelTest, AmountButtonIsSpokenForTheMonthShown)
{
    DetailPanel p;
    p.settle(150);
    EXPECT_EQ(p.model->budgetAmountAccessibleName(), QStringLiteral("Budget $150.00"));
    EXPECT_EQ(p.model->budgetAmountAccessibleHint(), QStringLiteral("Click to set the budget for Mar"));
    p.model->selectChartMonth(QStringLiteral("2025-02"));
    // No summary and, since the only trend is March's, nothing to fall back on: both sources of an
    // amount are empty.
    p.services.summaries.back().succeed(std::nullopt);
    EXPECT_EQ(p.model->budgetAmountAccessibleName(), QStringLiteral("No budget set")) << "February has no trend";
    EXPECT_EQ(p.model->budgetAmountAccessibleHint(), QStringLiteral("Click to set the budget for Feb"));
}

TEST(CategoryDetailModelTest, OpeningBalanceFieldKeepsTheLastBalanceThatRead)
{
    // Blank text reads as 0 and brackets mean a negative amount; a currency sign and thousands
    // comma are accepted. "12abc" does not read, so the 7 set beforehand stays, rather than 12 or
    // 0.
    struct Case
    {
        const char *typed;
        double balance;
    } cases[] = {{"-40.5", -40.5}, {"(12.00)", -12}, {"  ", 0}, {"12abc", 7}, {"$1,000", 1000}};
    for (const Case &c : cases) {
        DetailPanel p;
        p.settle();
        p.model->beginBudgetEdit();
        // 7 is the expected result of none of the readable inputs, so a kept balance cannot be
        // mistaken for a parsed one.
        p.model->setRolloverOpeningBalanceDraft(7);
        p.model->setRolloverOpeningBalanceText(QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(p.model->rolloverOpeningBalanceDraft(), c.balance) << c.typed;
    }
}

TEST(CategoryDetailModelTest, EffectiveMonthChoicesCarryTheirKeyAndFullName)
{
    DetailPanel p;
    p.settle();
    const QVariantList options = p.model->effectiveMonthOptions();
    // April 2023 to March 2026 is 9 + 12 + 12 + 3 = 36 months. With March 2025 as the current
    // month, that is 23 before it, itself, and 12 after.
    ASSERT_EQ(options.size(), 36);
    EXPECT_EQ(options.front().toMap(), (QVariantMap{{QStringLiteral("value"), QStringLiteral("2023-04")},
                                                    {QStringLiteral("label"), QStringLiteral("April 2023")}}));
    EXPECT_EQ(options.back().toMap().value(QStringLiteral("value")), QStringLiteral("2026-03"));
}

TEST(CategoryDetailModelTest, AFailedChangeShowsItsMessage)
{
    // A function error shows its JSON string without the quotes; an error with no text gets the
    // general message instead of a blank line.
    struct Case
    {
        realtime::ClientError error;
        QString shown;
    } cases[] = {
        {realtime::ClientError::functionError("Uncaught", "\"Budgets are locked.\""), QStringLiteral("Budgets are locked.")},
        {realtime::ClientError::serverError(""), QStringLiteral("Something went wrong. Try again.")},
    };
    for (const Case &c : cases) {
        DetailPanel p;
        p.settle();
        p.model->beginBudgetEdit();
        // Saved with the drafts untouched, so the entry checked below also pins the editor's
        // defaults when there is no summary: the budget shown, policy off, the month shown,
        // balance 0.
        p.model->saveBudget();
        p.services.writes.back().fail(c.error);
        EXPECT_EQ(p.model->mutationError(), c.shown);
        EXPECT_FALSE(p.model->isSavingBudget());
        // Holds the write alone. The reloads a good reply would start are absent.
        EXPECT_EQ(p.services.takeCalls(), Calls{"setBudget c1 2025-03 150.000000 policy off 2025-03 0.000000"}) << "no reload";
    }
}

TEST(CategoryDetailModelTest, NameGroupColourAndIconChangesSendOnlyRealChanges)
{
    using Action = std::function<void(CategoryDetailModel &)>;
    // Runs a whole rename: begin, draft, commit. The lambda keeps only the pointer, which is fine
    // for the string literals passed here, as they last for the whole run.
    const auto rename = [](const char *draft) {
        return Action([draft](CategoryDetailModel &m) {
            m.beginRename();
            m.setNameDraft(QString::fromUtf8(draft));
            m.commitRename();
        });
    };
    struct Case
    {
        const char *what;
        Action act;
        // An empty list means the action must send nothing.
        Calls sent;
    } cases[] = {
        {"new name", rename("  Food \n"), {"update c1 name=Food"}},
        {"same name", rename(" Groceries "), {}},
        {"blank name", rename("   "), {}},
        {"other group", [](CategoryDetailModel &m) { m.moveToGroup(QStringLiteral("g2")); }, {"update c1 group=g2"}},
        {"same group", [](CategoryDetailModel &m) { m.moveToGroup(QStringLiteral("g1")); }, {}},
        {"no group", [](CategoryDetailModel &m) { m.moveToGroup({}); }, {}},
        {"colour", [](CategoryDetailModel &m) { m.setCategoryColor(QStringLiteral("FF0000")); }, {"update c1 color=FF0000"}},
        {"no colour", [](CategoryDetailModel &m) { m.setCategoryColor({}); }, {}},
        {"icon", [](CategoryDetailModel &m) { m.setCategoryIcon(QStringLiteral("🍎")); }, {"update c1 icon=🍎"}},
        {"closing while renaming", [](CategoryDetailModel &m) {
             m.beginRename();
             m.setNameDraft(QStringLiteral("Food"));
             // Closing the panel commits an open rename instead of losing it.
             m.disappear();
         }, {"update c1 name=Food"}},
        {"focus lost before the field had it", [](CategoryDetailModel &m) {
             m.beginRename();
             m.setNameDraft(QStringLiteral("Food"));
             // A loss with no gain before it is not the user leaving the field. If it committed,
             // the cancel after it would come too late and an update would be in the log.
             m.nameFocusChanged(false);
             m.cancelRename();
         }, {}},
        {"focus lost after the field had it", [](CategoryDetailModel &m) {
             m.beginRename();
             m.nameFocusChanged(true);
             m.setNameDraft(QStringLiteral("Food"));
             m.nameFocusChanged(false);
             // The first loss has already committed and ended the rename, so this repeat must not
             // send a second update.
             m.nameFocusChanged(false);
         }, {"update c1 name=Food"}},
        {"cancelled rename", [](CategoryDetailModel &m) {
             m.beginRename();
             m.setNameDraft(QStringLiteral("Food"));
             m.cancelRename();
             // The cancel dropped the draft, so a commit arriving afterwards has nothing to send.
             m.commitRename();
         }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DetailPanel p;
        p.settle();
        c.act(*p.model);
        EXPECT_EQ(p.services.takeCalls(), c.sent);
        // Checked for each case: blank, unchanged and cancelled names end the rename just as a
        // sent one does.
        EXPECT_FALSE(p.model->isEditingName());
    }
}

records::BudgetCategoryGroup detailGroup(const char *id, const char *name, const char *type = "Expense", bool active = true)
{
    records::BudgetCategoryGroup g;
    g.id = id;
    g.name = name;
    g.type = type;
    g.isActive = active;
    return g;
}

TEST(CategoryDetailModelTest, HeaderDotTakesOnlySixHexDigitsElseTheAccent)
{
    struct Case
    {
        // Tells an absent colour (nullopt) from a stored empty one. Both must give no colour of
        // their own.
        std::optional<const char *> stored;
        // An invalid QVariant stands for no usable colour. Surrounding space, a leading # and
        // either letter case are accepted, but three digits (#abc) and eight (22C55E80) are not.
        QVariant dot;
    } cases[] = {
        {"22C55E", QColor(0x22, 0xC5, 0x5E)},
        {"#22aa44", QColor(0x22, 0xAA, 0x44)},
        {" 0477D9\n", QColor(0x04, 0x77, 0xD9)},
        {"#abc", QVariant()},
        {"22C55E80", QVariant()},
        {"", QVariant()},
        {std::nullopt, QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.value_or("absent"));
        DetailPanel p;
        auto category = detailCategory();
        category.color = c.stored ? std::optional(records::Text(*c.stored)) : std::nullopt;
        p.services.categoryList = {category};
        // The model was built with #22AA44. refresh() makes it take the category again from the
        // services' list, which is how the case's colour reaches it.
        p.model->refresh();
        EXPECT_EQ(p.model->dotColor(), c.dot);
    }
}

TEST(CategoryDetailModelTest, GroupRowNamesTheChosenCompatibleGroupAndOffersItOnlyToEditors)
{
    // Label and enabled state follow separate rules. The label needs the category's own group to
    // be active and of its type. The row is open when at least one such group exists and the user
    // may edit. So an Income g1 beside an Expense g2 gives "Select group" with the row open, while
    // a viewer sees "Everyday" with the row closed.
    struct Case
    {
        const char *what;
        std::optional<const char *> groupId;
        std::vector<records::BudgetCategoryGroup> groups;
        bool readOnly;
        QString label;
        bool enabled;
    } cases[] = {
        {"chosen group", "g1", {detailGroup("g2", "Home"), detailGroup("g1", "Everyday")}, false, QStringLiteral("Everyday"), true},
        {"no group yet", std::nullopt, {detailGroup("g1", "Everyday")}, false, QStringLiteral("Select group"), true},
        {"group of the other type", "g1", {detailGroup("g1", "Salary", "Income"), detailGroup("g2", "Home")}, false,
         QStringLiteral("Select group"), true},
        {"only inactive or other groups", "g1", {detailGroup("g1", "Old", "Expense", false), detailGroup("g2", "Pay", "Income")}, false,
         QStringLiteral("Select group"), false},
        {"viewer", "g1", {detailGroup("g1", "Everyday")}, true, QStringLiteral("Everyday"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DetailPanel p("Expense", c.readOnly);
        auto category = detailCategory();
        // Sets or clears the group id, overriding the g1 that detailCategory() puts in.
        category.categoryGroupId = c.groupId ? std::optional(records::Text(*c.groupId)) : std::nullopt;
        p.services.categoryList = {category};
        p.services.groupList = c.groups;
        p.model->refresh();
        EXPECT_EQ(p.model->groupLabel(), c.label);
        EXPECT_EQ(p.model->canChangeGroup(), c.enabled);
    }
}

TEST(CategoryDetailModelTest, GroupRowIsClosedWhileADeletionRuns)
{
    DetailPanel p;
    p.services.groupList = {detailGroup("g1", "Everyday"), detailGroup("g2", "Home")};
    p.model->refresh();
    p.settle();
    // Attached after the setup, so it counts only signals raised by the deletion steps.
    QSignalSpy changed(p.model.get(), &CategoryDetailModel::groupPickerChanged);
    ASSERT_TRUE(p.model->canChangeGroup());
    p.model->requestDeletion();
    // The impact query is still unanswered: confirming does not wait for the count.
    p.model->confirmDeletion();
    EXPECT_FALSE(p.model->canChangeGroup());
    // Without this signal a bound view would go on showing the row as open. How many times it is
    // raised does not matter.
    EXPECT_GT(changed.count(), 0);
    // A failed deletion leaves the category in place, so the row must open again.
    p.services.writes.back().fail(realtime::ClientError::serverError(""));
    EXPECT_TRUE(p.model->canChangeGroup());
}

TEST(CategoryDetailModelTest, AFailedGroupMoveHasItsOwnFallback)
{
    struct Case
    {
        const char *what;
        std::function<void(CategoryDetailModel &)> act;
        QString shown;
    } cases[] = {
        {"group", [](CategoryDetailModel &m) { m.moveToGroup(QStringLiteral("g2")); }, QStringLiteral("Couldn't move the category. Try again.")},
        {"colour", [](CategoryDetailModel &m) { m.setCategoryColor(QStringLiteral("FF0000")); }, QStringLiteral("Something went wrong. Try again.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DetailPanel p;
        p.settle();
        c.act(*p.model);
        // Both cases get the same empty error, so the two messages can differ only by the kind of
        // change that failed.
        p.services.writes.back().fail(realtime::ClientError::serverError(""));
        EXPECT_EQ(p.model->mutationError(), c.shown);
    }
}

TEST(CategoryDetailModelTest, ViewersGetNoWrites)
{
    DetailPanel p("Expense", true);
    p.settle();
    p.model->beginBudgetEdit();
    // Called although the editor was refused, and confirmDeletion() below likewise: the second
    // step must send nothing by itself, not merely be out of reach.
    p.model->saveBudget();
    p.model->beginRename();
    p.model->setCategoryColor(QStringLiteral("FF0000"));
    p.model->moveToGroup(QStringLiteral("g2"));
    p.model->requestDeletion();
    p.model->confirmDeletion();
    // Covers reads too: a viewer's deletion request does not even ask for the impact.
    EXPECT_TRUE(p.services.takeCalls().empty());
    EXPECT_FALSE(p.model->canEdit());
    EXPECT_FALSE(p.model->isEditingBudget());
}

TEST(CategoryDetailModelTest, DeletionMessageFollowsTheImpactAndTheOutcome)
{
    DetailPanel p;
    p.settle();
    QSignalSpy dismissed(p.model.get(), &CategoryDetailModel::dismissRequested);
    p.model->requestDeletion();
    EXPECT_TRUE(p.model->isConfirmingDelete());
    // Just the opening is compared, leaving the rest of the message free to change. This is the
    // wording until the impact is known.
    EXPECT_TRUE(p.model->deletionMessage().startsWith(QStringLiteral("Transactions using \"Groceries\" will be reassigned.")));
    p.services.impacts.back().succeed(CategoryDeletionImpact{3, "Other"});
    EXPECT_TRUE(p.model->deletionMessage().startsWith(QStringLiteral("3 transactions will be reassigned to \"Other\".")));

    p.model->confirmDeletion();
    EXPECT_FALSE(p.model->isConfirmingDelete());
    EXPECT_TRUE(p.model->isDeleting());
    // The impact is asked for when the question opens and the deletion is sent only on
    // confirmation.
    EXPECT_EQ(p.services.takeCalls(), (Calls{"impact c1", "delete c1"}));
    p.services.writes.back().fail(realtime::ClientError::serverError(""));
    EXPECT_FALSE(p.model->isDeleting());
    EXPECT_EQ(p.model->mutationError(), QStringLiteral("Something went wrong. Try again."));
    EXPECT_EQ(dismissed.count(), 0);

    p.model->requestDeletion();
    // This is the second request. The count of 3 from the first must not be reused when the new
    // query fails.
    p.services.impacts.back().fail(realtime::ClientError::serverError("down"));
    EXPECT_TRUE(p.model->deletionMessage().startsWith(QStringLiteral("Transactions using"))) << "a failed query shows no count";
    p.model->confirmDeletion();
    p.services.writes.back().succeed("null");
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_TRUE(p.model->isDeleting()) << "the panel stays disabled until it closes";
    // The message from the first, failed attempt has to be gone by now.
    EXPECT_TRUE(p.model->mutationError().isEmpty());
}

TEST(CategoryDetailModelTest, FeedFollowsThePages)
{
    // Built by hand rather than as a DetailPanel, whose constructor calls appear(), so the state
    // before any load can be checked.
    FakeCategoryDetailServices services;
    services.categoryList = {detailCategory()};
    CategoryDetailModel model(services, detailCategory());
    // Checks the feed's row signals against its contents at every change and aborts on a mismatch.
    // Declared after the model, so it is destroyed before the feed it watches.
    QAbstractItemModelTester tester(model.feed(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.listState(), CategoryDetailModel::ListState::Placeholder);
    model.appear();
    services.pages.back().succeed(detailPage({"t1", "t2"}));
    EXPECT_EQ(model.listState(), CategoryDetailModel::ListState::Feed);
    EXPECT_NE(model.feed()->transactionOf("t2"), nullptr);

    model.reloadAfterTransactionEdit();
    // The reloaded first page replaces the list instead of being merged into it, so t2 disappears.
    services.pages.back().succeed(detailPage({"t1"}));
    EXPECT_EQ(model.feed()->transactionOf("t2"), nullptr);
    model.reloadAfterTransactionEdit();
    // This error has a text of its own, which is shown unchanged.
    services.pages.back().fail(realtime::ClientError::serverError("down"));
    EXPECT_EQ(model.transactionsError(), QStringLiteral("down"));
}

// A short page that leaves the loading row in view asks for the next one at once; once the row
// is out of view, or a page fails, nothing more is asked for by itself.
TEST(CategoryDetailModelTest, PagesKeepComingWhileTheLoadingRowStaysInView)
{
    const auto pageOf = [](std::initializer_list<const char *> ids, const char *cursor) {
        auto page = detailPage(ids);
        // Undoes the final-page flag from detailPage(), so that the cursor leads to another page.
        page.isDone = false;
        page.continueCursor = cursor;
        return page;
    };
    DetailPanel panel;
    panel.services.pages.back().succeed(pageOf({"t1"}, "p2"));
    // Clears the three opening calls, leaving only page requests to compare.
    panel.services.takeCalls();

    panel.model->setLoadingRowShown(true);
    EXPECT_EQ(panel.services.takeCalls(), Calls{"page c1 p2"});
    panel.model->setLoadingRowShown(true);
    EXPECT_TRUE(panel.services.takeCalls().empty()) << "one page in flight at a time";
    // The view reports nothing new here. The reply itself triggers the request for p3, because the
    // row was last reported in view.
    panel.services.pages.back().succeed(pageOf({"t2"}, "p3"));
    EXPECT_EQ(panel.services.takeCalls(), Calls{"page c1 p3"});
    panel.services.pages.back().fail(realtime::ClientError::serverError("down"));
    EXPECT_TRUE(panel.services.takeCalls().empty()) << "a failure waits for the retry";

    panel.model->retryTransactions();
    // The cursor is the one that failed, so no page is skipped.
    EXPECT_EQ(panel.services.takeCalls(), Calls{"page c1 p3"});
    // Hidden while p3 is still in flight. Its reply brings the cursor p4, but nobody is looking at
    // the end of the list any more.
    panel.model->setLoadingRowShown(false);
    panel.services.pages.back().succeed(pageOf({"t3"}, "p4"));
    EXPECT_TRUE(panel.services.takeCalls().empty());
}

// A panel whose first page holds t1 and t2, every first load answered.
struct ListedPanel : DetailPanel
{
    // The base constructor has already called appear(), so the requests exist. The default type is
    // Expense, which asks for a summary, so back() needs no check here.
    ListedPanel()
    {
        services.trends.back().succeed(detailTrends(150));
        services.pages.back().succeed(detailPage({"t1", "t2"}));
        services.summaries.back().succeed(std::nullopt);
        services.takeCalls();
    }
};

TEST(CategoryDetailModelTest, RowsOpenTheirEditorOnThePanelsOwnPresenterAndOnlyItsOwnCloseReloads)
{
    using Action = std::function<void(CategoryDetailModel &)>;
    const auto open = [](const char *id) {
        return Action([id](CategoryDetailModel &m) { m.openTransaction(QString::fromLatin1(id)); });
    };
    // Closing through the presenter is how an editor ends itself, possibly with a saved change, so
    // it reloads. closeEditor() is the panel's own way of closing it and does not.
    const Action editorClosesItself = [](CategoryDetailModel &m) { m.transactionPresenter()->close(); };
    const Action closeColumn = [](CategoryDetailModel &m) { m.closeEditor(); };
    const Calls reload{"trends c1", "page c1 first", "summary 2025-03 c1"};
    struct Case
    {
        const char *what;
        std::vector<Action> acts;
        QString routeId;
        Calls sent;
        // True by default, so only the case without an editor has to name it.
        bool hasEditor = true;
    } cases[] = {
        {"a row", {open("t1")}, QStringLiteral("transaction:t1"), {}},
        {"another row while open", {open("t1"), open("t2")}, QStringLiteral("transaction:t2"), {}},
        {"a row not loaded", {open("t9")}, {}, {}},
        {"no editor in this window", {open("t1")}, {}, {}, false},
        {"the editor closes itself", {open("t1"), editorClosesItself}, {}, reload},
        {"it closes itself after another row replaced it", {open("t1"), open("t2"), editorClosesItself, editorClosesItself}, {}, reload},
        {"the column closed from outside", {open("t1"), closeColumn}, {}, {}},
        {"a route none while nothing is edited", {editorClosesItself, closeColumn}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ListedPanel p;
        // Set before the actions run. Without an editor to open, the panel's own presenter must
        // stay without a route.
        p.services.hasEditor = c.hasEditor;
        for (const Action &act : c.acts)
            act(*p.model);
        EXPECT_EQ(p.model->transactionPresenter()->routeId(), c.routeId);
        // In the case with two closes one reload is expected: the first close ends the edit, and
        // the second finds nothing being edited. Replacing t1 by t2 does not count as a close.
        EXPECT_EQ(p.services.takeCalls(), c.sent);
    }
}

TEST(CategoryDetailModelTest, WhatLiesOverThePanelPutsTheEditorBeforeAPicker)
{
    using Overlay = CategoryDetailModel::Overlay;
    ListedPanel p;
    QSignalSpy changes(p.model.get(), &CategoryDetailModel::overlayChanged);
    EXPECT_EQ(p.model->overlay(), Overlay::NoOverlay);
    p.model->showPicker(CategoryDetailModel::Picker::Color);
    EXPECT_EQ(p.model->overlay(), Overlay::ColorPickerOverlay);
    // Opened with the colour picker still up. The picker is covered, not cleared, as the return to
    // it after the close shows.
    p.model->openTransaction(QStringLiteral("t1"));
    EXPECT_EQ(p.model->overlay(), Overlay::EditorOverlay);
    p.model->transactionPresenter()->close();
    EXPECT_EQ(p.model->overlay(), Overlay::ColorPickerOverlay) << "the picker was under the editor";
    p.model->showPicker(CategoryDetailModel::Picker::Icon);
    EXPECT_EQ(p.model->overlay(), Overlay::IconPickerOverlay);
    p.model->showPicker(CategoryDetailModel::Picker::None);
    EXPECT_EQ(p.model->overlay(), Overlay::NoOverlay);
    // The overlay changes five times: colour picker, editor, colour picker, icon picker, none.
    // More signals are accepted, fewer would leave a bound view out of date.
    EXPECT_GE(changes.count(), 5);
}

TEST(CategoryDetailModelTest, TheEditorClosingItselfReloadsTrendsAndTheFirstPageWhichReplacesTheList)
{
    ListedPanel p;
    p.model->openTransaction(QStringLiteral("t2"));
    EXPECT_EQ(p.model->transactionPresenter()->routeKind(), QStringLiteral("editTransaction"));
    p.model->transactionPresenter()->close();
    EXPECT_EQ(p.services.takeCalls(), (Calls{"trends c1", "page c1 first", "summary 2025-03 c1"})) << "all at once";
    // Replaces the list that held t1 and t2, and a row new to the panel proves the page came from
    // the reload.
    p.services.pages.back().succeed(detailPage({"t3"}));
    p.services.trends.back().succeed(detailTrends(300));
    EXPECT_EQ(p.model->feed()->transactionOf("t1"), nullptr);
    EXPECT_NE(p.model->feed()->transactionOf("t3"), nullptr);
    // The summary is still unanswered, so the new amount comes from the reloaded trends.
    EXPECT_EQ(p.model->budgetAmountText(), QStringLiteral("$300.00"));
    // The carry-over counts the edit too, so the left line follows the new spending.
    auto summary = detailSummary("2025-03", 300);
    summary.policyEnabled = true;
    summary.isEffective = true;
    // The trends alone would give 300 - 40 = 260 left. The closing balance of -5 must win while
    // the policy is on and in effect, so the line reads $5.00 over.
    summary.closingBalance = -5;
    p.services.summaries.back().succeed(summary);
    EXPECT_EQ(p.model->leftLine(), QStringLiteral("$5.00 over budget"));
}

} // namespace
} // namespace fenlark::categories::detail
