#pragma once

#include "features/categories/exports/CategoryBudgetLines.h"

#include <optional>
#include <string>
#include <vector>

// What the dashboard reads of the records of the recurring, debt and categories pages: only
// the fields its rules use, so those stores can hand their own records over field by field.
namespace fenlark::dashboard {

// One recurring series.
struct RecurringSeriesItem
{
    std::string displayName;
    std::string status; // "confirmed", "missed", ...
    std::string lastSeenDate;
    std::string nextExpectedDate; // "yyyy-MM-dd"
    bool hasLifecycle = false;    // paused or archived

    bool operator==(const RecurringSeriesItem &) const = default;
};

// One debt.
struct DebtItem
{
    std::string id;
    std::string name;
    bool isCreditCard = false;
    double currentBalance = 0;
    double interestRate = 0;
    double minimumPayment = 0;
    bool isActive = true;
    std::optional<std::vector<std::string>> missingFields;
    std::optional<std::vector<std::string>> estimatedFields;
    // The backend's rate charged now, and the day its promotion ends while it is the promotional
    // one ("yyyy-MM-dd").
    std::optional<double> currentApr;
    std::optional<std::string> promoEndsOn;

    // The rate the pages show: the one charged now, else the debt's own.
    double aprShown() const { return currentApr.value_or(interestRate); }

    bool operator==(const DebtItem &) const = default;
};

// The household's debt totals.
struct DebtTotals
{
    double totalDebt = 0;
    double totalMinimumPayments = 0;
    double weightedAverageAPR = 0; // percent
    double totalInterestIfMinimums = 0;

    bool operator==(const DebtTotals &) const = default;
};

// One category's line of the month's budget, as the categories page keeps it.
using categories::BudgetLine;

} // namespace fenlark::dashboard

namespace fenlark::dashboard {

// One budget of the month.
struct BudgetDoc
{
    std::string categoryId;
    double amount = 0;
    std::optional<std::string> categoryType;

    bool operator==(const BudgetDoc &) const = default;
};

} // namespace fenlark::dashboard
