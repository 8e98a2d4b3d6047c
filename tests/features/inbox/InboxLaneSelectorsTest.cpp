// The inbox's computed lanes: the pool they choose from, the source label, the auto-categorised
// lane and the second look the page shows of the backend's list.
#include "../../backend/TransactionRows.h"

#include "features/inbox/rules/InboxLaneSelectors.h"

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using records::BudgetTransaction;
using records::TransactionCategorizationDecision;

// A charge of this month filed automatically in an unbudgeted expense category.
BudgetTransaction charge(const std::string &id, double amount, const std::string &date = "2025-03-10")
{
    // The category id follows the row's id ("a" gives cat_a) while the name stays Gadgets. The
    // automatic decision set below is what admits a row to the auto lane, so a test can take a
    // good row and change one property.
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
    // `t` is taken by value, so the change touches a copy and the row comes back ready for an
    // initialiser list.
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
    // The pool points into `rows` instead of copying them, so pass a named vector that outlives
    // the result; a temporary would leave the pointers dangling.
    return inboxTransactionPool(rows, {});
}

TEST(InboxLanes, ThePoolTakesTheRecentRowsThenTheHistoryEachIdOnce)
{
    const std::vector<BudgetTransaction> recent{charge("a", -1), charge("b", -2)};
    // Of these 602 history rows the limit takes b, c and h0 to h497. The repeated b uses up one of
    // the 500 places and is then dropped, so 499 join the two recent rows.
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
    // Sources match exactly, including case: Explicit_Rule falls to "auto" just like an unlisted
    // name or no source at all.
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
    // The six rows that must stay out carry the default date of 2025-03-10, later than those that
    // belong in the lane, so one let in would come first and push empty-link out of the five. A
    // link that is set but empty counts as no link.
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
    // Rows of one date keep their pool order. The limit applies after sorting: old is first in the
    // pool, yet loses its place to newer rows.
    EXPECT_EQ(ids(autoCategorizedItems(pool, 5)), (std::vector<std::string>{"new", "same-day-1", "same-day-2", "mid", "empty-link"}));
    EXPECT_EQ(autoCategorizedItems(pool, 100).size(), 7u);
    EXPECT_TRUE(autoCategorizedItems(pool, 0).empty());
}

SecondLookList::Charge listedCharge(const std::string &id, double amount)
{
    return {id, "STORE " + id, amount, "2025-03-10", "cat_" + id, "Gadgets"};
}

// The backend works the month's list out (its tests are the localbackend's); the page leaves out
// what was kept and shows three charges.
TEST(InboxLanes, TheSecondLookLeavesOutWhatWasKeptAndShowsThreeCharges)
{
    EXPECT_TRUE(secondLookItems(std::nullopt, {}).empty()) << "nothing until the list came";
    SecondLookList list;
    list.series = {{"s1", "Payroll", -1950.5, "2025-03-07", "Every 2 weeks", 3}, {"s2", "Rent share", 400, "2025-03-01", "Monthly", 1}};
    list.charges = {listedCharge("bigger", -900), listedCharge("big", -300), listedCharge("kept", -250), listedCharge("mid", -80),
                    listedCharge("small", -30)};
    // Kept keys carry their kind as a prefix, so a series and a charge with the same id stay
    // apart. Removal comes before the limit of three: with kept gone, mid moves up to third place
    // and small is still cut.
    const auto items = secondLookItems(list, {"series:s2", "charge:kept"});
    EXPECT_EQ(ids(items), (std::vector<std::string>{"series:s1", "charge:bigger", "charge:big", "charge:mid"}))
        << "the series first, then three charges in the list's order once the kept one is out";
    const auto &series = std::get<SecondLookItem::InflowSeries>(items.at(0).payload);
    EXPECT_EQ(series, (SecondLookItem::InflowSeries{"series:s1", "s1", "Payroll", 1950.5, "2025-03-07", "Every 2 weeks", 3}))
        << "an amount shown positive";
    // Unlike a series amount, a charge keeps its sign, so -900 stays -900. std::get throws if the
    // item is of the other kind, which fails the test.
    EXPECT_EQ(std::get<SecondLookItem::UnbudgetedCharge>(items.at(1).payload),
              (SecondLookItem::UnbudgetedCharge{"charge:bigger", "bigger", "STORE bigger", -900, "2025-03-10", "cat_bigger", "Gadgets"}));
    // With nothing kept back, the charge named kept takes third place and mid drops out. Both
    // series show, as the limit counts charges alone.
    EXPECT_EQ(ids(secondLookItems(list, {})),
              (std::vector<std::string>{"series:s1", "series:s2", "charge:bigger", "charge:big", "charge:kept"}))
        << "three charges at most";
}

} // namespace
} // namespace fenlark::inbox::testing
