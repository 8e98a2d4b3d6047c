#pragma once

#include "backend/facade/BackendCalls.h"
#include "backend/records/CategoryTransactionsPage.h"
#include "features/household/exports/HouseholdWrites.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {
struct BudgetRolloverMonthlySummary;
struct CategoryMonthlyTrend;
} // namespace fenlark::records

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::categories {

struct CategoryDeletionImpact;

// A category's changes: the id, and only what changed.
struct CategoryUpdate
{
    std::string categoryId;
    std::optional<std::string> name;
    std::optional<bool> isActive;
    std::optional<std::string> categoryGroupId;
    std::optional<std::string> color;
    std::optional<std::string> icon; // empty removes the icon
    bool operator==(const CategoryUpdate &) const = default;
};

// How a category's unspent budget carries into later months.
struct RolloverPolicy
{
    bool enabled = false;
    std::string effectiveMonth;
    double openingBalance = 0;
};

// The categories page's calls over the session's generic calls; the writes go through the
// household's gate. A deletion or an update refreshes the transaction history once the backend
// has accepted it.
class CategoryCalls
{
public:
    using ClientError = realtime::ClientError;

    CategoryCalls(backend::BackendSession &facade, household::HouseholdWrites writes);

    rx::Publisher<std::string, ClientError> deleteCategory(const std::string &categoryId);
    rx::Publisher<std::string, ClientError> updateCategory(const CategoryUpdate &update);
    // None for a null reply.
    rx::Publisher<std::optional<CategoryDeletionImpact>, backend::OneShotFailure> deletionImpact(const std::string &categoryId);
    rx::Publisher<std::vector<records::CategoryMonthlyTrend>, backend::OneShotFailure>
    categoryMonthlyTrends(const std::string &categoryId);
    rx::Publisher<std::optional<records::BudgetRolloverMonthlySummary>, backend::OneShotFailure>
    rolloverMonthlySummary(const std::string &month, const std::string &categoryId);
    rx::Publisher<records::CategoryTransactionsPage, backend::OneShotFailure>
    categoryTransactionsPage(const std::string &categoryId, const std::optional<std::string> &cursor, int pageSize);
    rx::Publisher<std::string, ClientError> setBudget(const std::string &categoryId, const std::string &month, double amount,
                                                      const std::optional<RolloverPolicy> &rolloverPolicy);

private:
    backend::BackendSession &m_facade;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::categories
