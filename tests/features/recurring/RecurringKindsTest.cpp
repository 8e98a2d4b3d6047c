// The five kinds' words, icons and tints, the key a kind text groups under, and the direction.
#include "features/recurring/rules/RecurringKinds.h"

#include <gtest/gtest.h>

namespace fenlark::recurring {
namespace {


// The match is exact: another case or a stray space is enough to miss. Row and key have to agree,
// so a text that falls back to the other row is also grouped under "other".
TEST(RecurringKindsTest, EachKindTextGetsItsRowAndKey)
{
    // "other" itself and every unknown text share this row, so a new kind from the backend still
    // gets words, an icon and a tint.
    const RecurringKind fallback{"Recurring", "Other recurring", "Other", "calendar-clock", RecurringTint::Other};
    const struct
    {
        const char *kind;
        RecurringKind expected;
        const char *key;
    } cases[] = {
        {"paycheck", {"Paycheck", "Paychecks", "Pay", "banknote", RecurringTint::Paycheck}, "paycheck"},
        {"subscription", {"Subscription", "Subscriptions", "Subs", "repeat", RecurringTint::Subscription}, "subscription"},
        {"bill", {"Bill", "Bills", "Bills", "receipt-text", RecurringTint::Bill}, "bill"},
        {"transfer", {"Transfer", "Transfers", "Transfers", "arrow-left-right", RecurringTint::Transfer}, "transfer"},
        {"other", fallback, "other"},
        {"loan", fallback, "other"},
        {"Bill", fallback, "other"},
        {"BILL", fallback, "other"},
        {" bill", fallback, "other"},
        {"bill ", fallback, "other"},
        {"", fallback, "other"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(recurringKind(c.kind), c.expected) << '"' << c.kind << '"';
        EXPECT_EQ(recurringKindKey(c.kind), c.key) << '"' << c.kind << '"';
    }
}

// Anything but the exact word counts as money going out, including an empty direction. Totals,
// scopes and link candidates rest on this split.
TEST(RecurringKindsTest, OnlyTheExactInflowComesIn)
{
    EXPECT_TRUE(isInflow("inflow"));
    for (const char *direction : {"outflow", "Inflow", "inflow ", "", "in"})
        EXPECT_FALSE(isInflow(direction)) << '"' << direction << '"';
}

} // namespace
} // namespace fenlark::recurring
