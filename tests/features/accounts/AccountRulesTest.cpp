// The accounts page's rules: kinds and figures, sections and columns, totals and the range
// change, the chart's maths, row texts, trust badges, dialogs and cards.
#include "AccountsFixtures.h"

#include "features/accounts/rules/AccountDialogs.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountRowTexts.h"
#include "features/accounts/rules/AccountSections.h"
#include "features/accounts/rules/NetWorthRules.h"
#include "features/accounts/rules/TrustBadge.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::accounts::testing {
namespace {

// Checks the accounts page's rule functions by calling them directly on small records and
// comparing the results, with no window or model involved. Most tests walk a table of inputs and
// expected results and print the input when a row fails. The helpers account(), point(), trust()
// and waiting() build a plain record, and a test then changes the one field it is about. Passing
// kPlaid to account() makes the account a synced one, while leaving it out makes it hand-kept, and
// many of the rules turn on that difference.
const std::optional<std::string> kPlaid = "plaid";

TEST(AccountKindsTest, TypesCompareExactly)
{
    // Spelling and case both count: "checking" and "Credit card" are not known types and land in
    // the other accounts, as does an empty text.
    const struct { const char *type; AccountGroup group; } cases[] = {
        {"Checking", AccountGroup::CashAndBank}, {"Savings", AccountGroup::CashAndBank},
        {"Investment", AccountGroup::Investments}, {"Asset", AccountGroup::Assets},
        {"Credit Card", AccountGroup::CreditCards}, {"Loan", AccountGroup::Loans},
        {"checking", AccountGroup::OtherAccounts}, {"Credit card", AccountGroup::OtherAccounts}, {"", AccountGroup::OtherAccounts},
    };
    for (const auto &c : cases)
        EXPECT_EQ(groupOf(records::fromSpelling<records::AccountType>(c.type)), c.group) << c.type;
}

TEST(AccountKindsTest, DisplayBalanceShowsDebtsAsOwed)
{
    // Cards and loans show the size of the balance whatever its sign, so -500 and 500 both show
    // 500. A checking account keeps its sign, so an overdraft of -20 stays -20.
    const struct { records::BudgetAccount account; double shown; } cases[] = {
        {account("a", "Credit Card", -500, kPlaid), 500}, {account("b", "Credit Card", 25, kPlaid), 25},
        {account("c", "Credit Card", 500), 500},          {account("d", "Credit Card", -500), 500},
        {account("e", "Loan", -12000), 12000},            {account("f", "Checking", -20), -20},
        {account("g", "Credit Card", -0.0), 0},
    };
    for (const auto &c : cases) {
        const double shown = displayBalance(c.account);
        EXPECT_EQ(shown, c.shown) << c.account.id.str();
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is tested separately. Merely
        // negating a zero debt would give a negative zero, which can print with a minus sign.
        EXPECT_FALSE(std::signbit(shown) && shown == 0) << "negative zero for " << c.account.id.str();
    }
}

TEST(AccountKindsTest, UtilisationTextAndTier)
{
    // Shares below ten carry one decimal and larger ones none: 95 of 1000 is "9.5%", 250 of 1000
    // is "25%". 50000 of 1000 would be 5000% and is capped at 999%. A negative balance counts as
    // no use, and a limit of 0 gives 0.0% instead of a division by zero.
    const struct { double balance, limit; const char *text; AccountTone::Value tone; } cases[] = {
        {250, 1000, "25%", AccountTone::Positive}, {95, 1000, "9.5%", AccountTone::Positive},
        {400, 1000, "40%", AccountTone::Warning},  {700, 1000, "70%", AccountTone::Negative},
        {50000, 1000, "999%", AccountTone::Negative}, {-30, 1000, "0.0%", AccountTone::Positive},
        {500, 0, "0.0%", AccountTone::Positive},
    };
    for (const auto &c : cases)
        EXPECT_EQ(creditUtilisation(c.balance, c.limit), (Utilisation{QString::fromLatin1(c.text), c.tone}))
            << c.balance << " of " << c.limit;
}

TEST(AccountKindsTest, IconsLabelsAndDates)
{
    // For assets the subtype picks the icon, with "gem" when there is none. The other types are
    // asked without a subtype.
    EXPECT_EQ(typeIcon(records::AccountType::Asset, records::Text("home")), "house");
    EXPECT_EQ(typeIcon(records::AccountType::Asset, records::Text("vehicle")), "car-front");
    EXPECT_EQ(typeIcon(records::AccountType::Asset, std::nullopt), "gem");
    EXPECT_EQ(typeIcon(records::AccountType::CreditCard, std::nullopt), "credit-card");
    EXPECT_EQ(typeIcon(records::AccountType::Savings, std::nullopt), "wallet");
    EXPECT_EQ(typeIcon(records::AccountType::Loan, std::nullopt), "building-2");
    EXPECT_EQ(assetKindLabel(records::Text("vehicle")), "Vehicle");
    EXPECT_EQ(assetKindLabel(std::nullopt), "Asset");
    // The flag adds the year. The time of day is dropped, and the day expected is the one written
    // in the text, whatever zone the machine is in.
    EXPECT_EQ(accountsDateLabel("2024-12-31T10:00:00Z", true), "Dec 31, 2024");
    EXPECT_EQ(accountsDateLabel("2024-12-31", false), "Dec 31");
    // A text without a day is not a full date and comes back unchanged.
    EXPECT_EQ(accountsDateLabel("2024-12", true), "2024-12");
}

TEST(AccountSectionsTest, FilterGroupsAndOrder)
{
    // The loan is given first but its section is expected last: section order follows the group,
    // not the input.
    const std::vector<records::BudgetAccount> accounts{
        account("loan", "Loan", -100), withVisibility(account("mine", "Savings", 10), "private"),
        withVisibility(account("ours", "Savings", 10), "shared"), withVisibility(account("odd", "Savings", 10), "Private")};
    const auto all = buildSections(accounts, VisibilityFilter::All);
    // Groups without accounts get no section, so four accounts of two types give two. The assert
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(sectionHeading(all[0]), "Cash & bank · 3");
    EXPECT_EQ(sectionHeading(all[1]), "Loans · 1");
    EXPECT_EQ(all[0].accounts[0].id, "mine");
    // The account marked "private" drops out, which leaves "ours" and "odd". Just the exact
    // lower-case spelling makes an account private.
    const auto shared = buildSections(accounts, VisibilityFilter::Shared);
    EXPECT_EQ(sectionHeading(shared[0]), "Cash & bank · 2") << "no visibility, and \"Private\", count as household";
    const auto mine = buildSections(accounts, VisibilityFilter::PrivateOnly);
    // The loan has no visibility, so it is not private and its whole section goes.
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].accounts.size(), 1u);
    // When the filter removes everything the result is an empty list, not a section with no
    // accounts.
    EXPECT_TRUE(buildSections({withVisibility(account("p", "Loan", 1), "private")}, VisibilityFilter::Shared).empty());
}

TEST(AccountSectionsTest, UpdateValueOnlyForHandKeptValuedAccounts)
{
    // The two investments share a section and "Crypto" is an unknown type, so four accounts give
    // three sections: investments, assets, other.
    const auto sections = buildSections({account("i", "Investment", 1), account("s", "Investment", 1, kPlaid),
                                         account("h", "Asset", 1), account("x", "Crypto", 1)},
                                        VisibilityFilter::All);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_TRUE(sections[0].holdingsLink);
    EXPECT_TRUE(canUpdateValue(sections[0], sections[0].accounts[0]));
    // Same section as the line above, but this account is synced, so its value is not the user's
    // to set.
    EXPECT_FALSE(canUpdateValue(sections[0], sections[0].accounts[1]));
    EXPECT_TRUE(canUpdateValue(sections[1], sections[1].accounts[0]));
    EXPECT_FALSE(canUpdateValue(sections[2], sections[2].accounts[0])) << "other accounts are valued but not investments";
}

TEST(AccountSectionsTest, WidthBuckets)
{
    // The lower bounds are inclusive: 784 is already Large and 1040 already ExtraLarge, while 783
    // and 1039 still fall in the bucket below. A width of 0 gives Compact.
    const struct { double width; WidthBucket bucket; } cases[] = {
        {784, WidthBucket::Large}, {783, WidthBucket::Compact}, {1040, WidthBucket::ExtraLarge},
        {1039, WidthBucket::Large}, {48, WidthBucket::Compact}, {0, WidthBucket::Compact}, {4000, WidthBucket::ExtraLarge},
    };
    for (const auto &c : cases)
        EXPECT_EQ(widthBucketFor(c.width), c.bucket) << c.width;
}

TEST(AccountSectionsTest, ColumnSplit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The result is how many sections go in the first column. The rows fit the split with the
    // smallest difference between columns, a tie going to the later split. {13, 8, 8} splits after
    // one, as 13 against 16 beats 21 against 8. {8, 8, 8} is 8 against 16 or 16 against 8, so the
    // later split, 2, wins. NaN and negative weights count as 0, which turns {nan, 8, -3} into {0,
    // 8, 0}: a three-way tie, hence 3.
    const struct { std::vector<double> weights; int split; } cases[] = {
        {{}, 0}, {{8}, 1}, {{8, 8, 8}, 2}, {{8, 53}, 1}, {{8, 8}, 1}, {{0, 0}, 2}, {{nan, 8, -3}, 3}, {{13, 8, 8}, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(columnSplitIndex(c.weights), c.split) << ::testing::PrintToString(c.weights);
}

TEST(AccountSectionsTest, TrendsShowDebtsAsOwed)
{
    records::NetWorthHistory history = records::NetWorthHistory::empty();
    const auto series = [](const char *id, double balance) {
        return records::NetWorthAccountSeries{id, {{"2024-01-01", "Jan", balance}}};
    };
    // "gone" has a history but no matching account below, so there is no type to go by and its
    // balance is expected unchanged.
    history.accountSeries = {series("card", -500), series("credit", 25), series("manual", -500), series("loan", -12000),
                             series("check", -20), series("gone", -7)};
    // The accounts' own balances are all 0, so the figures checked below can only have come from
    // the history.
    const auto trends = accountTrends({account("card", "Credit Card", 0, kPlaid), account("credit", "Credit Card", 0, kPlaid),
                                       account("manual", "Credit Card", 0), account("loan", "Loan", 0),
                                       account("check", "Checking", 0)},
                                      history);
    // A synced card with 25 in credit becomes -25, since the trend measures what is owed.
    // displayBalance() shows the same credit as 25, so the two must not be swapped. A hand-kept
    // card counts as owed: -500 becomes 500.
    const struct { const char *id; double balance; } cases[] = {
        {"card", 500}, {"credit", -25}, {"manual", 500}, {"loan", 12000}, {"check", -20}, {"gone", -7}};
    for (const auto &c : cases)
        EXPECT_EQ(trends.at(c.id).front().balance, c.balance) << c.id;
}

TEST(NetWorthRulesTest, Totals)
{
    // The totals are assets, then debts. An overdrawn checking account adds to neither side, so
    // -250 and 1000 give 1000 and 0. A synced card with a positive balance is an asset of 120.
    // Hand-kept cards and all loans are debts with either sign, so -500 and 500 add up to 1000
    // instead of cancelling out.
    const struct { std::vector<records::BudgetAccount> accounts; records::AccountTotals totals; } cases[] = {
        {{}, {0, 0}},
        {{account("c", "Checking", -250), account("s", "Savings", 1000)}, {1000, 0}},
        {{account("c", "Credit Card", -500, kPlaid)}, {0, 500}},
        {{account("c", "Credit Card", 120, kPlaid)}, {120, 0}},
        {{account("c", "Credit Card", -500), account("d", "Credit Card", 500)}, {0, 1000}},
        {{account("l", "Loan", -10000), account("m", "Loan", 10000, kPlaid)}, {0, 20000}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(records::accountTotals(c.accounts), c.totals) << c.accounts.size() << " accounts";
}

// A point can carry the full net worth, the part that was available, or neither. Leaving a value
// empty means it is unknown, which is not the same as zero.
records::NetWorthHistoryPoint point(const char *key, std::optional<double> netWorth, std::optional<double> available = std::nullopt)
{
    records::NetWorthHistoryPoint p;
    p.bucketKey = key;
    p.netWorth = netWorth;
    p.availableNetWorth = available;
    return p;
}

TEST(NetWorthRulesTest, RangeChangeAndItsTexts)
{
    // One point has nothing to be compared with, so there is no change, not a change of 0.
    EXPECT_FALSE(netWorthRangeChange({point("2025-03-03", 10)}));
    // The change runs from the first point to the last: 11240 - 10000 = 1240. The dip to 9000 in
    // between has no effect.
    const auto full = netWorthRangeChange({point("2025-03-03", 10000), point("2025-04-01", 9000), point("2025-06-02", 11240)});
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, (NetWorthRangeChange{1240, false, "2025-03-03", "2025-06-02"}));
    EXPECT_EQ(changeText(*full, "3M"), "+$1,240.00 · 3M");
    EXPECT_EQ(changeTone(full->change), AccountTone::Gain);
    EXPECT_EQ(changeTooltip(*full), "Mar 3, 2025 – Jun 2, 2025");

    // Neither end has a full net worth, so the available figures are compared instead: 50.25 - 100
    // = -49.75. The middle point has just a full figure and is left out, and the result is marked
    // as excluding accounts.
    const auto partial = netWorthRangeChange({point("2025-01-01", std::nullopt, 100), point("2025-02-01", 5, std::nullopt),
                                              point("2025-03-01", std::nullopt, 50.25)});
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->excludesAccounts);
    EXPECT_EQ(partial->change, -49.75);
    // A loss is written in brackets instead of with a minus sign, and the range key "ALL" is shown
    // as "All".
    EXPECT_EQ(changeText(*partial, "ALL"), "($49.75) · All");
    EXPECT_EQ(changeTone(partial->change), AccountTone::Loss);
    // One point has just an available figure and the other just a full one. The two kinds can't be
    // subtracted from each other, so there is no change.
    EXPECT_FALSE(netWorthRangeChange({point("a", std::nullopt, 1), point("b", 2)}));
    // Zero gets no plus sign.
    EXPECT_EQ(changeText({0, false, {}, {}}, "1M"), "$0.00 · 1M");
    EXPECT_EQ(excludingText({"A", "B"}), "Change excluding A, B");
}

TEST(NetWorthRulesTest, ChartSamplesRunsAndDomain)
{
    const double inf = std::numeric_limits<double>::infinity();
    // A sample holds its index in the input, its value and the length of its unbroken run. The gap
    // at index 1 leaves 10 alone in a run of 1, while 12 and 13 form a run of 2. Indices are not
    // renumbered, so points keep their place along the axis.
    EXPECT_EQ(chartSamples({10, std::nullopt, 12, 13}),
              (std::vector<ChartSample>{{0, 10, 1}, {2, 12, 2}, {3, 13, 2}}));
    // An infinite value is treated like a gap, so the 1 stands alone at index 2.
    EXPECT_EQ(chartSamples({std::nullopt, inf, 1, std::nullopt}), (std::vector<ChartSample>{{2, 1, 1}}));
    // A spread gets a tenth of its size on both ends: 100 to 200 becomes 90 to 210. A single value
    // has no spread and gets 1% of itself, so 1000 gives 990 to 1010. That would be nothing for 0,
    // which gets 5 either way. With no finite value the domain is 0 to 10.
    const struct { std::vector<double> values; ChartDomain domain; } domains[] = {
        {{100, 200}, {90, 210}}, {{1000}, {990, 1010}}, {{0}, {-5, 5}}, {{}, {0, 10}}, {{inf}, {0, 10}}};
    for (const auto &c : domains)
        EXPECT_EQ(chartYDomain(c.values), c.domain) << ::testing::PrintToString(c.values);
    // The full line may reach somewhat beyond the available band: 1500 still fits a band of 1000
    // to 1200 and 1700 does not. The exact limit between them is not fixed by these rows.
    EXPECT_TRUE(solidFitsAvailableBand({1500}, {1000, 1200}));
    EXPECT_FALSE(solidFitsAvailableBand({1700}, {1000, 1200}));
    EXPECT_TRUE(solidFitsAvailableBand({}, {1000}));
}

TEST(NetWorthRulesTest, TickIndices)
{
    // Small counts get a tick per point; 13 and 8 points get seven evenly spread ones, first and
    // last included. With 8 points the step is 7/6, giving 0, 1.17, 2.33, 3.5, 4.67, 5.83 and 7.
    // Rounded, 3.5 becomes 4, which is why index 3 is missing.
    const struct { int count; std::vector<int> ticks; } cases[] = {
        {0, {}}, {1, {0}}, {2, {0, 1}}, {5, {0, 1, 2, 3, 4}}, {13, {0, 2, 4, 6, 8, 10, 12}}, {8, {0, 1, 2, 4, 5, 6, 7}}};
    for (const auto &c : cases)
        EXPECT_EQ(chartTickIndices(c.count), c.ticks) << c.count;
}

TEST(AccountRowTextsTest, KickerSubtitleAndBalance)
{
    records::BudgetAccount manual = account("m", "Checking", 10);
    EXPECT_EQ(rowKicker(manual), "Manual account");
    EXPECT_EQ(rowSubtitle(manual), "Manual account • •••• 1234");
    records::BudgetAccount linked = account("l", "Credit Card", -10, kPlaid);
    // Spaces alone count as no name, so this tests trimming and not just an empty text.
    linked.externalInstitutionName = records::Text("   ");
    linked.issuer = "Harbor Bank";
    EXPECT_EQ(rowKicker(linked), "Harbor Bank") << "a blank institution name falls back to the issuer";
    EXPECT_EQ(rowSubtitle(linked), "•••• 1234");
    records::BudgetAccount car = account("v", "Asset", 9000);
    car.subtype = records::Text("vehicle");
    // The issuer is set to show that an asset ignores it and names its kind instead.
    car.issuer = "Chase";
    EXPECT_EQ(rowKicker(car), "Vehicle");
    EXPECT_EQ(rowSubtitle(car), "Manual value");
    records::BudgetAccount loan = account("n", "Loan", -5000, kPlaid);
    // A synced loan with no balance source does not show its figure, even though the record holds
    // -5000. Once a source is set below, the debt appears as a positive amount.
    EXPECT_EQ(rowBalanceText(loan), "Awaiting balance");
    loan.loanBalanceSource = records::Text("statement");
    EXPECT_EQ(rowBalanceText(loan), "$5,000.00");
    // An amount under half a cent rounds to a plain zero.
    EXPECT_EQ(rowBalanceText(account("z", "Checking", 0.004)), "$0.00");
}

TEST(AccountRowTextsTest, BalanceNotes)
{
    EXPECT_EQ(balanceNote(account("c", "Credit Card", 25, kPlaid)),
              (BalanceNote{BalanceNote::Kind::Credit, "Credit balance", AccountTone::Gain}));
    records::BudgetAccount card = account("c", "Credit Card", -500, kPlaid);
    card.creditLimit = 2000;
    // 500 owed of a 2000 limit is 25%, with the tone taken from the same tiers as
    // creditUtilisation().
    EXPECT_EQ(balanceNote(card), (BalanceNote{BalanceNote::Kind::Utilisation, "25% utilized", AccountTone::Positive}));
    records::BudgetAccount manual = account("m", "Credit Card", 25);
    EXPECT_EQ(balanceNote(manual).kind, BalanceNote::Kind::None) << "a hand-kept card never holds a credit";
    card.creditLimit = 0;
    // A limit of 0 means no note at all, although creditUtilisation() would return "0.0%" for it.
    EXPECT_EQ(balanceNote(card).kind, BalanceNote::Kind::None);
    EXPECT_EQ(balanceNote(account("l", "Loan", -1)).kind, BalanceNote::Kind::None);
}

TEST(AccountRowTextsTest, SparklinePointsAndVerdict)
{
    const records::BudgetAccount card = account("c", "Credit Card", -300, kPlaid);
    // No history at all gives a single point keyed "current" with the display balance, so -300
    // becomes 300. An empty history, checked below, is a different case and gives no points.
    const auto fallback = sparklinePoints(card, std::nullopt);
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0].bucketKey, "current");
    EXPECT_EQ(fallback[0].balance, 300);
    EXPECT_TRUE(sparklinePoints(card, std::vector<records::AccountTrendPoint>{}).empty());

    records::BudgetAccount fund = account("i", "Investment", 1200);
    // The opening balance is above both points, so the two checks below tell the baselines apart:
    // 1200 is a rise from 1000 but a fall from 2000.
    fund.openingBalance = 2000;
    const std::vector<records::AccountTrendPoint> two{{"a", "A", 1000}, {"b", "B", 1200}};
    EXPECT_TRUE(sparklineIsGood(fund, two)) << "compared with the first point";
    EXPECT_FALSE(sparklineIsGood(fund, {two[1]})) << "one point: compared with the opening balance";
    records::BudgetAccount debt = account("l", "Loan", 900);
    debt.openingBalance = 1000;
    // For a debt the direction is reversed: falling from 1000 to 900 is good.
    EXPECT_TRUE(sparklineIsGood(debt, {}));
    debt.openingBalance = 0;
    EXPECT_TRUE(sparklineIsGood(debt, {})) << "no baseline is no change";
}

TEST(AccountRowTextsTest, MenuItemsPerKind)
{
    using I = RowMenuItem;
    // The second argument decides whether UpdateValue is offered. ViewHoldings depends on the type
    // alone, so the synced investment below keeps it.
    EXPECT_EQ(rowMenuItems(account("i", "Investment", 1), true),
              (std::vector<I>{I::ViewHoldings, I::UpdateValue, I::Edit, I::Delete}));
    EXPECT_EQ(rowMenuItems(account("i", "Investment", 1, kPlaid), false), (std::vector<I>{I::ViewHoldings, I::Edit, I::Delete}));
    EXPECT_EQ(rowMenuItems(account("c", "Checking", 1), false), (std::vector<I>{I::Edit, I::Delete}));
}

// Fields not set here keep their defaults, and tests override the ones they need. By default a
// reconnect is allowed, as the "connection_issue" row in the table shows.
records::AccountTrustState trust(const char *state)
{
    records::AccountTrustState t;
    t.accountId = "a";
    t.state = state;
    return t;
}

TEST(TrustBadgeTest, LabelsIconsTonesAndActions)
{
    records::AccountTrustState reconciled = trust("reconciled");
    // A month without its leading zero is still read as February.
    reconciled.lastReconciledMonth = records::Text("2024-2");
    records::AccountTrustState drifted = trust("drifted");
    drifted.driftAmount = -250;
    records::AccountTrustState blocked = trust("connection_issue");
    blocked.canReconnect = false;
    // Just two states can be acted on: a drift, and a connection issue this user may reconnect.
    // The drift of -250 is shown without its sign, and a missing drift amount reads as $0.00.
    const struct { records::AccountTrustState trust; const char *label; const char *icon; AccountTone::Value tone; bool actionable; } cases[] = {
        {reconciled, "Reconciled · Feb", "shield-check", AccountTone::Positive, false},
        {trust("reconciled"), "Reconciled", "shield-check", AccountTone::Positive, false},
        {trust("bank_balance"), "Lender balance", "landmark", AccountTone::Neutral, false},
        {trust("statement_balance"), "Statement balance", "landmark", AccountTone::Neutral, false},
        {trust("needs_confirmation"), "Confirm balance", "alert-triangle", AccountTone::Neutral, false},
        {trust("matches"), "Matches bank", "check-circle-2", AccountTone::Positive, false},
        {drifted, "Off by $250.00", "alert-triangle", AccountTone::Warning, true},
        {trust("drifted"), "Off by $0.00", "alert-triangle", AccountTone::Warning, true},
        {trust("connection_issue"), "Reconnect bank", "refresh-cw", AccountTone::Negative, true},
        {blocked, "Reconnect needed", "refresh-cw", AccountTone::Negative, false},
        {trust("syncing"), "Syncing", "loader-2", AccountTone::Neutral, false},
    };
    for (const auto &c : cases) {
        const auto model = trustBadgeModel(c.trust);
        // Some states give no badge, so the result is optional and must be checked before it is
        // dereferenced.
        ASSERT_TRUE(model) << c.label;
        EXPECT_EQ(model->label, c.label);
        EXPECT_EQ(model->icon, c.icon) << c.label;
        EXPECT_EQ(model->tone, c.tone) << c.label;
        EXPECT_EQ(model->actionable, c.actionable) << c.label;
        EXPECT_EQ(model->spin, c.trust.state == "syncing") << c.label;
    }
    EXPECT_EQ(trustBadgeModel(blocked)->tooltip, "The person who connected this bank can reconnect it.");
    EXPECT_EQ(trustBadgeModel(trust("connection_issue"))->tooltip, "Reconnect your bank");
    EXPECT_EQ(trustBadgeModel(drifted)->accessibleName, "Off by $250.00: See what needs a look");
    // Passing false as the second argument takes away both the action and the tooltip, while the
    // badge itself remains.
    EXPECT_FALSE(trustBadgeModel(drifted, false)->actionable);
    EXPECT_TRUE(trustBadgeModel(drifted, false)->tooltip.isEmpty());
}

TEST(TrustBadgeTest, NoBadge)
{
    // These states need nothing from the user, so an automatic account shows no badge for them. A
    // drift, checked below, still shows when automatic.
    for (const char *state : {"reconciled", "matches", "syncing"}) {
        records::AccountTrustState automatic = trust(state);
        automatic.automatic = true;
        EXPECT_FALSE(trustBadgeModel(automatic)) << state;
    }
    records::AccountTrustState automaticDrift = trust("drifted");
    automaticDrift.automatic = true;
    EXPECT_TRUE(trustBadgeModel(automaticDrift));
    for (const char *state : {"", "Matches", "unknown"})
        EXPECT_FALSE(trustBadgeModel(trust(state))) << state;
    // A key is turned into a month name when it is a year and a month from 1 to 12. Month 00,
    // month 13, a missing dash or an extra day all return the text as it was given.
    const struct { const char *key; const char *label; } months[] = {
        {"2024-02", "Feb"}, {"2024-12", "Dec"}, {"2023-01", "Jan"}, {"2024-00", "2024-00"}, {"2024-13", "2024-13"},
        {"202402", "202402"}, {"2024-02-01", "2024-02-01"}, {"last month", "last month"}};
    for (const auto &m : months)
        EXPECT_EQ(reconciledMonthLabel(m.key), m.label) << m.key;
}

TEST(TrustBadgeTest, TheReconciledMonthFollowsTheUsersLanguage)
{
    // The locale lasts as long as this object, so it has to be created before the labels are made
    // and stay alive until the end of the test.
    const fenlark::testing::GermanLocale german;
    records::AccountTrustState reconciled = trust("reconciled");
    reconciled.lastReconciledMonth = records::Text("2024-3");
    EXPECT_EQ(trustBadgeModel(reconciled)->label, QStringLiteral("Reconciled \u00B7 Mär"));
    // These three month names differ from the English ones, so a label that ignored the locale
    // would fail. An invalid month is still returned as given.
    const struct { const char *key; const char *label; } months[] = {
        {"2024-05", "Mai"}, {"2024-10", "Okt"}, {"2024-12", "Dez"}, {"2024-13", "2024-13"}};
    for (const auto &m : months)
        EXPECT_EQ(reconciledMonthLabel(m.key), QString::fromUtf8(m.label)) << m.key;
}

TEST(TrustBadgeTest, ActionsLeadToReconnectOrReview)
{
    records::AccountTrustState issue = trust("connection_issue");
    // Reconnecting needs both an item id and permission. The steps below add the id, which gives a
    // Reconnect carrying it, then withdraw permission, which gives None again.
    EXPECT_EQ(trustAction(issue).kind, TrustAction::Kind::None) << "no bank link to reconnect";
    issue.connectionItemId = records::Text("item-1");
    EXPECT_EQ(trustAction(issue), (TrustAction{TrustAction::Kind::Reconnect, "item-1"}));
    issue.canReconnect = false;
    EXPECT_EQ(trustAction(issue).kind, TrustAction::Kind::None);
    records::AccountTrustState drifted = trust("drifted");
    EXPECT_EQ(trustAction(drifted), (TrustAction{TrustAction::Kind::OpenLink, "/review?tab=monthend"}));
    // An automatic account goes to the same page with a different query, so the flag changes the
    // target and not the kind of action.
    drifted.automatic = true;
    EXPECT_EQ(trustAction(drifted), (TrustAction{TrustAction::Kind::OpenLink, "/review?accountIssues=1"}));
}

TEST(AccountDialogsTest, DeletionTexts)
{
    const records::BudgetAccount synced = account("s", "Checking", 1, "mx");
    const QString syncedMessage = deletionMessage(synced, 0);
    // Paragraphs are separated by a blank line, so two separators mean three paragraphs. The
    // hand-kept account below has two.
    EXPECT_EQ(syncedMessage.count(QStringLiteral("\n\n")), 2);
    EXPECT_TRUE(syncedMessage.startsWith("Choose what to do with Account s. Deleting is permanent"));
    EXPECT_TRUE(syncedMessage.endsWith("so deleting it only removes the account record."));
    const auto syncedActions = deletionActions(synced, 0);
    // A synced account can stop syncing and keep its data, so that choice comes first. A hand-kept
    // account has just the delete action.
    ASSERT_EQ(syncedActions.size(), 2u);
    EXPECT_EQ(syncedActions[0], (DeletionAction{DeletionAction::Kind::StopSyncing, "Stop syncing, keep data", false}));
    EXPECT_EQ(syncedActions[1], (DeletionAction{DeletionAction::Kind::Delete, "Delete account", true}));

    const records::BudgetAccount manual = account("m", "Checking", 1);
    const QString pending = deletionMessage(manual, std::nullopt);
    EXPECT_EQ(pending.count(QStringLiteral("\n\n")), 1);
    EXPECT_TRUE(pending.endsWith("their connection to this deleted account is removed."));
    EXPECT_EQ(deletionActions(manual, std::nullopt),
              (std::vector<DeletionAction>{{DeletionAction::Kind::Delete, "Delete account and history", true}}));
    // The second argument affects the wording: with 0 the title above was "Delete account", while
    // an unknown number and 3 both mention the history. The delete action is read from the end of
    // the list.
    EXPECT_EQ(deletionActions(manual, 3).back().title, "Delete account and history");
}

TEST(AccountDialogsTest, DisconnectMessageAndPermission)
{
    records::BudgetAccount plaid = account("p", "Checking", 1, kPlaid);
    // The issuer stands in while no institution name is set. Once the name is filled in below, it
    // wins.
    plaid.issuer = "Issuer Bank";
    EXPECT_TRUE(unlinkMessage(plaid).startsWith("This unlinks Issuer Bank and stops"));
    plaid.externalInstitutionName = records::Text("Harbor");
    EXPECT_TRUE(unlinkMessage(plaid).startsWith("This unlinks Harbor and stops"));
    EXPECT_FALSE(disconnectItemId(plaid)) << "no connection id";
    plaid.externalConnectionId = records::Text("item-1");
    EXPECT_EQ(disconnectItemId(plaid), "item-1");
    records::BudgetAccount mx = account("x", "Checking", 1, "mx");
    mx.externalConnectionId = records::Text("item-2");
    // This account has a connection id as well, but its provider is another one, so there is still
    // nothing to disconnect.
    EXPECT_FALSE(disconnectItemId(mx));

    bankconnections::BankConnection link;
    link.itemId = "item-1";
    // Just an explicit false forbids disconnecting. The cases that follow all allow it: a
    // permission that is not set, no connection record, and an account id that is not in the list.
    link.canDisconnect = false;
    EXPECT_FALSE(canDisconnect("p", {plaid}, {link}));
    link.canDisconnect.reset();
    EXPECT_TRUE(canDisconnect("p", {plaid}, {link}));
    EXPECT_TRUE(canDisconnect("p", {plaid}, {}));
    EXPECT_TRUE(canDisconnect("missing", {plaid}, {link}));
}

// Builds a connection that waitingSetups() accepts as it stands, so a test can change one field
// and know which one caused a rejection.
bankconnections::BankConnection waiting(const char *id, std::optional<double> count = std::nullopt)
{
    bankconnections::BankConnection c;
    c.itemId = id;
    c.status = "active";
    c.needsAccountSetup = true;
    c.pendingAccountCount = count;
    return c;
}

TEST(AccountDialogsTest, SetupCardLinksAndTexts)
{
    auto cannot = waiting("b");
    cannot.canFinishSetup = false;
    auto gone = waiting("c");
    gone.status = "disconnected";
    auto capital = waiting("d");
    capital.status = "Disconnected";
    auto done = waiting("e");
    done.needsAccountSetup = false;
    // "b" is dropped because this user can't finish it, "c" because it is disconnected and "e"
    // because it needs no setup. "d" stays, as the status is compared with case and "Disconnected"
    // does not match.
    const auto shown = waitingSetups({waiting("a"), cannot, gone, capital, done});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].itemId, "a");
    EXPECT_EQ(shown[1].itemId, "d");

    EXPECT_EQ(setupTitle(waiting("a")), "Finish setting up Your bank");
    auto named = waiting("a");
    named.institutionName = records::Text("");
    // An empty name is still a name here: "Your bank" replaces a missing one but not an empty one,
    // so the title ends in a space.
    EXPECT_EQ(setupTitle(named), "Finish setting up ");
    // The count is a double, so fractions are cut off: 1.9 reads as 1 account, and 0.5 becomes 0,
    // which gives the vague wording. 1e300 does not fit any integer type, and converting it would
    // be undefined behaviour in C++, so the range has to be tested first.
    const struct { std::optional<double> count; const char *start; } counts[] = {
        {1, "1 account is waiting"}, {1.9, "1 account is waiting"}, {4, "4 accounts are waiting"},
        {std::nullopt, "Some accounts are"}, {0, "Some accounts are"}, {0.5, "Some accounts are"}, {-2, "Some accounts are"},
        {1e300, "Some accounts are"}};
    for (const auto &c : counts)
        EXPECT_TRUE(setupMessage(waiting("a", c.count)).startsWith(c.start)) << setupMessage(waiting("a", c.count)).toStdString();
}

TEST(AccountDialogsTest, InvestmentQuestionTexts)
{
    const auto both = investmentQuestionText("Cash Plus", QStringLiteral("Harbor Bank"), QStringLiteral("1234"));
    EXPECT_EQ(both.title, "Is Cash Plus an investment account?");
    EXPECT_EQ(both.body, "Harbor Bank ••1234 reports it as a cash management account. If it holds stocks or funds, we'll show "
                         "its holdings and allocation.");
    // Without a bank name the sentence starts with the digits. With an empty name and no digits,
    // checked below, "Your bank" takes their place, so the sentence never lacks a subject.
    EXPECT_TRUE(investmentQuestionText("X", std::nullopt, QStringLiteral("1234")).body.startsWith("••1234 reports"));
    EXPECT_TRUE(investmentQuestionText("X", QStringLiteral(""), std::nullopt).body.startsWith("Your bank reports"));
}

} // namespace
} // namespace fenlark::accounts::testing
