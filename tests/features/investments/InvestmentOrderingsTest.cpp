// The holdings and securities orders, the range window, the more control, month keys and the
// price refresh's states.
#include "features/investments/rules/InvestmentOrderings.h"

#include <gtest/gtest.h>

#include <QDate>

namespace fenlark::investments {
namespace {

using Sort = InvestmentHoldingsSort;

// Makes a holding with just the fields the orders look at; leaving out the change means that no
// gain percentage is known. The tests sort such holdings and securities, reduce the result to ids
// or keys, and compare the sequence, so a wrong order shows up as a readable list. The range,
// month and refresh tests further down need no records of this kind and call their rules directly.
InvestmentHolding holding(const char *id, double value, std::optional<double> change = std::nullopt)
{
    InvestmentHolding h;
    h.id = id;
    h.value = value;
    h.gainPercent = change;
    return h;
}

std::vector<std::string> ids(const std::vector<InvestmentHolding> &holdings)
{
    std::vector<std::string> out;
    for (const auto &h : holdings)
        out.push_back(h.id.str());
    return out;
}

TEST(InvestmentOrderings, AccountHoldings)
{
    // Holdings a and d tie at 0.12, and the larger value puts d first in both change orders.
    // Holding b has no change and comes last in both, so an unknown change isn't treated as zero
    // or as the lowest.
    const std::vector<InvestmentHolding> mixed{holding("a", 100, 0.12), holding("b", 500), holding("c", 50, -0.05),
                                               holding("d", 300, 0.12)};
    // Equal values keep the order they came in, whether the sort runs up or down: x stays before y
    // in both cases.
    const std::vector<InvestmentHolding> ties{holding("x", 10), holding("y", 10), holding("z", 20)};
    // When no holding has a change, both change orders fall back to the larger value first.
    const std::vector<InvestmentHolding> noChanges{holding("p", 5), holding("q", 50)};
    const struct
    {
        // A reference, so the lists above must stay alive as long as the table does.
        const std::vector<InvestmentHolding> &holdings;
        Sort sort;
        std::vector<std::string> expected;
    } cases[] = {
        {mixed, Sort::HighestChange, {"d", "a", "c", "b"}}, {mixed, Sort::LowestChange, {"c", "d", "a", "b"}},
        {mixed, Sort::HighestValue, {"b", "d", "a", "c"}},  {mixed, Sort::LowestValue, {"c", "a", "d", "b"}},
        {ties, Sort::Top, {"z", "x", "y"}},                 {ties, Sort::LowestValue, {"x", "y", "z"}},
        {noChanges, Sort::HighestChange, {"q", "p"}},       {noChanges, Sort::LowestChange, {"q", "p"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ids(orderedAccountHoldings(c.holdings, c.sort)), c.expected) << rawValue(c.sort);

    // The values run from 100 to 110. Top keeps ten, which drops id 0 with 100 and leaves id 1
    // with 101 in last place; HighestValue keeps all eleven.
    std::vector<InvestmentHolding> eleven;
    for (int i = 0; i < 11; ++i)
        eleven.push_back(holding(std::to_string(i).c_str(), 100 + i));
    EXPECT_EQ(orderedAccountHoldings(eleven, Sort::Top).size(), 10u);
    EXPECT_EQ(orderedAccountHoldings(eleven, Sort::Top).back().id, "1") << "the smallest is left out";
    EXPECT_EQ(orderedAccountHoldings(eleven, Sort::HighestValue).size(), 11u);
    // Exactly ten is the edge at which Top has nothing to drop.
    eleven.pop_back();
    EXPECT_EQ(orderedAccountHoldings(eleven, Sort::Top).size(), 10u);
}

// An absent ticker and an empty one are different inputs here, so both can be tried.
InvestmentSecurity security(const char *key, double value, std::optional<double> gain = std::nullopt,
                            std::optional<const char *> ticker = std::nullopt, std::optional<const char *> name = std::nullopt)
{
    InvestmentSecurity s;
    s.key = key;
    s.value = value;
    s.gainPercent = gain;
    if (ticker)
        s.tickerSymbol = records::SharedText(*ticker);
    if (name)
        s.securityName = records::SharedText(*name);
    return s;
}

std::vector<std::string> keys(const std::vector<InvestmentSecurity> &securities)
{
    std::vector<std::string> out;
    for (const auto &s : securities)
        out.push_back(s.key.str());
    return out;
}

TEST(InvestmentOrderings, PageSecurities)
{
    // A gain of zero is a known gain and ranks above "big", which has none in spite of its value
    // of 900. The tie at 0.1 goes to the larger value, 30 before 10.
    const std::vector<InvestmentSecurity> gains{security("small", 10, 0.1), security("big", 900), security("zero", 20, 0),
                                                security("tieLow", 30, 0.1), security("first", 40, 0.2)};
    // The ticker is the sort text, and the security's name steps in when the ticker is absent or
    // empty. Letter case is ignored, and digits compare as numbers, which puts Fund 2 before Fund
    // 10. Equal names keep their order, and a security with neither text comes last.
    const std::vector<InvestmentSecurity> names{
        security("n10", 1, {}, "", "Fund 10"), security("n2", 2, {}, std::nullopt, "Fund 2"), security("none", 3),
        security("apple", 4, {}, "apple"),     security("Banana", 5, {}, "Banana"),           security("dup1", 6, {}, "SAME"),
        security("dup2", 6, {}, "SAME")};
    const struct
    {
        const char *row;
        const std::vector<InvestmentSecurity> &securities;
        InvestmentPageSort sort;
        std::vector<std::string> expected;
    } cases[] = {
        {"gain", gains, InvestmentPageSort::Gain, {"first", "tieLow", "small", "zero", "big"}},
        {"value", gains, InvestmentPageSort::Value, {"big", "first", "tieLow", "zero", "small"}},
        {"name", names, InvestmentPageSort::Name, {"apple", "Banana", "n2", "n10", "dup1", "dup2", "none"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(keys(orderedSecurities(c.securities, c.sort)), c.expected) << c.row;
    EXPECT_TRUE(orderedSecurities({}, InvestmentPageSort::Name).empty());
}

// The month is moved first and a day it doesn't have runs over into the next one. One month before
// 2025-03-31 would be 31 February; with 28 days in that month the result is 3 March, and in the
// leap year 2024 it is 2 March. The same overflow turns 29 February 2023 into 1 March.
TEST(InvestmentOrderings, RangeStartDays)
{
    const struct
    {
        InvestmentRange range;
        const char *today;
        std::optional<std::string> start;
    } cases[] = {
        {InvestmentRange::OneMonth, "2025-03-31", "2025-03-03"},  {InvestmentRange::OneMonth, "2024-03-31", "2024-03-02"},
        {InvestmentRange::OneYear, "2024-02-29", "2023-03-01"},   {InvestmentRange::ThreeMonths, "2025-01-15", "2024-10-15"},
        {InvestmentRange::SixMonths, "2025-08-31", "2025-03-03"}, {InvestmentRange::All, "2025-03-31", std::nullopt},
        {InvestmentRange::OneMonth, "2025-03", std::nullopt},     {InvestmentRange::OneMonth, "2025-03-3x", std::nullopt},
        // The series' own examples: loose parts read as numbers, the answer always padded.
        {InvestmentRange::ThreeMonths, "2024-05-15", "2024-02-15"}, {InvestmentRange::OneMonth, "2024-01-10", "2023-12-10"},
        {InvestmentRange::OneMonth, "2024-5-7", "2024-04-07"},      {InvestmentRange::OneMonth, "2024--05-07", "2024-04-07"},
        {InvestmentRange::OneMonth, "2024-05-07-01", std::nullopt}, {InvestmentRange::OneMonth, "2024-05", std::nullopt},
        {InvestmentRange::OneMonth, "no-date-here", std::nullopt},  {InvestmentRange::All, "2024-05-15", std::nullopt},
    };
    // Empty parts are skipped, so a doubled dash still leaves three numbers, but two or four parts
    // give no start day.
    for (const auto &c : cases)
        EXPECT_EQ(rangeStartDay(c.range, c.today), c.start) << rawValue(c.range) << " " << c.today;
    // Raw names must match in letter case too.
    EXPECT_EQ(rangeFromRaw("All"), InvestmentRange::All);
    EXPECT_FALSE(rangeFromRaw("all"));
    EXPECT_FALSE(rangeFromRaw("1m"));
    EXPECT_EQ(holdingsSortFromRaw("highestChange"), Sort::HighestChange);
    EXPECT_EQ(holdingsSortLabel(Sort::LowestChange), "Lowest % change");
}

TEST(InvestmentOrderings, PointsInRangeCarryTheLastEarlierValueOntoTheFirstDay)
{
    const auto p = [](const char *date, double value) { return InvestmentValuePoint{records::SharedText(date), value}; };
    const std::vector<InvestmentValuePoint> points{p("2025-01-10", 1), p("2025-02-10", 2), p("2025-03-05", 3)};
    const auto dates = [](const std::vector<InvestmentValuePoint> &kept) {
        std::vector<std::pair<std::string, double>> out;
        for (const auto &point : kept)
            out.emplace_back(point.date.str(), point.value);
        return out;
    };
    using Row = std::vector<std::pair<std::string, double>>;
    // The window starts on 15 February, between two points. The value 2 of 10 February is moved
    // onto that day so that the line begins at the window's edge instead of at 5 March.
    EXPECT_EQ(dates(pointsInRange(points, InvestmentRange::OneMonth, "2025-03-15")), (Row{{"2025-02-15", 2}, {"2025-03-05", 3}}));
    EXPECT_EQ(dates(pointsInRange(points, InvestmentRange::OneMonth, "2025-03-10")), (Row{{"2025-02-10", 2}, {"2025-03-05", 3}}))
        << "a point on the first day leads by itself";
    EXPECT_EQ(dates(pointsInRange(points, InvestmentRange::OneYear, "2025-03-15")).size(), 3u) << "nothing earlier to carry";
    EXPECT_EQ(pointsInRange(points, InvestmentRange::All, "2025-03-15"), points);
}

TEST(InvestmentOrderings, MoreControlOffersTheHiddenHoldingsOrFewer)
{
    // The values ascend, so the hidden holdings are at the front of the list. Summing whatever
    // follows the tenth entry would give 270 for 25 values, not the 120 that 1 to 15 add up to.
    const auto values = [](int count) {
        std::vector<double> out;
        for (int i = 1; i <= count; ++i)
            out.push_back(i);
        return out;
    };
    auto offer = holdingsMoreOffer(Sort::Top, values(11), 10);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->title, "Show 1 smaller holding");
    EXPECT_EQ(offer->valueText, "$1.00");
    EXPECT_EQ(offer->target, Sort::HighestValue);
    offer = holdingsMoreOffer(Sort::Top, values(25), 10);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->title, "Show 15 smaller holdings");
    EXPECT_EQ(offer->valueText, "$120.00") << "the 15 smallest";
    // In the expanded list nothing is hidden, so the offer has no amount and leads back to Top.
    offer = holdingsMoreOffer(Sort::HighestValue, values(11), 11);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->title, "Show fewer holdings");
    EXPECT_FALSE(offer->valueText);
    EXPECT_EQ(offer->target, Sort::Top);
    const struct
    {
        Sort sort;
        int count;
        // Ten holdings fit the short list, so there is nothing to show or fold. The other three
        // sorts offer nothing even with 25.
        int shown;
    } none[] = {{Sort::Top, 10, 10}, {Sort::HighestValue, 10, 10}, {Sort::LowestValue, 25, 25}, {Sort::HighestChange, 25, 25},
                {Sort::LowestChange, 25, 25}};
    for (const auto &c : none)
        EXPECT_FALSE(holdingsMoreOffer(c.sort, values(c.count), c.shown)) << rawValue(c.sort);
}

TEST(InvestmentOrderings, MonthKeysAndRefreshStates)
{
    // Only the month counts: 31 January plus one gives February, without the overflow of the range
    // start days. Shifts carry across years both ways, as 13 months from December 2024 reach
    // January 2026.
    const struct
    {
        int months;
        QDate date;
        const char *key;
    } cases[] = {{0, QDate(2025, 3, 9), "2025-03"},  {-1, QDate(2025, 1, 15), "2024-12"}, {1, QDate(2025, 1, 31), "2025-02"},
                 {13, QDate(2024, 12, 1), "2026-01"}, {-12, QDate(2025, 3, 1), "2024-03"}};
    for (const auto &c : cases)
        EXPECT_EQ(shiftMonthKey(c.months, c.date), c.key) << c.months;
    EXPECT_EQ(investingMonthLabel("2025-03"), "Mar 2025");
    EXPECT_EQ(investingMonthLabel(""), "");
    // Text that isn't a month key is returned unchanged.
    EXPECT_EQ(investingMonthLabel("March"), "March");

    using State = InvestmentPriceRefreshState;
    EXPECT_EQ(State{}, State{});
    EXPECT_NE(State{}, (State{State::Kind::Running, {}}));
    EXPECT_NE((State{State::Kind::Done, "x"}), (State{State::Kind::Failed, "x"}));
    // The argument has three meanings: true for prices refreshed a moment ago, false for a refresh
    // under way, and no value for a failed request.
    EXPECT_EQ(State::finished(true).message, "Prices were just refreshed. Try again in a minute.");
    EXPECT_EQ(State::finished(false).message, "Refreshing prices. New prices appear once your bank responds.");
    EXPECT_EQ(State::finished(std::nullopt), (State{State::Kind::Failed, "Couldn't refresh prices. Try again."}));
}

} // namespace
} // namespace fenlark::investments
