/*
 * Pins the mapping between the inbox's filters and their raw strings, titles and integer values.
 * One table drives the checks in both directions, and strings outside it must be refused.
 */
#include "features/inbox/summary/rules/InboxFilter.h"

#include <gtest/gtest.h>

namespace fenlark::inbox {
namespace {

TEST(InboxFilter, CasesReadFromTheirRawValuesExactlyAndCarryTheirTitles)
{
    const struct
    {
        InboxFilter filter;
        const char *raw;
        const char *pill;
    } cases[] = {
        {InboxFilter::All, "all", "All"},
        {InboxFilter::Pending, "pending", "Needs review"},
        {InboxFilter::Transfers, "transfers", "Transfers"},
        {InboxFilter::Recurring, "recurring", "Recurring"},
        {InboxFilter::Accruals, "accruals", "Set-asides"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(rawValue(c.filter), QLatin1String(c.raw));
        EXPECT_EQ(inboxFilterFromRawValue(QString::fromLatin1(c.raw)), c.filter) << c.raw;
        EXPECT_EQ(pillTitle(c.filter), QLatin1String(c.pill));
        // All is no lane of its own, so it has a pill title but no figure title.
        EXPECT_EQ(laneFigureTitle(c.filter), c.filter == InboxFilter::All ? std::nullopt : std::optional(QString::fromLatin1(c.pill)));
        EXPECT_EQ(inboxFilterFromInt(int(c.filter)), c.filter);
    }
    // Matching is exact: a capital or a leading space is enough to be refused.
    for (const char *other : {"All", "auto", "rules", "", " pending"})
        EXPECT_EQ(inboxFilterFromRawValue(QString::fromLatin1(other)), std::nullopt) << other;
    // An unknown integer falls back to All, whereas an unknown string gives nullopt.
    EXPECT_EQ(inboxFilterFromInt(99), InboxFilter::All);
}

} // namespace
} // namespace fenlark::inbox
