/*
 * Checks the label cashFlowRangeLabel makes from two date texts. The start's year appears only
 * when it differs from the end's. If either text is no real date, such as February 30, both are
 * shown as given.
 */
#include "features/insights/cashflow/rules/CashFlowRangeLabel.h"

#include <gtest/gtest.h>

namespace fenlark::insights {
namespace {

TEST(CashFlowRangeLabel, TheStartYearOnlyWhenTheYearsDifferAndRawTextsWhenUnreadable)
{
    const struct
    {
        const char *start;
        const char *end;
        const char *label;
    } rows[] = {
        {"2025-06-01", "2025-06-14", "Jun 1 - Jun 14, 2025"},
        {"2024-12-15", "2025-01-14", "Dec 15, 2024 - Jan 14, 2025"},
        {"2025-05-01", "2025-05-31", "May 1 - May 31, 2025"},
        {"2025-06-01", "soon", "2025-06-01 - soon"},
        {"2025-02-30", "2025-03-01", "2025-02-30 - 2025-03-01"},
        {"", "", " - "},
    };
    for (const auto &r : rows)
        EXPECT_EQ(cashFlowRangeLabel(r.start, r.end).toStdString(), r.label) << r.start << " " << r.end;
}

} // namespace
} // namespace fenlark::insights
