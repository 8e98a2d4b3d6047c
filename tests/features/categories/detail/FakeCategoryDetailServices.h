/*
 * Lets a test drive the category detail panel without a backend. Reads return plain members that
 * the test sets beforehand, while a request passes through one private helper that logs a line and
 * returns a publisher whose promise lands in a typed list. The test answers by settling that
 * promise, so it decides when a reply comes and whether it succeeds. Setting a budget, updating
 * and deleting share one list, so the order of the logged lines tells which promise belongs to
 * which write.
 */
#pragma once

#include "features/categories/detail/page/CategoryDetailServices.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "platform/reactive/Factories.h"
#include "shell/RouteKind.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace fenlark::categories::detail::testing {

// The category the panel's view tests show: groceries, with an emoji and a colour, in group g1.
inline records::BudgetCategory groceries(const char *type = "Expense")
{
    // Only the type varies between tests. The colour is bare hex digits without a leading hash
    // sign, and the emoji is one code point outside the 16-bit range, so it takes two units in a
    // QString.
    records::BudgetCategory c;
    c.id = "c1";
    c.name = "Groceries";
    c.type = type;
    c.isActive = true;
    c.categoryGroupId = records::Text("g1");
    c.color = records::Text("22C55E");
    c.icon = records::Text("\U0001F6D2");
    return c;
}

// The panel's world in memory: what it reads is set directly; each call is recorded as a line
// and its reply waits in a list until the test gives it.
class FakeCategoryDetailServices : public CategoryDetailServices
{
public:
    // A deque: a reply may ask for the next call while it runs, which must not move it.
    template <typename T, typename E>
    using Replies = std::deque<rx::Promise<T, E>>;

    const std::vector<records::BudgetCategory> &categories() const override { return categoryList; }
    const std::vector<records::BudgetCategoryGroup> &categoryGroups() const override { return groupList; }
    const std::set<std::string> &openQuestionIds() const override { return openQuestions; }
    bool isReadOnly() const override { return readOnly; }
    // The month and the day are separate members: a test that moves one must move the other, or
    // the panel sees a day outside its current month.
    std::string currentMonth() const override { return today; }
    std::string todayKey() const override { return todayDay; }

    rx::Publisher<std::vector<records::CategoryMonthlyTrend>, OneShotFailure> monthlyTrends(const std::string &categoryId) override
    {
        return pending("trends " + categoryId, trends);
    }
    rx::Publisher<std::optional<records::BudgetRolloverMonthlySummary>, OneShotFailure>
    rolloverSummary(const std::string &month, const std::string &categoryId) override
    {
        return pending("summary " + month + " " + categoryId, summaries);
    }
    rx::Publisher<records::CategoryTransactionsPage, OneShotFailure>
    transactionsPage(const std::string &categoryId, const std::optional<std::string> &cursor, int) override
    {
        // A request without a cursor is logged as "first", so the opening page reads "page c1
        // first". The page size is not logged, so a test cannot check it here.
        return pending("page " + categoryId + " " + cursor.value_or("first"), pages);
    }
    rx::Publisher<std::string, ClientError> setBudget(const std::string &categoryId, const std::string &month, double amount,
                                                      const std::optional<RolloverPolicy> &policy) override
    {
        // std::to_string writes six decimals, so a budget of 120 for March is logged as "setBudget
        // c1 2025-03 120.000000". Expected lines must spell the zeros out.
        std::string line = "setBudget " + categoryId + " " + month + " " + std::to_string(amount);
        // The policy is added only when one is passed, which lets a test tell "no policy sent"
        // from "policy switched off": the latter still logs "policy off" with its month and
        // opening balance.
        if (policy)
            line += " policy " + std::string(policy->enabled ? "on " : "off ") + policy->effectiveMonth + " " +
                    std::to_string(policy->openingBalance);
        return pending(line, writes);
    }
    rx::Publisher<std::string, ClientError> updateCategory(const CategoryUpdate &update) override
    {
        std::string line = "update " + update.categoryId;
        // The pairs hold pointers to the update's optional fields: the first dereference asks
        // whether a field is present, the second reads its text. Absent fields leave no trace, so
        // changing just the name logs "update c1 name=Food". The fixed order name, group, color,
        // icon keeps the line predictable.
        for (const auto &[key, value] : {std::pair{"name", &update.name}, std::pair{"group", &update.categoryGroupId},
                                         std::pair{"color", &update.color}, std::pair{"icon", &update.icon}})
            if (*value)
                line += std::string(" ") + key + "=" + **value;
        return pending(line, writes);
    }
    rx::Publisher<std::optional<CategoryDeletionImpact>, OneShotFailure> deletionImpact(const std::string &categoryId) override
    {
        return pending("impact " + categoryId, impacts);
    }
    rx::Publisher<std::string, ClientError> deleteCategory(const std::string &categoryId) override
    {
        return pending("delete " + categoryId, writes);
    }
    std::optional<shell::SlideOverRoute> editRoute(const records::BudgetTransaction &transaction) const override
    {
        // Without an editor there is no route at all, which is how a test shows the panel a
        // transaction it cannot open.
        if (!hasEditor)
            return std::nullopt;
        return transactionPanels.edit(transaction);
    }

    // The calls made since the last look, and forgetting them.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<records::BudgetCategory> categoryList;
    std::vector<records::BudgetCategoryGroup> groupList;
    std::set<std::string> openQuestions;
    bool readOnly = false;
    std::string today = "2025-03";
    std::string todayDay = "2025-03-15";
    std::vector<std::string> calls;
    // The transaction editor's kind, as the transaction forms register it.
    bool hasEditor = true;
    // Must stay above transactionPanels: members are initialized in declaration order, and the
    // next initializer already calls add on this registry.
    shell::RouteKinds routeKinds;
    transactionforms::TransactionPanels transactionPanels{.editTransaction = routeKinds.add(
                                                               {.name = QStringLiteral("editTransaction"),
                                                                .idPrefix = QStringLiteral("transaction:"),
                                                                .identity = shell::RouteIdentity::Record,
                                                                .title = QStringLiteral("Edit Transaction")})};

    // Promises wait here in the order they were added, oldest at the front. One that has been
    // answered stays in its list until the test removes it.
    Replies<std::vector<records::CategoryMonthlyTrend>, OneShotFailure> trends;
    Replies<std::optional<records::BudgetRolloverMonthlySummary>, OneShotFailure> summaries;
    Replies<records::CategoryTransactionsPage, OneShotFailure> pages;
    Replies<std::optional<CategoryDeletionImpact>, OneShotFailure> impacts;
    Replies<std::string, ClientError> writes;

private:
    // The template lets one helper serve each reply type, with the list argument fixing T and E.
    // The line is logged in the call itself, before the publisher is built.
    template <typename T, typename E>
    rx::Publisher<T, E> pending(std::string line, Replies<T, E> &replies)
    {
        calls.push_back(std::move(line));
        // The callback holds a reference to the member list, not a copy, so the fake has to
        // outlive any publisher that may still run it.
        return rx::future<T, E>([&replies](rx::Promise<T, E> promise) { replies.push_back(std::move(promise)); });
    }
};

} // namespace fenlark::categories::detail::testing
