/*
 * Checks the short texts of the cash flow page: date badges, month ticks, subtitles of upcoming
 * items, and two rules that feed such texts, the likely refunds and the typical amount kept. Dates
 * come in as loose strings, so many cases deal with malformed ones. The refund rule yields a set
 * of series ids, and the subtitle rule takes such a set to decide its wording. Two tests run under
 * a default locale of English and one under German, since month names and their order follow the
 * locale.
 */
#include "features/insights/rules/CashFlowTexts.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <limits>

namespace fenlark::insights {
namespace {

TEST(CashFlowTextsTest, DatesReadAsBadgesAndShortLabels)
{
    struct Case
    {
        const char *date;
        const char *month;
        const char *day;
        const char *shortLabel;
    };
    // The text is split at the dashes and the pieces that are integers are numbered from the
    // start: the second is the month, the third the day. A month outside 1 to 12 leaves only the
    // month empty. The short label always joins the two with a space, which is why it is " 5" or a
    // lone space when a part is missing.
    const Case cases[] = {
        {"2025-06-05", "JUN", "5", "Jun 5"},
        {"2025-12-31", "DEC", "31", "Dec 31"},
        {"2025-01-09T00:00", "JAN", "", "Jan "}, // "09T00:00" is no integer: no day
        {"2025--06--05", "JUN", "5", "Jun 5"},   // empty pieces are dropped
        {"+2025-+06-+05", "JUN", "5", "Jun 5"},
        {"2025-06", "JUN", "", "Jun "},
        {"2025-13-05", "", "5", " 5"},
        {"2025-00-05", "", "5", " 5"},
        {"June 5", "", "", " "},
        {"", "", "", " "},
        {"2025-x-06-05", "JUN", "5", "Jun 5"}, // the pieces that are not integers do not count
    };
    for (const Case &c : cases) {
        const DueDateBadge badge = dueDateBadgeParts(QString::fromUtf8(c.date));
        EXPECT_EQ(badge.month, QString::fromUtf8(c.month)) << c.date;
        EXPECT_EQ(badge.day, QString::fromUtf8(c.day)) << c.date;
        EXPECT_EQ(shortDateLabel(QString::fromUtf8(c.date)), QString::fromUtf8(c.shortLabel)) << c.date;
    }
}

TEST(CashFlowTextsTest, MonthTicksShowTheYearOnlyOutsideTheCurrentOne)
{
    struct Case
    {
        const char *key;
        int currentYear;
        const char *expected;
    };
    // The year appears as its last two digits with a leading zero, so 2005 gives 05 and 2100 gives
    // 00. A key without a usable month comes back unchanged, as "2025-13" does.
    const Case cases[] = {
        {"2025-01", 2025, "Jan"},
        {"2024-01", 2025, "Jan \u201924"},
        {"2005-01-01", 2025, "Jan \u201905"},
        {"2025-06-01", 2025, "Jun"},
        {"2100-06", 2025, "Jun \u201900"},
        {"2025-13", 2025, "2025-13"},
        {"June", 2025, "June"},
        {"", 2025, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(monthTickLabel(QString::fromUtf8(c.key), c.currentYear), QString::fromUtf8(c.expected)) << c.key;
}

TEST(CashFlowTextsTest, AGermanUserReadsBadgesLabelsAndTicksInGerman)
{
    // This object has to outlive the calls below, which is why it is declared first.
    const fenlark::testing::GermanLocale german;
    const DueDateBadge badge = dueDateBadgeParts(QStringLiteral("2025-03-05"));
    EXPECT_EQ(badge.month, QStringLiteral("MÄR"));
    EXPECT_EQ(badge.day, QStringLiteral("5"));
    // The German label puts the day first, but a date without a day still gives the month with a
    // trailing space, as in English.
    EXPECT_EQ(shortDateLabel(QStringLiteral("2025-03-05")), QStringLiteral("5. März"));
    EXPECT_EQ(shortDateLabel(QStringLiteral("2025-05")), QStringLiteral("Mai "));
    EXPECT_EQ(monthTickLabel(QStringLiteral("2025-10"), 2025), QStringLiteral("Okt"));
    EXPECT_EQ(monthTickLabel(QStringLiteral("2024-12"), 2025), QStringLiteral("Dez \u201924"));
}

records::RecurringSeriesItem series(const char *id, const char *direction, std::optional<records::Text> category)
{
    records::RecurringSeriesItem item;
    item.id = id;
    item.direction = direction;
    item.categoryName = std::move(category);
    return item;
}

TEST(CashFlowTextsTest, IncomingSeriesUnderASpendingCategoryAreLikelyRefunds)
{
    // Names match after trimming and without regard to case, so " Groceries\n" meets "groceries"
    // and "DINING" meets "  Dining ". The bill has a matching name but flows out, so it is left
    // out.
    const std::vector<records::RecurringSeriesItem> list = {
        series("refund", "inflow", records::Text(" Groceries\n")),
        series("shouting", "inflow", records::Text("DINING")),
        series("pay", "inflow", records::Text("Salary")),
        series("bill", "outflow", records::Text("Groceries")),
        series("nameless", "inflow", std::nullopt),
        series("blank", "inflow", records::Text("")),
        series("spaces", "inflow", records::Text("  ")),
    };
    const QStringList expenses = {QStringLiteral("groceries"), QStringLiteral("  Dining ")};

    // A missing or empty category is passed over before trimming. The one made of spaces gets past
    // that check and only then becomes blank, so it alone can match a blank expense name.
    EXPECT_EQ(likelyRefundSeriesIds(list, expenses), (QSet<QString>{"refund", "shouting"}));
    // A blank category name only matches a blank expense name.
    EXPECT_EQ(likelyRefundSeriesIds(list, QStringList{QString()}), (QSet<QString>{"spaces"}));
    // Either list not loaded yet.
    EXPECT_TRUE(likelyRefundSeriesIds(std::nullopt, expenses).isEmpty());
    // An absent list and a loaded but empty one both give an empty set, so a caller need not wait
    // for the categories before asking.
    EXPECT_TRUE(likelyRefundSeriesIds(list, std::nullopt).isEmpty());
    EXPECT_TRUE(likelyRefundSeriesIds(list, QStringList{}).isEmpty());
}

// The upcoming item's fields the line reads, as the backend's record holds them.
struct Item
{
    // The cases fill these fields by position, so changing their order would change what the cases
    // mean.
    records::Text seriesId = "s1";
    records::Text direction = "outflow";
    records::Text cadenceLabel;
    std::optional<records::Text> accountName;
    bool overdue = false;
};

TEST(CashFlowTextsTest, UpcomingSubtitleTakesTheFirstRuleThatApplies)
{
    using ui::PageTone;
    struct Case
    {
        const char *what;
        Item item;
        UpcomingSubtitle expected;
    };
    const QSet<QString> refunds = {QStringLiteral("s1")};
    // Overdue is tested first and wins even for a likely refund. A refund needs both an incoming
    // direction and an id in the set, so s1 going out reads as an ordinary item. After that the
    // cadence, in lower case, and the account are joined by a dot when both exist; an empty
    // account counts as none, and with neither the text is "Recurring".
    const Case cases[] = {
        {"overdue before refund", {"s1", "inflow", "Monthly", records::Text("Checking"), true},
         {u"Date unconfirmed \u00B7 not seen yet"_qs, PageTone::Warning}},
        {"overdue bill", {"s9", "outflow", "Monthly", std::nullopt, true},
         {u"Date unconfirmed \u00B7 not seen yet"_qs, PageTone::Warning}},
        {"likely refund", {"s1", "inflow", "Monthly", records::Text("Checking"), false},
         {"Likely a refund, not income", PageTone::Warning}},
        {"an outgoing item is never a refund", {"s1", "outflow", "Monthly", records::Text("Checking"), false},
         {u"Expected monthly \u00B7 Checking"_qs, PageTone::Muted}},
        {"income not in the set", {"s2", "inflow", "Every 2 weeks", std::nullopt, false},
         {"Expected every 2 weeks", PageTone::Muted}},
        {"account alone", {"s2", "outflow", "", records::Text("Savings"), false}, {"Savings", PageTone::Muted}},
        {"empty account", {"s2", "outflow", "", records::Text(""), false}, {"Recurring", PageTone::Muted}},
        {"nothing", {"s2", "outflow", "", std::nullopt, false}, {"Recurring", PageTone::Muted}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(upcomingRowSubtitle(c.item, refunds), c.expected) << c.what;
}

struct KeptMonth
{
    double kept = 0;
};
struct Intel
{
    std::vector<KeptMonth> keptHistory;
};

TEST(CashFlowTextsTest, TypicalKeptLeavesOutMonthsThatKeptNothing)
{
    struct Case
    {
        const char *what;
        std::optional<Intel> intel;
        bool currentMonth;
        std::optional<double> expected;
    };
    // With the zero month left out, 300 and -100 average to 100; counting it would give about
    // 66.67. Overspent months stay in, so -200 and -100 give -150. If no month remains, or another
    // month is selected, there is no value rather than 0.
    const Case cases[] = {
        {"zero month left out", Intel{{{0}, {300}, {-100}}}, true, 100.0},
        {"a month that overspent counts", Intel{{{-200}, {-100}}}, true, -150.0},
        {"only zero months", Intel{{{0}, {0}}}, true, std::nullopt},
        {"no history", Intel{}, true, std::nullopt},
        {"no intel", std::nullopt, true, std::nullopt},
        {"another month", Intel{{{300}}}, false, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(typicalKeptAmount(c.intel, c.currentMonth), c.expected) << c.what;
}

} // namespace
} // namespace fenlark::insights
