/*
 * Checks the filter menus' rules as plain function calls: which options a checklist search keeps,
 * what an empty list says, how tall a list gets, and how type scopes and date ranges read. The
 * current day is passed in, so the labels don't depend on the clock.
 */
#include "features/transactions/rules/FilterMenuRules.h"

#include <gtest/gtest.h>

namespace fenlark::transactions::menus {
namespace {

// Keeps the options' order, so comparing the result also catches a reordered or extra match.
std::vector<QString> names(const std::vector<FilterOption> &options)
{
    std::vector<QString> result;
    for (const FilterOption &option : options)
        result.push_back(option.name);
    return result;
}

TEST(FilterChecklistTest, SearchIgnoresCaseAndSurroundingBlanks)
{
    const std::vector<FilterOption> options{{"1", "Checking Acc"}, {"2", "ACCESS card"}, {"3", "Savings"}};
    // Blanks alone trim to an empty search, which keeps all three options.
    EXPECT_EQ(filteredOptions(options, QStringLiteral("   ")).size(), 3u);
    // Trimmed to "acc", the search hits the end of one name and the start of the other.
    EXPECT_EQ(names(filteredOptions(options, QStringLiteral("\tacc "))),
              (std::vector<QString>{QStringLiteral("Checking Acc"), QStringLiteral("ACCESS card")}));
    EXPECT_TRUE(filteredOptions(options, QStringLiteral("zzz")).empty());
    EXPECT_EQ(checklistEmptyText(ChecklistKind::Tags, false).toStdString(), "No tags available");
    EXPECT_EQ(checklistEmptyText(ChecklistKind::Accounts, true).toStdString(), "No accounts found");
    EXPECT_EQ(checklistEmptyText(ChecklistKind::Categories, false).toStdString(), "No categories available");
}

TEST(FilterChecklistTest, ListScrollsPastItsRoom)
{
    const double unbounded = 10000;
    // Eight rows of 32 fill the 256 limit exactly; a ninth adds scrolling, not height.
    EXPECT_EQ(checklistHeight(8, unbounded, 0, 0), (ListHeight{256, false}));
    EXPECT_EQ(checklistHeight(9, unbounded, 0, 0), (ListHeight{256, true}));
    // However little room is left, the list keeps 64, enough for two rows.
    EXPECT_EQ(checklistHeight(2, 40, 0, 0), (ListHeight{64, false}));
    EXPECT_EQ(checklistHeight(3, 40, 0, 0), (ListHeight{64, true}));
    EXPECT_EQ(checklistHeight(5, 200, 49, 41), (ListHeight{102, true})); // floor(200 - 49 - 41 - 8)
}

TEST(FilterMenuTextTest, TypeLabelsAndDateRanges)
{
    EXPECT_EQ(typeScopeLabel(QStringLiteral("Transfer")).toStdString(), "Internal transfer");
    EXPECT_EQ(typeScopeLabel(QStringLiteral("Refund/Return")).toStdString(), "Refund/Return");
    EXPECT_EQ(typeScopeLabel(QStringLiteral("All")).toStdString(), "All");
    const QDate today(2025, 3, 5);
    EXPECT_EQ(dateRangeLabel(QDate(2025, 2, 4), today, today).toStdString(), "Feb 4 - Today");
    // Each end decides for itself whether to show its year: only the one outside today's year
    // does.
    EXPECT_EQ(dateRangeLabel(QDate(2024, 3, 6), QDate(2025, 2, 28), today).toStdString(), "Mar 6, 2024 - Feb 28");
    EXPECT_EQ(dateRangeLabel(QDate(2024, 1, 1), QDate(2024, 12, 31), today).toStdString(), "Jan 1, 2024 - Dec 31, 2024");
}

} // namespace
} // namespace fenlark::transactions::menus
