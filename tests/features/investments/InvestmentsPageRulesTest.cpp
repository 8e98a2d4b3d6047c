// The page's rules: width classes, presentations, the coverage and holdings notes, the top ten,
// the hero's texts and the account rows' chips.
#include "InvestmentFixtures.h"

#include "backend/records/RecordCodec.h"
#include "features/investments/rules/InvestmentsPageRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace fenlark::investments {
namespace {

using namespace testing;

// Checks plain rule functions by feeding them small tables of inputs and comparing what they
// return. Account and overview records come from fixture JSON through records::decode, then single
// fields are overwritten to reach a state, so each case differs from its neighbour in little more
// than the value under test. The tests share no state and can run in any order. Where a rule
// depends on today, as with range captions and account chips, the date is passed in, so those
// results don't follow the clock.
TEST(InvestmentsPageRules, WidthBucketsAndPresentations)
{
    using B = InvestmentsWidthBucket;
    // Each breakpoint belongs to the wider class: 783 is still Compact and 784 is Large, 1039 is
    // still Large and 1040 is ExtraLarge.
    const std::pair<double, B> widths[] = {{0, B::Compact},   {48, B::Compact},   {783, B::Compact},       {784, B::Large},
                                           {1039, B::Large}, {1040, B::ExtraLarge}, {1600, B::ExtraLarge}};
    for (const auto &[width, bucket] : widths)
        EXPECT_EQ(investmentsWidthBucket(width), bucket) << width;

    using P = InvestmentsPresentation;
    EXPECT_EQ(investmentsPresentation(true, true, true), P::Loaded) << "an overview wins over an error";
    // Once there is an overview, the second flag alone separates Loaded from Empty. Without one,
    // the error flag separates Failure from Skeleton.
    EXPECT_EQ(investmentsPresentation(true, false, false), P::Empty);
    EXPECT_EQ(investmentsPresentation(false, false, true), P::Failure);
    EXPECT_EQ(investmentsPresentation(false, false, false), P::Skeleton);

    using H = InvestmentsHoldingsState;
    EXPECT_EQ(investmentsHoldingsState(true, false), H::HoldingsPresent);
    // The second argument has three states. Unknown (nullopt) is treated like true, and only a
    // definite false yields Nothing.
    EXPECT_EQ(investmentsHoldingsState(false, std::nullopt), H::InvestingOnly);
    EXPECT_EQ(investmentsHoldingsState(false, true), H::InvestingOnly);
    EXPECT_EQ(investmentsHoldingsState(false, false), H::Nothing);
}

TEST(InvestmentsPageRules, CoverageAndHoldingsNotes)
{
    std::string five;
    for (int i = 0; i < 5; ++i)
        five += (i ? "," : "") + accountJson("a" + std::to_string(i), "ready");
    auto overview = records::decode<InvestmentsOverview>(overviewJson(five)).value();
    // The covered count arrives as a double and is cut down, not rounded: 3.9 reads as 3. NaN
    // reads as 0 instead of reaching the text. At 5 of 5, or a count above the total such as 6,
    // there is no note.
    const struct
    {
        double covered;
        std::optional<QString> note;
    } cases[] = {
        {3, QString("Allocation covers 3 of 5 accounts ($1,000.00 of $1,000.00). Accounts without reported holdings aren't included.")},
        {3.9, QString("Allocation covers 3 of 5 accounts ($1,000.00 of $1,000.00). Accounts without reported holdings aren't included.")},
        {std::nan(""), QString("Allocation covers 0 of 5 accounts ($1,000.00 of $1,000.00). Accounts without reported holdings aren't included.")},
        {5, std::nullopt},
        {6, std::nullopt},
    };
    for (const auto &c : cases) {
        // Only the account count changes, so the dollar part stays at the fixture's equal amounts.
        // The note therefore depends on the count and still appears when the money is fully
        // covered.
        overview.allocationCoverage.accounts = c.covered;
        EXPECT_EQ(allocationCoverageNote(overview), c.note) << c.covered;
    }
    // Singular and plural are chosen separately for each number, and 0 takes the plural. Only the
    // start is compared, so the rest of the sentence can change without breaking this.
    EXPECT_TRUE(holdingsNote(1, 1).startsWith("1 security across 1 account."));
    EXPECT_TRUE(holdingsNote(12, 0).startsWith("12 securities across 0 accounts."));
}

TEST(InvestmentsPageRules, TheTenLargestAndTheRest)
{
    std::vector<InvestmentSecurity> securities;
    // Values rise with the index, 100 to 110, so the input order is the reverse of the ranking and
    // a missing sort would show.
    for (int i = 0; i < 11; ++i) {
        InvestmentSecurity s;
        s.key = "s" + std::to_string(i);
        s.value = 100 + i;
        securities.push_back(s);
    }
    // Both now hold 101. s10 down to s2 (110 to 102) fill nine places, leaving s0 and s1 to
    // compete for the tenth. Input order breaks the tie, so s1 is the rest: one holding worth 101.
    securities[0].value = securities[1].value; // a tie at the tenth place: the earlier one is in
    auto page = pageHoldings(securities, InvestmentPageSort::Value, false);
    EXPECT_EQ(page.visible.size(), 10u);
    EXPECT_EQ(page.restCount, 1);
    EXPECT_EQ(page.restValue, 101);
    // isInTopSet must make the same cut as pageHoldings, tie included, or a holding could count as
    // both listed and left over.
    EXPECT_TRUE(isInTopSet(securities, "s0"));
    EXPECT_FALSE(isInTopSet(securities, "s1"));
    page = pageHoldings(securities, InvestmentPageSort::Value, true);
    EXPECT_EQ(page.visible.size(), 11u);
    EXPECT_EQ(page.restCount, 1) << "the toggle describes the rest when shown too";
    // This drops s10 and leaves exactly ten, the largest number that has no rest.
    securities.resize(10);
    EXPECT_EQ(pageHoldings(securities, InvestmentPageSort::Name, false).restCount, 0);
}

TEST(InvestmentsPageRules, HeroTexts)
{
    const auto p = [](const char *date, double value) { return InvestmentValuePoint{records::SharedText(date), value}; };
    EXPECT_EQ(rangeCaption(InvestmentRange::All, {}, "2024-05-15"), "since history began");
    // Three months before 2024-05-15 is 2024-02-15. A first point on 2024-03-01 starts too late to
    // fill the range, so the caption says so, while one exactly on 2024-02-15 fills it. With no
    // points the range keeps its own name, and an unreadable date falls back to the history
    // wording.
    EXPECT_EQ(rangeCaption(InvestmentRange::ThreeMonths, {p("2024-03-01", 1)}, "2024-05-15"), "since history began");
    EXPECT_EQ(rangeCaption(InvestmentRange::ThreeMonths, {p("2024-02-15", 1)}, "2024-05-15"), "3 months");
    EXPECT_EQ(rangeCaption(InvestmentRange::ThreeMonths, {}, "2024-05-15"), "3 months");
    EXPECT_EQ(rangeCaption(InvestmentRange::ThreeMonths, {p("2024-02-15", 1)}, "bad"), "since history began");

    // Tone follows the amount as displayed: 0.004 rounds to $0.00 and is Neutral although it is
    // above zero. Gains carry a plus sign and losses stand in parentheses without a minus.
    const struct
    {
        double amount;
        const char *text;
        ChangeTone tone;
    } changes[] = {{0, "$0.00", ChangeTone::Neutral},    {12.5, "+$12.50", ChangeTone::Positive},
                   {-3.2, "($3.20)", ChangeTone::Negative}, {0.004, "$0.00", ChangeTone::Neutral}};
    for (const auto &c : changes) {
        EXPECT_EQ(changeAmountText(c.amount), QString::fromUtf8(c.text)) << c.amount;
        EXPECT_EQ(changeTone(c.amount), c.tone) << c.amount;
    }

    // The second account is turned into an unsynced one by replacing the 13 characters of its
    // synced flag. The fixture has to write that flag exactly so; otherwise find returns npos and
    // replace throws. The position comes from a second call, which works because equal arguments
    // give equal text.
    auto overview = records::decode<InvestmentsOverview>(overviewJson(
        accountJson("a1", "ready", {}, R"(,"valueAsOf":1741600000000)") + "," +
        accountJson("a2", "manual").replace(accountJson("a2", "manual").find("\"synced\":true"), 13, "\"synced\":false"))).value();
    // Only the two ends are checked, so the date's format between them is left open. The ending
    // comes from the unsynced account.
    EXPECT_TRUE(heroStatusLine(overview).startsWith("Value as of "));
    EXPECT_TRUE(heroStatusLine(overview).endsWith(" · includes values you recorded"));
    overview.accounts.clear();
    EXPECT_EQ(heroStatusLine(overview), "Waiting for your bank to report a value");
    EXPECT_FALSE(hasPricedHoldings(overview));
    // Cash and unpriced don't count as priced holdings, whatever amounts they carry.
    overview.allocation = {{"cash", 10, 0.5}, {"unpriced", 10, 0.5}};
    EXPECT_FALSE(hasPricedHoldings(overview));
    overview.allocation.push_back({"Stocks", 1, 0});
    EXPECT_TRUE(hasPricedHoldings(overview)) << "an unknown class counts as priced";
}

TEST(InvestmentsPageRules, WeightBarFills)
{
    // A positive weight is drawn at least 2 wide: 0.001 of 300 would be 0.3. The bar's width is
    // the final cap, so half of a bar 1 wide fills 1, not 2, and a bar of width 0 stays empty.
    // Zero, negative and NaN weights get no minimum.
    const struct
    {
        double weight, width, fill;
    } cases[] = {{0, 300, 0},      {-0.2, 300, 0},  {0.001, 300, 2},  {0.25, 300, 75},
                 {1.5, 300, 300},  {0.5, 1, 1},     {0.5, 0, 0},      {std::numeric_limits<double>::quiet_NaN(), 300, 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(weightBarFill(c.weight, c.width), c.fill) << c.weight << " of " << c.width;
}

TEST(InvestmentsPageRules, AccountChips)
{
    // Fixes today for the price dates below: prices from March 7 are out of date, those from March
    // 12 are not.
    const QDateTime thursday(QDate(2025, 3, 13), QTime(10, 0));
    const auto account = [](const std::string &status, const std::string &extra = {}) {
        return records::decode<InvestmentAccountSummary>(accountJson("a1", status, {}, extra)).value();
    };
    const struct
    {
        const char *row;
        InvestmentAccountSummary account;
        bool canManage;
        bool busy;
        std::optional<QString> text;
        bool acts;
        // Rows that leave this out expect a chip without a symbol.
        const char *symbol = "";
    } cases[] = {
        {"stale", account("ready", R"(,"pricesAsOf":"2025-03-07")"), true, false, QString("Prices out of date"), false, "triangle-alert"},
        {"fresh", account("ready", R"(,"pricesAsOf":"2025-03-12")"), true, false, std::nullopt, false},
        {"no dates", account("ready"), true, false, std::nullopt, false},
        {"empty", account("empty"), true, false, QString("No positions"), false},
        {"consent", account("needs_consent"), true, false, QString("Show holdings"), true},
        {"consent busy", account("needs_consent"), true, true, QString("Opening…"), false},
        {"consent read-only", account("needs_consent"), false, false, QString("Holdings off"), false},
        {"consent not the linker", account("needs_consent", R"(,"canShowHoldings":false)"), true, false, QString("Holdings off"), false},
        {"pending", account("pending"), true, false, QString("Holdings on the way"), false, "clock"},
        {"unavailable", account("unavailable"), true, false, QString("No holdings from bank"), false},
        {"manual", account("manual"), true, false, std::nullopt, false},
        {"unknown", account("later"), true, false, std::nullopt, false},
    };
    for (const auto &c : cases) {
        const auto chip = accountChip(c.account, c.canManage, c.busy, thursday);
        // This has to be an ASSERT: the block below dereferences c.text whenever there is a chip,
        // which is only valid if both are present.
        ASSERT_EQ(chip.has_value(), c.text.has_value()) << c.row;
        if (chip) {
            EXPECT_EQ(chip->text, *c.text) << c.row;
            EXPECT_EQ(chip->acts, c.acts) << c.row;
            EXPECT_EQ(chip->symbol, c.symbol) << c.row;
            EXPECT_EQ(chip->busy, c.busy && c.text == "Opening…") << c.row << ": a spinner while the bank's page opens";
        }
    }
    // Without an item there is nothing to ask consent for, so the chip disappears entirely instead
    // of reading "Holdings off".
    auto noItem = account("needs_consent");
    noItem.itemId.reset();
    EXPECT_FALSE(accountChip(noItem, true, false, thursday));

    auto a = account("manual");
    EXPECT_EQ(accountSubtitle(a), "Manual value");
    a = account("ready", R"(,"subtype":"ira","last4":"4821")");
    // One default holding is enough, since the subtitle uses only the count.
    a.holdings.resize(1);
    EXPECT_EQ(accountSubtitle(a), QString::fromUtf8("IRA ··4821 · 1 position"));
    a.holdings.clear();
    // With holdings, subtype and last four digits all gone no part is left to join, and the result
    // is nullopt, not an empty string.
    a.subtype.reset();
    a.last4.reset();
    EXPECT_FALSE(accountSubtitle(a));
    // The status is still "ready" here, so the caption goes by the synced flag, while "Manual
    // value" above came from the status.
    a.synced = false;
    EXPECT_EQ(accountCaption(a), "Manual account");
    a.institution = records::SharedText("");
    a.synced = true;
    EXPECT_EQ(accountCaption(a), "Investment account") << "an empty institution counts as none";
}

} // namespace
} // namespace fenlark::investments
