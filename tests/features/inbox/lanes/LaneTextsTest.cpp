// The wording and figures of the transfers, recurring and set-aside lanes, by table.
#include "LaneTestSupport.h"

#include "features/inbox/lanes/rules/LaneTexts.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::inbox::testing {
namespace {

using namespace lanes;

// A fixed day keeps the expected labels independent of the clock; its year, 2025, is the one that
// day labels leave out.
constexpr const char *kToday = "2025-03-15";

TEST(LaneTextsTest, DayLabelsDropTheCurrentYearAndKeepWhatIsNotADay)
{
    // Only the year decides: March 4 lies in the year of kToday and loses it, while December 31 is
    // less than three months back but keeps 2024. Text that doesn't parse as a day comes back
    // unchanged.
    EXPECT_EQ(dayLabel("2025-03-04", kToday), "Mar 4");
    EXPECT_EQ(dayLabel("2024-12-31", kToday), "Dec 31, 2024");
    EXPECT_EQ(dayLabel("soon", kToday), "soon");
}

TEST(LaneTextsTest, TransferIconReceiptAndRoute)
{
    EXPECT_EQ(transferIcon(transfer("o1", "Credit Card Payment")), "credit-card");
    EXPECT_EQ(transferIcon(transfer("o1", "credit card payment")), "repeat") << "the label must match exactly";
    EXPECT_EQ(transferIcon(transfer("o1", "Transfer")), "repeat");

    // The empty description is passed explicitly because the builder would otherwise fill in
    // "AUTOPAY", which the receipt prefers as its name.
    const InboxReceipt receipt = transferReceipt(transfer("o1", "Credit Card Payment", ""));
    EXPECT_EQ(receipt, (InboxReceipt{"o1", InboxReceipt::Kind::Transfer, "Credit Card Payment",
                                     "Checking → Visa · excluded from spending", 250}))
        << "an empty description names the receipt after the label";
    EXPECT_EQ(transferReceipt(transfer("o1")).name, "AUTOPAY");
    // Less than half a cent rounds to zero and shows neither a sign nor parentheses.
    EXPECT_EQ(money(0.004), "$0.00");
}

TEST(LaneTextsTest, SeriesKindsGiveTheirIconAndChip)
{
    struct Case
    {
        const char *kind, *icon, *chip;
        ChipTone tone;
    };
    // The last case is the fallback: a kind without an entry of its own gets the calendar icon and
    // shares the "Recurring" chip with subscriptions. Only a paycheck has the positive tone.
    for (const Case &c : {Case{"paycheck", "banknote", "Paycheck", ChipTone::Positive},
                          Case{"subscription", "repeat", "Recurring", ChipTone::Neutral},
                          Case{"bill", "receipt-text", "Bill", ChipTone::Neutral},
                          Case{"transfer", "arrow-left-right", "Transfer", ChipTone::Neutral},
                          Case{"other", "calendar-clock", "Recurring", ChipTone::Neutral}}) {
        EXPECT_EQ(seriesIcon(c.kind), c.icon) << c.kind;
        EXPECT_EQ(kindChip(c.kind).text, c.chip) << c.kind;
        EXPECT_EQ(kindChip(c.kind).tone, c.tone) << c.kind;
    }
}

TEST(LaneTextsTest, SeriesDetailAndBadgeFollowTheSeriesOwnStatus)
{
    // Account and category are set on this series alone; the other two cases show that absent
    // parts leave no stray separator behind.
    auto missed = series("s1", "missed");
    missed.account = records::RecurringSeriesItem::AccountSummary{"a1", "Checking", "depository", "1234"};
    missed.categoryName = records::Text("Streaming");
    struct Case
    {
        records::RecurringSeriesItem item;
        const char *badge, *detail;
    };
    // The status picks the date: a missed or ended series looks back to the day last seen,
    // February 10, while a detected one looks ahead to the next expected day, March 10. A detected
    // series has no badge.
    for (const Case &c : {Case{missed, "Overdue", "Monthly · Last seen Feb 10 · Checking · Streaming"},
                          Case{series("s2", "ended"), "Ended", "Monthly · Last seen Feb 10"},
                          Case{series("s3", "detected"), "", "Monthly · Next expected Mar 10"}}) {
        EXPECT_EQ(statusBadge(c.item.status), c.badge) << c.item.status.str();
        EXPECT_EQ(seriesDetail(c.item, kToday), c.detail) << c.item.status.str();
    }
}

TEST(LaneTextsTest, SeriesAmountIsNegativeUnlessTheSeriesComesIn)
{
    auto outflow = series("s1");
    auto inflow = series("s2");
    inflow.direction = "inflow";
    // The stored sign is deliberately the opposite of the direction. The result takes its size
    // from the amount and its sign from the direction, so -2000 coming in reads as $2,000.00 and
    // 15.99 going out as ($15.99).
    inflow.expectedAmount = -2000;
    EXPECT_EQ(money(signedSeriesAmount(outflow)), "($15.99)");
    EXPECT_EQ(money(signedSeriesAmount(inflow)), "$2,000.00");
}

TEST(LaneTextsTest, ConfidenceDotsAndTheirTexts)
{
    struct Case
    {
        double confidence;
        int filled, percent;
    };
    // Three dots start at 0.8 and two at 0.55, both inclusive, and one is the minimum. The dots
    // follow the raw value, not the rounded percent: 0.549 shows 55 percent but one dot, while
    // 0.55 shows 55 percent and two. Halves round up, so 0.125 gives 13. The value 1e300 would
    // overflow an int if converted before clamping, and NaN counts as zero.
    for (const Case &c : {Case{0.8, 3, 80}, Case{0.79, 2, 79}, Case{0.55, 2, 55}, Case{0.549, 1, 55}, Case{0, 1, 0},
                          Case{0.125, 1, 13}, Case{7.5, 3, 100}, Case{-2, 1, 0}, Case{1e300, 3, 100},
                          Case{std::numeric_limits<double>::quiet_NaN(), 1, 0}}) {
        EXPECT_EQ(confidenceDots(c.confidence).filled, c.filled) << c.confidence;
        EXPECT_EQ(confidenceDots(c.confidence).percent, c.percent) << c.confidence << ": out-of-range values are clamped";
    }
    EXPECT_EQ(confidenceLabel(0.125), "13% confidence");
    EXPECT_EQ(confidenceTooltip(12, 0.9), "Seen 12 times · 90% confidence");
    // The count is 64 bits wide but the text uses an int, so a larger count stops at 2147483647
    // instead of wrapping to a negative number.
    EXPECT_EQ(confidenceTooltip(std::numeric_limits<std::int64_t>::max(), 0.9), "Seen 2147483647 times · 90% confidence");
}

TEST(LaneTextsTest, VisibleSeriesLeaveOutTheDecidedAndSortByEffectiveStatus)
{
    // The input order is mixed on purpose. The groups come out as detected, missed, ended, paused,
    // and d1 stays ahead of d2 as in the input; confirmed and suppressed series drop out.
    const std::vector list{series("e", "ended"), series("d1", "detected"), series("m", "missed"), series("d2", "detected"),
                           series("c", "confirmed"), series("x", "suppressed"), series("o", "paused")};
    // The result holds pointers to items, so the ids are copied out for comparison, and the list
    // is a named local that outlives each call.
    auto ids = [](const std::vector<const records::RecurringSeriesItem *> &visible) {
        std::vector<std::string> out;
        for (const auto *item : visible)
            out.push_back(item->id.str());
        return out;
    };
    EXPECT_EQ(ids(visibleSeries(list, {})), (std::vector<std::string>{"d1", "d2", "m", "e", "o"}));
    // An override replaces the status for both filtering and sorting. Here d1 and m become decided
    // and vanish, while c becomes detected and joins d2 in the first group, behind it because it
    // comes later in the input.
    EXPECT_EQ(ids(visibleSeries(list, {{"d1", "confirmed"}, {"m", "suppressed"}, {"c", "detected"}})),
              (std::vector<std::string>{"d2", "c", "e", "o"}))
        << "the overrides decide; a series overridden back to detected shows again";
}

TEST(LaneTextsTest, FrequenciesSpreadTheExpectedAmountOverTheirMonths)
{
    struct Case
    {
        const char *frequency;
        std::optional<int> custom, months;
    };
    // The custom count matters only for "custom", where it must be at least 1. Zero, a missing
    // count and an unknown frequency such as "weekly" all give no month count.
    for (const Case &c : {Case{"annual", {}, 12}, Case{"semiannual", {}, 6}, Case{"quarterly", {}, 3}, Case{"monthly", {}, 1},
                          Case{"custom", 4, 4}, Case{"custom", 0, {}}, Case{"custom", {}, {}}, Case{"weekly", {}, {}}}) {
        EXPECT_EQ(frequencyMonths(c.frequency, c.custom), c.months) << c.frequency;
    }
    // Annual spreads over 12 months, so 1200 / 12 = 100.
    EXPECT_EQ(monthlyAmount(1200, "annual"), 100);
    EXPECT_EQ(monthlyAmount(1200, "custom", 0), std::nullopt) << "no division by a month count that is not at least 1";
}

TEST(LaneTextsTest, ReleaseDetailTellsWhatTheReserveCovers)
{
    AccrualReleaseSuggestion release;
    release.accrualName = "Car insurance";
    release.transactionDate = "2025-03-04";
    release.description = "GEICO";
    release.amount = 450;
    release.reserveBalance = 300;
    // The shortfall chooses the wording. With 150 missing the text names the part that the reserve
    // of 300 pays; once the shortfall is 0 it names the whole reserve, even the 600 that exceeds
    // the bill of 450.
    release.shortfall = 150;
    EXPECT_EQ(releaseTitle(release), "Pay Car insurance from the reserve");
    EXPECT_EQ(releaseDetail(release, kToday), "Mar 4 · GEICO · reserve covers $300.00 of it");
    release.shortfall = 0;
    release.reserveBalance = 600;
    EXPECT_EQ(releaseDetail(release, kToday), "Mar 4 · GEICO · $600.00 set aside");
}

TEST(LaneTextsTest, CadencePhrasesAndTheShortMonth)
{
    InferredAccrual inferred;
    inferred.name = "Home insurance";
    inferred.expectedAmount = 1200;
    inferred.nextDueDate = "2025-03-15";
    struct Case
    {
        const char *cadence, *due, *detail;
    };
    // In the second case the month "3x" is no number, so the month name is blank and the due date
    // is shown as it came; the rest of the phrase survives. The last case shows that an unknown
    // cadence is worded as quarterly.
    for (const Case &c : {Case{"annual", "2025-03-15", "looks annual (~$1,200.00 every Mar) · next Mar 15"},
                          Case{"annual", "2025-3x-15", "looks annual (~$1,200.00 every ) · next 2025-3x-15"},
                          Case{"semiannual", "2025-03-15", "looks like a twice-a-year bill (~$1,200.00) · next Mar 15"},
                          Case{"quarterly", "2025-03-15", "looks quarterly (~$1,200.00) · next Mar 15"},
                          Case{"weekly", "2025-03-15", "looks quarterly (~$1,200.00) · next Mar 15"}}) {
        inferred.cadence = c.cadence;
        inferred.nextDueDate = c.due;
        EXPECT_EQ(inferredDetail(inferred, kToday), c.detail) << c.cadence << " " << c.due;
    }
    // The item still carries the last table row's weekly cadence and March 15, so this checks only
    // that the category is appended after the due date.
    inferred.categoryName = records::Text("Insurance");
    EXPECT_TRUE(inferredDetail(inferred, kToday).endsWith(" · next Mar 15 · Insurance"));
    // The month must be two digits from 01 to 12. A lenient number parser would accept the sign in
    // "+3" and call it March, so signs have to be refused before the range is checked.
    for (const char *date : {"2025", "2025-13-01", "2025-00-01", "2025--01", "2025-+3-01"})
        EXPECT_EQ(shortMonthName(date), "") << date;
    // A day isn't needed: year and month are enough.
    EXPECT_EQ(shortMonthName("2025-12"), "Dec");
}

TEST(LaneTextsTest, AGermanUserReadsTheCadenceMonthInGerman)
{
    // The object has to be a named local. A temporary would be destroyed at the end of its own
    // statement, before the texts below are built.
    const fenlark::testing::GermanLocale german;
    InferredAccrual inferred;
    inferred.expectedAmount = 1200;
    inferred.cadence = "annual";
    inferred.nextDueDate = "2025-05-15";
    // May and March are used because their short names differ from the English ones. The closing
    // parenthesis belongs to the phrase, which puts the amount and the month in one pair.
    EXPECT_TRUE(cadencePhrase(inferred).endsWith(QStringLiteral(" every Mai)"))) << cadencePhrase(inferred).toStdString();
    EXPECT_EQ(shortMonthName("2025-03-01"), QStringLiteral("Mär"));
    EXPECT_EQ(shortMonthName("2025-13-01"), QString());
}

TEST(LaneTextsTest, TrackedSetAsideTexts)
{
    // The expected amount is left unset at first, which differs from zero: the detail then ends
    // after the category. The due year, 2026, is shown because kToday lies in 2025.
    AccrualItem item;
    item.name = "Car insurance";
    item.nextDueDate = "2026-01-04";
    item.categoryName = records::Text("Insurance");
    item.balance = 450;
    item.monthlyAccrual = 50;
    EXPECT_EQ(trackedDetail(item, kToday), "Due Jan 4, 2026 · Insurance") << "no amount yet: no \"of\" part";
    item.expectedAmount = 600;
    EXPECT_EQ(trackedDetail(item, kToday), "Due Jan 4, 2026 · Insurance · $450.00 of $600.00");
    EXPECT_EQ(trackedMonthly(item), "$50.00/mo");
    // A monthly amount of zero reads as "Learning" rather than as $0.00/mo.
    item.monthlyAccrual = 0;
    EXPECT_EQ(trackedMonthly(item), "Learning");
    EXPECT_EQ(trackedReserved(item), "$450.00 reserved");
    EXPECT_EQ(trackedEditName(item), "Edit Car insurance set-aside");
    // The percent is divided by 100 and held between 0 and 1, so 75 gives 0.75 and an overfunded
    // 140 gives 1. NaN needs its own handling because every ordered comparison with it is false;
    // it ends up as 0.
    for (const auto &[percent, fraction] : std::vector<std::pair<double, double>>{{75, 0.75}, {140, 1}, {-5, 0}, {std::nan(""), 0}})
        EXPECT_DOUBLE_EQ(fundedFraction(percent), fraction) << percent;
}

} // namespace
} // namespace fenlark::inbox::testing
