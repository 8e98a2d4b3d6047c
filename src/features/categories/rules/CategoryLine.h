#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/CategoryAnnualBill.h"
#include "backend/records/CategoryRecurringLoad.h"
#include "ui/page/PageTone.h"

#include <QString>

#include <optional>
#include <string>

namespace fenlark::categories {

// Which lines the page lists: all, only those over their budget, near it, or spending without one.
enum class CategoryListFilter { All, Over, Near, NoBudget };

// "all", "over", "near", "noBudget"; anything else none.
std::optional<CategoryListFilter> categoryListFilterFromText(const QString &text);

// One budget line of the page: a category in one scope ("joint", "personal", or none for one
// line of the whole category), with its recurring load and its annual bill.
struct CategoryLine
{
    records::BudgetCategory category;
    std::optional<std::string> scope;
    double baseBudget = 0;
    double rollover = 0;
    double spent = 0;
    std::optional<records::CategoryRecurringLoad> recurringLoad;
    std::optional<records::CategoryAnnualBill> annualBill;

    double budget() const { return baseBudget + rollover; }
    bool isIncome() const { return category.isIncome(); }
    // Over the budget by no more than the bill a monthly reserve is built for.
    bool annualBillCovers() const;
    bool isOver() const;
    bool isNear() const;
    bool hasNoBudget() const;
    bool matches(CategoryListFilter filter) const;
    // The category id, "-", and the scope ("joint" for an unscoped line).
    std::string id() const;
    ui::PageTone tone() const;
    // How far over, "1%" to "999%", ">999%" beyond.
    QString overPercentText() const;
    // The share of the budget spent, 0 to 1; 0 without a budget.
    double paceFraction() const;
};

// A whole number of a quotient the backend fed, safe to print: rounded half away from zero,
// not-a-number as 0, and limited to what an int holds.
long long wholeNumber(double value);

} // namespace fenlark::categories
