// The inbox's computed lanes: the pool they choose from, the source label, the auto-categorised
// lane and the second look (refund-bearing income series and large unbudgeted charges).
#include "../../backend/TransactionRows.h"

#include "features/inbox/rules/InboxLaneSelectors.h"

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using records::BudgetTransaction;
using records::RecurringSeriesItem;
using records::TransactionCategorizationDecision;

// A charge of this month filed automatically in an unbudgeted expense category.
BudgetTransaction charge(const std::string &id, double amount, const std::string &date = "2025-03-10")
{
    BudgetTransaction t = fenlark::testing::expenseRow(id, date, amount, "STORE " + id);
    t.category.edit().id = "cat_" + id;
    t.category.edit().name = "Gadgets";
    t.category.edit().type = "Expense";
    t.categorizationDecision = TransactionCategorizationDecision{1, "household_history", "automatic"};
    return t;
}

template<class Change>
BudgetTransaction with(BudgetTransaction t, Change change)
{
    change(t);
    return t;
}

std::vector<std::string> ids(const TransactionPool &pool)
{
    std::vector<std::string> out;
    for (const auto *t : pool)
        out.push_back(t->id.str());
    return out;
}

std::vector<std::string> ids(const std::vector<SecondLookItem> &items)
{
    std::vector<std::string> out;
    for (const auto &item : items)
        out.push_back(item.id());
    return out;
}

TransactionPool poolOf(const std::vector<BudgetTransaction> &rows)
{
    return inboxTransactionPool(rows, {});
}

TEST(InboxLanes, ThePoolTakesTheRecentRowsThenTheHistoryEachIdOnce)
{
    const std::vector<BudgetTransaction> recent{charge("a", -1), charge("b", -2)};
    std::vector<BudgetTransaction> history{charge("b", -99), charge("c", -3)};
    for (int i = 0; i < 600; ++i)
        history.push_back(charge("h" + std::to_string(i), -1));
    const TransactionPool pool = inboxTransactionPool(recent, history);
    EXPECT_EQ(pool.size(), 2u + 499u) << "500 history rows at most, the repeated one among them";
    EXPECT_EQ(ids(pool).at(2), "c");
    EXPECT_EQ(pool[1]->amount, -2) << "the first occurrence wins";
    EXPECT_EQ(pool[1], &recent[1]) << "rows, not copies";
}

TEST(InboxLanes, SourceLabels)
{
    const struct
    {
        std::optional<std::string_view> source;
        const char *label;
    } cases[] = {{"explicit_rule", "rule"}, {"household_history", "your history"}, {"bank_confident", "bank details"},
                 {"starter", "auto"},       {"bank", "auto"},                   {"Explicit_Rule", "auto"},
                 {std::nullopt, "auto"}};
    for (const auto &c : cases)
        EXPECT_EQ(reviewSourceLabel(c.source), c.label) << c.label;
}

TEST(InboxLanes, TheAutoLaneKeepsAutomaticStandaloneRowsNewestFirst)
{
    const std::vector<BudgetTransaction> rows{
        charge("old", -5, "2025-03-01"),
        charge("new", -5, "2025-03-09"),
        charge("same-day-1", -5, "2025-03-05"),
        charge("same-day-2", -5, "2025-03-05"),
        charge("mid", -5, "2025-03-04"),
        charge("older", -5, "2025-02-20"),
        with(charge("suggested", -5), [](auto &t) { t.categorizationDecision = TransactionCategorizationDecision{1, "bank", "suggested"}; }),
        with(charge("undecided", -5), [](auto &t) { t.categorizationDecision.reset(); }),
        with(charge("transfer-flag", -5), [](auto &t) { t.isTransfer = true; }),
        with(charge("linked", -5), [](auto &t) { t.linkedTransactionId = records::SharedText("other"); }),
        with(charge("transfer-type", -5), [](auto &t) { t.type = "Transfer"; }),
        with(charge("card-payment", -5), [](auto &t) { t.type = "Credit Card Payment"; }),
        with(charge("empty-link", -5, "2025-03-03"), [](auto &t) { t.linkedTransactionId = records::SharedText(); }),
    };
    const TransactionPool pool = poolOf(rows);
    EXPECT_EQ(ids(autoCategorizedItems(pool, 5)), (std::vector<std::string>{"new", "same-day-1", "same-day-2", "mid", "empty-link"}));
    EXPECT_EQ(autoCategorizedItems(pool, 100).size(), 7u);
    EXPECT_TRUE(autoCategorizedItems(pool, 0).empty());
}

RecurringSeriesItem inflow(const std::string &id)
{
    RecurringSeriesItem s;
    s.id = id;
    s.displayName = "Payroll " + id;
    s.direction = "inflow";
    s.kind = "paycheck";
    s.status = "confirmed";
    s.cadenceLabel = "Every 2 weeks";
    s.expectedAmount = -2100;
    s.lastSeenDate = "2025-03-07";
    return s;
}

template<class Change>
RecurringSeriesItem with(RecurringSeriesItem s, Change change)
{
    change(s);
    return s;
}

BudgetTransaction refundOf(const std::string &id, const std::string &seriesId)
{
    return with(charge(id, 40), [&](auto &t) {
        t.type = "Refund/Return";
        t.recurringSeriesId = records::SharedText(seriesId);
    });
}

struct SecondLook
{
    std::vector<RecurringSeriesItem> series;
    std::vector<BudgetTransaction> rows;
    std::optional<std::vector<InboxBudget>> budgets = std::vector<InboxBudget>{{"cat_budgeted", 100, std::nullopt}};
    IdSet privateAccounts;
    IdSet kept;

    std::vector<SecondLookItem> items() const
    {
        const TransactionPool pool = poolOf(rows);
        return secondLookItems({series, pool, budgets, privateAccounts, "2025-03", kept});
    }
};

TEST(InboxLanes, IncomeSeriesWithRefundsComeFirstInSeriesOrder)
{
    SecondLook look;
    look.series = {
        inflow("none"),
        with(inflow("latest"), [](auto &s) { s.latestAmount = -1950.5; }),
        inflow("expected"),
        with(inflow("paused"), [](auto &s) { s.lifecycle = records::Text("active"); }),
        with(inflow("transfer"), [](auto &s) { s.kind = "transfer"; }),
        with(inflow("detected"), [](auto &s) { s.status = "detected"; }),
        with(inflow("outflow"), [](auto &s) { s.direction = "outflow"; }),
        inflow("kept"),
    };
    for (const char *id : {"latest", "expected", "paused", "transfer", "detected", "outflow", "kept"})
        look.rows.push_back(refundOf(std::string("r-") + id, id));
    look.rows.push_back(refundOf("r-latest-2", "latest"));
    look.rows.push_back(refundOf("r-latest-3", "latest"));
    look.rows.push_back(with(charge("not-a-refund", 40), [](auto &t) { t.recurringSeriesId = records::SharedText("none"); }));
    look.kept = {"series:kept"};
    look.budgets.reset();

    const auto items = look.items();
    EXPECT_EQ(ids(items), (std::vector<std::string>{"series:latest", "series:expected"}));
    const auto &latest = std::get<SecondLookItem::InflowSeries>(items.at(0).payload);
    EXPECT_EQ(latest.refundCount, 3);
    EXPECT_EQ(latest.amount, 1950.5) << "the latest amount, made positive";
    EXPECT_EQ(latest.seriesId, "latest");
    EXPECT_EQ(latest.name, "Payroll latest");
    EXPECT_EQ(latest.lastSeenDate, "2025-03-07");
    EXPECT_EQ(latest.cadenceLabel, "Every 2 weeks");
    EXPECT_EQ(std::get<SecondLookItem::InflowSeries>(items.at(1).payload).amount, 2100) << "else the expected amount's magnitude";
}

TEST(InboxLanes, LargeChargesInUnbudgetedCategoriesAtMostThreeLargestFirst)
{
    SecondLook look;
    look.rows = {
        charge("exact", -25.0),
        charge("just-under", -24.99),
        charge("big", -300),
        charge("bigger", -900),
        charge("mid", -80),
        with(charge("last-month", -500, "2025-02-27"), [](auto &) {}),
        with(charge("budgeted", -400), [](auto &t) { t.category.edit().id = "cat_budgeted"; }),
        with(charge("income-category", -400), [](auto &t) { t.category.edit().type = "Income"; }),
        with(charge("system", -400), [](auto &t) { t.category.edit().isSystem = true; }),
        with(charge("uncategorized", -400), [](auto &t) { t.category.edit().name = " \tUnCategorized  "; }),
        with(charge("split", -400), [](auto &t) { t.isCategorySplit = true; }),
        with(charge("suggested", -400), [](auto &t) { t.categorizationDecision = TransactionCategorizationDecision{1, "bank", "suggested"}; }),
        with(charge("linked", -400), [](auto &t) { t.linkedTransactionId = records::SharedText("x"); }),
        with(charge("refund-type", -400), [](auto &t) { t.type = "Refund/Return"; }),
        with(charge("kept", -400), [](auto &) {}),
    };
    look.kept = {"charge:kept"};
    const auto items = look.items();
    EXPECT_EQ(ids(items), (std::vector<std::string>{"charge:bigger", "charge:big", "charge:mid"}));

    // Fewer than three: the line at 25.00 is in, a cent less is out.
    look.rows = {charge("exact", -25.0), charge("just-under", -24.99)};
    EXPECT_EQ(ids(look.items()), std::vector<std::string>{"charge:exact"});

    const auto &item = std::get<SecondLookItem::UnbudgetedCharge>(look.items().at(0).payload);
    EXPECT_EQ(item.transactionId, "exact");
    EXPECT_EQ(item.amount, -25.0);
    EXPECT_EQ(item.date, "2025-03-10");
    EXPECT_EQ(item.categoryId, "cat_exact");
    EXPECT_EQ(item.name, "STORE exact");
}

TEST(InboxLanes, WithoutUsableBudgetsNoChargeIsOffered)
{
    SecondLook look;
    look.rows = {charge("huge", -5000)};
    look.budgets.reset();
    EXPECT_TRUE(look.items().empty()) << "the month's budgets have not come";
    look.budgets = std::vector<InboxBudget>{{"cat_a", 0, std::nullopt}, {"cat_b", -10, records::Text("personal")}};
    EXPECT_TRUE(look.items().empty()) << "no budget above zero";
    look.budgets = std::vector<InboxBudget>{{"cat_a", 1, std::nullopt}};
    EXPECT_EQ(ids(look.items()), std::vector<std::string>{"charge:huge"});
}

TEST(InboxLanes, APrivateAccountsChargeIsTestedAgainstPersonalBudgetsOnly)
{
    SecondLook look;
    look.rows = {with(charge("mine", -60), [](auto &t) { t.accountId = "acc_private"; }), charge("ours", -50)};
    look.rows[0].category.edit().id = "cat_shared_only";
    look.rows[1].category.edit().id = "cat_personal_only";
    look.budgets = std::vector<InboxBudget>{{"cat_shared_only", 100, records::Text("shared")},
                                            {"cat_personal_only", 100, records::Text("personal")}};
    look.privateAccounts = {"acc_private"};
    EXPECT_EQ(ids(look.items()), (std::vector<std::string>{"charge:mine", "charge:ours"}))
        << "each budgeted only on the other side";
    look.privateAccounts.clear();
    EXPECT_EQ(ids(look.items()), std::vector<std::string>{"charge:ours"}) << "without private accounts every charge is joint";
}

TEST(InboxLanes, AChargeWithABlankDisplayNameShowsItsDescription)
{
    SecondLook look;
    look.rows = {with(charge("blank", -60), [](auto &t) { t.displayName = records::Text(" \n\t"); }),
                 with(charge("named", -50), [](auto &t) { t.displayName = records::Text(" Apple Store"); })};
    const auto items = look.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<SecondLookItem::UnbudgetedCharge>(items[0].payload).name, "STORE blank");
    EXPECT_EQ(std::get<SecondLookItem::UnbudgetedCharge>(items[1].payload).name, " Apple Store") << "as stored";
}

} // namespace
} // namespace fenlark::inbox::testing
