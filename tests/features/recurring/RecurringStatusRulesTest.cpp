/*
 * Checks how review counts and recurring series become one short status text with a tone. Each
 * case hands plain values to reviewStatus or recurringStatus and compares the result through
 * expectStatus, so no store or client is involved. Data that has not loaded gives no status at
 * all, which is kept apart from loaded data that is empty. In both functions a warning takes the
 * place of the calmer text: items to review replace "All clear", and stale series replace the
 * monthly sum.
 */
#include "features/recurring/rules/RecurringStatusRules.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::recurring {
namespace {

using Tone = navigation::RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

TEST(RecurringStatusRules, Review)
{
    records::ReviewCounts clear;
    records::ReviewCounts some;
    // Counts arrive as doubles and are cut to their whole part: 3 pending, 1 transfer and the 2
    // suggestions passed in make 6. Rounding 3.7 would give 7. The 40 flagged are left out of the
    // sum.
    some.pending = 3.7;
    some.transferSuggestions = 1;
    some.flagged = 40;
    // Without counts there is no status, even though 4 suggestions are already known.
    expectStatus(reviewStatus(std::nullopt, 4), none(), "not loaded");
    expectStatus(reviewStatus(clear, 0), line("All clear", Tone::Positive), "all clear");
    expectStatus(reviewStatus(some, 2), line("6 to review", Tone::Warning), "whole parts plus suggestions");
    expectStatus(reviewStatus(clear, 1), line("1 to review", Tone::Warning), "suggestions alone");
    records::ReviewCounts huge;
    // Far outside the range of any integer type, where a plain conversion would be undefined in
    // C++. The result stops at 2^53, and the one suggestion does not push it further.
    huge.pending = 1e300;
    expectStatus(reviewStatus(huge, 1), line("9007199254740992 to review", Tone::Warning), "a count past the whole numbers");
    // The backend's one count of everything in the inbox, whatever the suggestions feed holds.
    records::ReviewCounts counted = some;
    // These two are set to show that a total is taken as it is. Adding up the parts with the 5
    // suggestions would give at least 3 + 1 + 5 = 9, not 7.
    counted.recurringSuggestions = 1;
    counted.setAsideSuggestions = 2;
    counted.total = 7;
    expectStatus(reviewStatus(counted, 5), line("7 to review", Tone::Warning), "the backend's total");
    // A total of zero is an answer, not a missing value, so there is no falling back to the parts,
    // which are still above zero.
    counted.total = 0;
    expectStatus(reviewStatus(counted, 5), line("All clear", Tone::Positive), "the backend's total, none");
}

records::RecurringSeriesItem series(const char *status, const char *direction, const char *nextExpectedDate,
                                    std::optional<double> monthlyEquivalent)
{
    records::RecurringSeriesItem s;
    s.status = status;
    s.direction = direction;
    s.nextExpectedDate = nextExpectedDate;
    s.monthlyEquivalent = monthlyEquivalent;
    return s;
}

TEST(RecurringStatusRules, Recurring)
{
    using RecurringSeries = records::RecurringSeriesItem;
    // The day is passed in rather than read from the clock, so the cases around "today" stay
    // fixed.
    const QString today = "2025-03-10";
    // Only 15.5 counts, shown as $16. A missing monthly amount adds nothing, the inflow is left
    // out, and the suggested series adds neither its 99 nor, despite its old date, a stale mark.
    const std::vector<RecurringSeries> fresh{
        series("confirmed", "outflow", "2025-03-10", 15.5), // due today is not stale
        series("confirmed", "outflow", "2025-04-01", std::nullopt),
        series("confirmed", "inflow", "2025-03-20", 4000),
        series("suggested", "outflow", "2025-01-01", 99), // untracked
    };
    // One is stale by its date, one day before today, the other by its status although its date is
    // still ahead.
    const std::vector<RecurringSeries> stale{series("confirmed", "outflow", "2025-03-09", 10),
                                             series("missed", "outflow", "2025-05-01", 10)};
    // An error hides the status even when a usable list is at hand.
    expectStatus(recurringStatus(true, fresh, today), none(), "load error");
    expectStatus(recurringStatus(false, std::nullopt, today), none(), "not loaded");
    expectStatus(recurringStatus(false, fresh, today), line("$16/mo", Tone::Muted), "monthly outflows");
    expectStatus(recurringStatus(false, stale, today), line("2 stale", Tone::Warning), "yesterday and missed");
    expectStatus(recurringStatus(false, std::vector<RecurringSeries>{}, today), line("$0/mo", Tone::Muted), "empty");
    // As the recurring page sums its outflow: every direction but "inflow", by magnitude.
    const std::vector<RecurringSeries> signedOutflows{series("confirmed", "outflow", "2025-04-01", -15.5),
                                                      series("confirmed", "transfer", "2025-04-01", 4.5)};
    expectStatus(recurringStatus(false, signedOutflows, today), line("$20/mo", Tone::Muted), "signed and other directions");
}

} // namespace
} // namespace fenlark::recurring
