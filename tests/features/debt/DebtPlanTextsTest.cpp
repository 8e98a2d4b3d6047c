// The month, duration and assumption texts, the target month's two conversions, the number
// reader of the forms and the payoff chart's points.
#include "features/debt/rules/DebtChartPoints.h"
#include "features/debt/rules/DebtNumberText.h"
#include "features/debt/rules/DebtPlanTexts.h"
#include "support/GermanLocale.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace fenlark::debt {
// Named, not anonymous: the test files share one translation unit.
namespace plantexts {

// No month gives a dash, and a day after the month is ignored. Text that does not read as a year
// and a month from 1 to 12 is shown unchanged, so odd data stays visible and is not turned into a
// wrong date.
TEST(DebtPlanTextsTest, MonthLabels)
{
    const std::vector<std::pair<std::optional<QString>, QString>> cases = {
        {std::nullopt, "—"},          {QString("2027-03"), "Mar 2027"}, {QString("2027-03-15"), "Mar 2027"},
        {QString("2027-13"), "2027-13"}, {QString("2027-xx"), "2027-xx"}, {QString("2027"), "2027"},
        {QString("2027-00"), "2027-00"}, {QString("abcd-03"), "abcd-03"},
    };
    for (const auto &[month, label] : cases)
        EXPECT_EQ(debtMonthLabel(month), label) << month.value_or("none").toStdString();
}

// A dated next action and a priced target are worded here from their keys, naming the day or
// month in the user's locale; a reply without them reads as the backend wrote it.
TEST(DebtPlanTextsTest, DatedActionsAndTargetNotesNameTheirDayInTheUsersLocale)
{
    // The detail is a marker sentence. A row that expects it proves that the backend's text was
    // used, and any other text was worded on the client.
    const auto action = [](const char *kind, std::optional<const char *> day, std::optional<double> rate) {
        DebtNextAction a;
        a.kind = kind;
        a.detail = "as the backend said";
        if (day)
            a.day = *day;
        a.rate = rate;
        return a;
    };
    // The target date is always March 2027, while the debt-free month varies. The two amounts
    // differ as well, so a note that picked the wrong month or amount would show it.
    const auto target = [](bool achievable, std::optional<const char *> month, std::optional<bool> tooSoon, double additional) {
        DebtPlanTarget t;
        t.targetPayoffDate = "2027-03-01";
        t.achievable = achievable;
        t.requiredMonthlyExtra = 250;
        t.additionalMonthlyExtra = additional;
        t.note = "as the backend said";
        if (month)
            t.debtFreeMonth = *month;
        t.tooSoon = tooSoon;
        return t;
    };
    // Each row holds a function and not a finished text, because every row is worded twice: once
    // in the default locale and once in the German one. The functions refer to the two helpers
    // above, which outlive the table.
    const struct
    {
        const char *row;
        std::function<QString()> text;
        const char *english;
        // Only the day or month is expected in German; rows that fall back, or that name no date,
        // expect their full text again.
        const char *german; // what the German text contains
    } rows[] = {
        {"due", [&] { return debtNextActionDetail(action("payment_due", "2025-03-18", std::nullopt)); },
         "The minimum payment is due on March 18.", "18. März"},
        {"promo", [&] { return debtNextActionDetail(action("promo_expiring", "2025-03-10", 24.99)); },
         "From March 10 it charges 24.99% APR: pay down what you can before then.", "10. März"},
        {"promo without its rate", [&] { return debtNextActionDetail(action("promo_expiring", "2025-03-10", std::nullopt)); },
         "as the backend said", "as the backend said"},
        {"no day", [&] { return debtNextActionDetail(action("payment_due", std::nullopt, std::nullopt)); }, "as the backend said",
         "as the backend said"},
        {"not a day key", [&] { return debtNextActionDetail(action("payment_due", "Mar 18", std::nullopt)); }, "as the backend said",
         "as the backend said"},
        {"another kind", [&] { return debtNextActionDetail(action("paid_off", "2025-03-18", std::nullopt)); }, "as the backend said",
         "as the backend said"},
        {"extra needed", [&] { return debtTargetNote(target(true, "2027-03", std::nullopt, 50)); },
         "Paying $250 extra a month clears your debts by March 2027.", "März 2027"},
        {"on track", [&] { return debtTargetNote(target(true, "2026-12", std::nullopt, 0)); },
         "Your current plan clears your debts by December 2026.", "Dezember 2026"},
        {"out of reach", [&] { return debtTargetNote(target(false, std::nullopt, false, 0)); },
         "No realistic extra payment clears these debts by March 2027.", "März 2027"},
        {"too soon", [&] { return debtTargetNote(target(false, std::nullopt, true, 0)); }, "Pick a month after this one.",
         "Pick a month after this one."},
        {"an older reply", [&] { return debtTargetNote(target(false, std::nullopt, std::nullopt, 0)); }, "as the backend said",
         "as the backend said"},
        {"an older achievable reply", [&] { return debtTargetNote(target(true, std::nullopt, std::nullopt, 50)); },
         "as the backend said", "as the backend said"},
    };
    // The "extra needed" row names the full 250 a month, while the additional 50 only decides that
    // money is needed at all. With 0 additional, "on track" names December 2026, the debt-free
    // month, and not the target of March 2027.
    for (const auto &r : rows)
        EXPECT_EQ(r.text(), QString::fromUtf8(r.english)) << r.row;
    // Has to come after the English loop, since it changes the locale for everything that follows
    // in this test.
    const fenlark::testing::GermanLocale german;
    for (const auto &r : rows)
        EXPECT_TRUE(r.text().contains(QString::fromUtf8(r.german))) << r.row << ": " << r.text().toStdString();
}

// The page and the sheet differ in more than spacing. The page counts a negative duration as 0,
// while the sheet keeps the sign on both parts: -14 divides into -1 year and -2 months. A part
// that is 0 is dropped unless the whole duration is 0.
TEST(DebtPlanTextsTest, DurationsOfThePageAndOfThePlanSheet)
{
    struct Case
    {
        std::int64_t months;
        const char *page;
        const char *sheet;
    };
    // 998 is 83 years (996 months) and 2 months. 999 marks a debt that never pays off: the sheet
    // writes ∞ for it, but the page still spells it out as 83 yr 3 mo.
    const std::vector<Case> cases = {
        {-3, "0 mo", "-3mo"}, {0, "0 mo", "0mo"},       {11, "11 mo", "11mo"},     {12, "1 yr", "1yr"},
        {14, "1 yr 2 mo", "1yr 2mo"}, {24, "2 yr", "2yr"}, {25, "2 yr 1 mo", "2yr 1mo"}, {38, "3 yr 2 mo", "3yr 2mo"},
        {998, "83 yr 2 mo", "83yr 2mo"}, {999, "83 yr 3 mo", "∞"}, {-14, "0 mo", "-1yr -2mo"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(debtDurationText(c.months), QString::fromUtf8(c.page)) << c.months;
        EXPECT_EQ(debtMonthsText(c.months), QString::fromUtf8(c.sheet)) << c.months;
    }
}

// 998 and 999 months are the two sides of the limit. The first is given as a duration, the second
// changes the sentence to say that a balance never pays off.
TEST(DebtPlanTextsTest, MinimumWarningAndAssumptionLabels)
{
    DebtSummary summary;
    // Less than half a cent still makes a full sentence with $0.00; whether the warning is shown
    // at all is decided elsewhere.
    summary.totalInterestIfMinimums = 0.004;
    summary.estimatedPayoffMonths = 998;
    EXPECT_EQ(debtMinimumWarningMessage(summary),
              QString::fromUtf8("Paying only the minimums costs an estimated $0.00 in interest over about 83yr 2mo. Even a "
                                "small extra monthly payment changes that math quickly."));
    summary.totalInterestIfMinimums = 1234.5;
    summary.estimatedPayoffMonths = 999;
    EXPECT_EQ(debtMinimumWarningMessage(summary),
              QString::fromUtf8("Paying only the minimums costs an estimated $1,234.50 in interest — and at least one "
                                "balance never fully pays off. Even a small extra monthly payment changes that math quickly."));
    EXPECT_EQ(debtAssumptionLabel("promoAprEndDate"), "promotional APR end date");
    EXPECT_EQ(debtAssumptionLabel("termMonths"), "loan term");
    EXPECT_EQ(debtAssumptionLabel("InterestRate"), "InterestRate") << "keys are exact; an unknown one shows as it is";
}

// A target is a whole month, so both directions settle on its first day: "2027-03-15" reads as
// March 1, and June 20 is written as June 1.
TEST(DebtPlanTextsTest, TargetMonthConversions)
{
    // The null date stands for "no month" in this table. Reading is lenient about form, skipping
    // empty parts between dashes and taking an unpadded month, but strict about range: 0 and 13
    // give nothing.
    const std::vector<std::pair<std::optional<QString>, QDate>> reads = {
        {QString("2027-03-15"), QDate(2027, 3, 1)}, {QString("2027-03"), QDate(2027, 3, 1)},
        {QString("2027-3"), QDate(2027, 3, 1)},     {QString("--2027--03"), QDate(2027, 3, 1)},
        {QString("2027-0"), QDate()},               {QString("2027-13"), QDate()},
        {QString("2027"), QDate()},                 {QString("2027-ab"), QDate()},
        {QString(""), QDate()},                     {std::nullopt, QDate()},
    };
    for (const auto &[text, date] : reads)
        EXPECT_EQ(debtTargetMonthDate(text).value_or(QDate()), date) << text.value_or("none").toStdString();
    // The year is padded to four digits, so the text keeps its yyyy-MM-dd shape even for the year
    // 987.
    EXPECT_EQ(debtTargetDateText(QDate(987, 6, 20)), QString("0987-06-01"));
    EXPECT_EQ(debtTargetDateText(QDate(2027, 11, 1)), QString("2027-11-01"));
    EXPECT_FALSE(debtTargetDateText(std::nullopt));
    EXPECT_EQ(debtTargetMonthLabel(QDate(2027, 3, 1)), "March 2027");
    EXPECT_EQ(debtShortMonthName(3), "Mar");
    // Months count from 1 here, unlike the cells of the picker; a number outside 1 to 12 gives an
    // empty name.
    EXPECT_EQ(debtShortMonthName(0), "");
    EXPECT_EQ(debtShortMonthName(13), "");
}

// Space around the number is dropped, space inside it refuses it. Words and hex forms that a C
// parser would take are refused, and so is 1e400, which is too large for a double. Negative
// numbers do read; turning them down is left to the forms.
TEST(DebtNumberTextTest, ReadsOnlyPlainFiniteDecimals)
{
    const std::vector<std::pair<const char *, std::optional<double>>> cases = {
        {"1,5", 1.5},       {" 80\n", 80},       {"-20", -20},       {"+3", 3},         {".5", 0.5},
        {"5.", 5},          {"1e3", 1000},       {"2.5E-1", 0.25},   {"1,234.56", {}},  {"abc", {}},
        {"inf", {}},        {"nan", {}},         {"infinity", {}},   {"0x1p3", {}},     {"1e400", {}},
        {"", {}},           {"  ", {}},          {"1e", {}},         {"-", {}},         {"$5", {}},
        {"1 000", {}},      {"1..2", {}},        {"12abc", {}},      {"-0", 0},
    };
    for (const auto &[text, expected] : cases) {
        const auto read = readDebtNumber(QString::fromUtf8(text));
        EXPECT_EQ(read.has_value(), expected.has_value()) << text;
        // The check above does not stop the test, so both sides are tested before they are
        // dereferenced.
        if (read && expected) {
            EXPECT_DOUBLE_EQ(*read, *expected) << text;
        }
    }
    // The comparison above treats -0 and 0 as equal, so the sign needs its own check. A kept sign
    // could come back to the user as "-0".
    EXPECT_FALSE(std::signbit(*readDebtNumber(QStringLiteral("-0"))));
}

// Whole numbers below a thousand million are written bare, everything else with two decimals:
// 999999999 stays as it is, 1000000000 gains ".00". There is no thousands separator, because the
// number reader takes a comma as the decimal point.
TEST(DebtNumberTextTest, PrefillsFieldsWithoutTheLocale)
{
    const std::vector<std::pair<double, const char *>> cases = {
        {1200, "1200"}, {1200.5, "1200.50"}, {18.99, "18.99"}, {-3, "-3"}, {999999999, "999999999"},
        {1000000000, "1000000000.00"}, {0, "0"}, {-0.0, "0"}, {12.345, "12.35"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(formatDecimalField(value), QString::fromLatin1(text)) << value;
}

// The balance is what is left after the month and the principal is what that month paid off, so
// the two added together give the balance at the start of the month.
DebtSimulation::MonthDebt row(double balance, double principal, bool paidOff)
{
    DebtSimulation::MonthDebt r;
    r.balance = balance;
    r.principalPaid = principal;
    r.isPaidOff = paidOff;
    return r;
}

TEST(DebtChartPointsTest, StartsBeforeTheFirstMonthAndCountsEachMonthsBalance)
{
    // An empty simulation still yields the start point, so a chart always has something to draw.
    EXPECT_EQ(debtChartPoints(DebtSimulation{}), (std::vector<DebtChartPoint>{{0, "Start", 0, 0}}));

    DebtSimulation simulation;
    DebtSimulation::Month first;
    first.month = 1;
    // Balances are after the month: a debt paid off in month one was open at the start.
    first.debts = {row(900, 100, false), row(0, 50, true), row(0, 0, true)};
    DebtSimulation::Month second;
    second.month = 2;
    // 790, 0 and -3 give 790, since the negative balance must not pull the total down. The open
    // count goes by the paid-off flag alone, so the debt at -3 is still counted and the result is
    // 2.
    second.debts = {row(790, 110, false), row(0, 0, true), row(-3, 0, false)};
    simulation.monthlyBreakdown = {first, second};
    const auto points = debtChartPoints(simulation);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], (DebtChartPoint{0, "Start", 1050, 2}));
    EXPECT_EQ(points[1], (DebtChartPoint{1, "M1", 900, 1}));
    EXPECT_EQ(points[2], (DebtChartPoint{2, "M2", 790, 2})) << "a negative balance counts as 0; open while not paid off";
}

} // namespace plantexts
} // namespace fenlark::debt
