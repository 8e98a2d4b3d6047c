#pragma once

#include "backend/facade/OneShotQueryError.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "backend/records/CategoryTransactionsPage.h"
#include "features/categories/records/CategoryDeletionImpact.h"
#include "features/categories/store/CategoryCalls.h"
#include "platform/reactive/Publisher.h"
#include "shell/SlideOverRoute.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fenlark::categories::detail {

// The world as the category panel uses it: the facade's categories and groups, the household's
// open questions and access, today's month and the panel's calls. One adapter implements it over
// the facade; tests fake it. Main thread only; the adapter tells the panel when its data changed.
class CategoryDetailServices
{
public:
    using ClientError = realtime::ClientError;
    using OneShotFailure = backend::OneShotFailure;

    virtual ~CategoryDetailServices() = default;

    virtual const std::vector<records::BudgetCategory> &categories() const = 0;
    virtual const std::vector<records::BudgetCategoryGroup> &categoryGroups() const = 0;
    virtual const std::set<std::string> &openQuestionIds() const = 0;
    virtual bool isReadOnly() const = 0;
    // Today's month key, read afresh each time.
    virtual std::string currentMonth() const = 0;
    // Today as a day key ("yyyy-MM-dd"), read afresh each time.
    virtual std::string todayKey() const = 0;

    virtual rx::Publisher<std::vector<records::CategoryMonthlyTrend>, OneShotFailure> monthlyTrends(const std::string &categoryId) = 0;
    virtual rx::Publisher<std::optional<records::BudgetRolloverMonthlySummary>, OneShotFailure>
    rolloverSummary(const std::string &month, const std::string &categoryId) = 0;
    virtual rx::Publisher<records::CategoryTransactionsPage, OneShotFailure>
    transactionsPage(const std::string &categoryId, const std::optional<std::string> &cursor, int pageSize) = 0;
    virtual rx::Publisher<std::string, ClientError> setBudget(const std::string &categoryId, const std::string &month, double amount,
                                                              const std::optional<RolloverPolicy> &policy) = 0;
    // Refreshes the transaction history once accepted.
    virtual rx::Publisher<std::string, ClientError> updateCategory(const CategoryUpdate &update) = 0;
    virtual rx::Publisher<std::optional<CategoryDeletionImpact>, OneShotFailure> deletionImpact(const std::string &categoryId) = 0;
    virtual rx::Publisher<std::string, ClientError> deleteCategory(const std::string &categoryId) = 0;
    // The transaction editor's route on one loaded transaction; none where the editor is not there.
    virtual std::optional<shell::SlideOverRoute> editRoute(const records::BudgetTransaction &transaction) const = 0;
};

} // namespace fenlark::categories::detail
