/*
 * Wraps the categories page's backend functions in typed methods. Reads go straight to the session
 * as one-shot queries, while writes pass through the household writes object. Each method returns
 * a publisher, so results and failures reach the caller through it rather than as a return value.
 */
#include "features/categories/store/CategoryCalls.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "features/categories/records/CategoryDeletionImpact.h"

#include <QPointer>

namespace fenlark::categories {

using namespace records;
using backend::BackendArgs;
using backend::OneShotFailure;

// The session is held by reference and must outlive this object. Publishers handed out may live
// longer, which is why their callbacks hold a QPointer instead.
CategoryCalls::CategoryCalls(backend::BackendSession &facade, household::HouseholdWrites writes)
    : m_facade(facade)
    , m_writes(std::move(writes))
{
}

rx::Publisher<std::string, realtime::ClientError> CategoryCalls::deleteCategory(const std::string &categoryId)
{
    QPointer<backend::BackendSession> facade(&m_facade);
    // The refresh hangs on the reply's value, so a failed deletion leaves the history alone. If
    // the session is gone by then, the reply still reaches the caller and only the refresh is
    // skipped.
    return m_writes.mutation(m_facade, "categories:deleteCategory", BackendArgs().set("categoryId", categoryId))
        .handleEvents({.onValue = [facade](const std::string &) {
            if (facade)
                facade->refreshTransactionHistory();
        }});
}

rx::Publisher<std::string, realtime::ClientError> CategoryCalls::updateCategory(const CategoryUpdate &update)
{
    // Only the id is set unconditionally; the other fields go in if the update holds them. An
    // unset field means "leave as it is", which differs from an empty string: an empty icon is a
    // change.
    BackendArgs args = BackendArgs()
                           .set("categoryId", update.categoryId)
                           .setIfGiven("name", update.name)
                           .setIfGiven("isActive", update.isActive)
                           .setIfGiven("categoryGroupId", update.categoryGroupId)
                           .setIfGiven("color", update.color)
                           .setIfGiven("icon", update.icon);
    QPointer<backend::BackendSession> facade(&m_facade);
    return m_writes.mutation(m_facade, "categories:updateCategory", std::move(args)).handleEvents({.onValue = [facade](const std::string &) {
        if (facade)
            facade->refreshTransactionHistory();
    }});
}

rx::Publisher<std::optional<CategoryDeletionImpact>, OneShotFailure> CategoryCalls::deletionImpact(const std::string &categoryId)
{
    return m_facade.oneShotQuery<std::optional<CategoryDeletionImpact>>("categories:getCategoryDeletionImpact",
                                                                        BackendArgs().set("categoryId", categoryId));
}

rx::Publisher<std::vector<CategoryMonthlyTrend>, OneShotFailure> CategoryCalls::categoryMonthlyTrends(const std::string &categoryId)
{
    return m_facade.oneShotQuery<std::vector<CategoryMonthlyTrend>>("analytics:getCategoryMonthlyTrends",
                                                                    BackendArgs().set("categoryId", categoryId).set("allMonths", true));
}

// Asks for the joint scope only, so personal rollovers aren't covered here.
rx::Publisher<std::optional<BudgetRolloverMonthlySummary>, OneShotFailure>
CategoryCalls::rolloverMonthlySummary(const std::string &month, const std::string &categoryId)
{
    return m_facade
        .oneShotQuery<std::vector<BudgetRolloverMonthlySummary>>(
            "budgetRollovers:getMonthlySummary", BackendArgs().set("month", month).set("categoryId", categoryId).set("scope", "joint"))
        .map([](std::vector<BudgetRolloverMonthlySummary> list) {
            // The query replies with a list even for a single category. The first entry is taken
            // and any others are dropped; an empty list becomes none, not a failure.
            return list.empty() ? std::optional<BudgetRolloverMonthlySummary>() : std::optional(std::move(list.front()));
        });
}

// Fetches one page per call. The caller keeps the cursor between calls and passes it back for the
// next page.
rx::Publisher<CategoryTransactionsPage, OneShotFailure>
CategoryCalls::categoryTransactionsPage(const std::string &categoryId, const std::optional<std::string> &cursor, int pageSize)
{
    return m_facade.oneShotQuery<CategoryTransactionsPage>(
        "transactions:getTransactionsByCategory",
        BackendArgs().set("categoryId", categoryId).set("paginationOpts", BackendArgs::pagination(pageSize, cursor)));
}

rx::Publisher<std::string, realtime::ClientError> CategoryCalls::setBudget(const std::string &categoryId, const std::string &month,
                                                                            double amount,
                                                                            const std::optional<RolloverPolicy> &rolloverPolicy)
{
    BackendArgs args = BackendArgs().set("categoryId", categoryId).set("month", month).set("amount", amount);
    // Without a policy the key is left out altogether, which is different from sending one with
    // enabled set to false. A given policy is sent whole, with all three of its fields.
    if (rolloverPolicy)
        args.set("rolloverPolicy", BackendArgs()
                                       .set("enabled", rolloverPolicy->enabled)
                                       .set("effectiveMonth", rolloverPolicy->effectiveMonth)
                                       .set("openingBalance", rolloverPolicy->openingBalance));
    // Unlike a category update or deletion, this doesn't refresh the transaction history.
    return m_writes.mutation(m_facade, "budgets:setBudget", std::move(args));
}

} // namespace fenlark::categories
