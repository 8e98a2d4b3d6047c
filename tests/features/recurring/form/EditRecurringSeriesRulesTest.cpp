// The series form's rules: the assistant's label, its choice tables and the date of a history row.
#include "features/recurring/form/EditRecurringSeriesRules.h"

#include <gtest/gtest.h>

namespace fenlark::recurring::form {
namespace {

TEST(EditRecurringSeriesRules, TheAssistantIsAskedAboutTheTrimmedName)
{
    // White space is removed at both ends, line breaks included. A name with nothing else in it
    // becomes "This item", so the label is never blank.
    EXPECT_EQ(askAboutLabel("  Rent \n").toStdString(), "Rent");
    EXPECT_EQ(askAboutLabel(" \n\t").toStdString(), "This item");
}

TEST(EditRecurringSeriesRules, KindsAndCadencesWithTheirLabelsAndIcons)
{
    // The last row is a kind outside the table: its label is the raw text and its icon is the one
    // for subscriptions.
    const struct
    {
        const char *kind;
        const char *label;
        const char *icon;
    } kinds[] = {
        {"subscription", "Subscription", "repeat"}, {"bill", "Bill", "file-text"},
        {"paycheck", "Paycheck", "banknote"},       {"transfer", "Transfer", "arrow-left-right"},
        {"other", "Other recurring", "history"},    {"loan", "loan", "repeat"}, // unknown: its raw text
    };
    for (const auto &k : kinds) {
        EXPECT_EQ(kindLabel(k.kind).toStdString(), k.label);
        EXPECT_STREQ(kindIcon(k.kind), k.icon);
    }
    std::vector<std::string> labels;
    for (const auto &option : cadenceOptions())
        labels.push_back(option.label.toStdString());
    // The order counts as well as the wording, since it is the order of the options list.
    EXPECT_EQ(labels, (std::vector<std::string>{"Weekly", "Every 2 weeks", "Twice a month", "Every 4 weeks", "Monthly",
                                                "Quarterly", "Every 6 months", "Yearly", "Irregular"}));
    EXPECT_EQ(cadenceLabel("fortnightly").toStdString(), "fortnightly");
    EXPECT_TRUE(hasDayOfMonth("monthly"));
    // The match is exact and case-sensitive, so a capitalised "Monthly" has no day of the month.
    EXPECT_FALSE(hasDayOfMonth("Monthly"));
    EXPECT_FALSE(hasDayOfMonth("weekly"));
}

TEST(EditRecurringSeriesRules, AHistoryDateReadsAsAMonthDayAndYear)
{
    // Only a real calendar date with two-digit month and day is reformatted. "2025-3-7" lacks the
    // padding and "2025-02-30" doesn't exist, so both come back unchanged, as do other text and
    // the empty string.
    const struct
    {
        const char *day;
        const char *label;
    } cases[] = {
        {"2025-03-07", "Mar 7, 2025"}, {"2024-12-31", "Dec 31, 2024"},
        {"2025-3-7", "2025-3-7"},      {"2025-02-30", "2025-02-30"},
        {"yesterday", "yesterday"},    {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(historyDateLabel(c.day).toStdString(), c.label) << c.day;
}

} // namespace
} // namespace fenlark::recurring::form
