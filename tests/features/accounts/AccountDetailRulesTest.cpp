// The account detail screen's rules: the header's figure and lines, the status cards, which
// sections show, the delete choices, the record-value amount and the trend's samples and texts.
#include "AccountsFixtures.h"

#include "features/accounts/detail/rules/AccountDetailRules.h"
#include "features/accounts/detail/rules/AccountTrendRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fenlark::accounts::detail::testing {
namespace {

using accounts::testing::account;
// Passed as the fourth argument of account(), this provider makes the account a synced one.
// Accounts built without it are the manual ones, and most rules below answer differently for the
// two.
const std::optional<std::string> kPlaid = "plaid";

// The account comes in by value, so a fixture call can be wrapped in place and the changed copy
// handed back. Passing 0 stores a limit of zero, which differs from an account with no limit
// stored, and the header cases cover both.
records::BudgetAccount withLimit(records::BudgetAccount a, std::optional<double> limit)
{
    a.creditLimit = limit;
    return a;
}

// Each optional part stays unset unless a case gives it. That matters for the bank link rule,
// where a canReconnect that is unset and one that is false lead to different cards.
records::AccountTrustState trustOf(const char *state, std::optional<double> drift = std::nullopt,
                                   std::optional<const char *> itemId = std::nullopt, std::optional<bool> canReconnect = std::nullopt)
{
    records::AccountTrustState trust;
    trust.state = state;
    trust.driftAmount = drift;
    // The id is an optional pointer, so it is unwrapped before the text is built. Without an id,
    // connectionItemId keeps its default and the trust state names no connection.
    if (itemId)
        trust.connectionItemId = records::Text(*itemId);
    trust.canReconnect = canReconnect;
    return trust;
}

// The date is stored as the text given, with no parsing here, so a case can also hand the rules a
// date that is not in ISO form.
records::AccountValueEntry valueOn(const char *date, double value)
{
    records::AccountValueEntry entry;
    entry.date = date;
    entry.value = value;
    return entry;
}

TEST(AccountDetailRulesTest, KindFollowsTheExactType)
{
    // The match is on the whole spelling, case included: "credit card" and "Student loans" both
    // end as Other instead of being taken for a card or a loan. Checking is Other too, as it has
    // no kind of its own.
    const struct { const char *type; DetailKind kind; } cases[] = {
        {"Credit Card", DetailKind::Credit}, {"Savings", DetailKind::Savings}, {"Loan", DetailKind::Loan},
        {"Checking", DetailKind::Other}, {"Student loans", DetailKind::Other}, {"credit card", DetailKind::Other},
    };
    for (const auto &c : cases)
        EXPECT_EQ(detailKindOf(records::fromSpelling<records::AccountType>(c.type)), c.kind) << c.type;
}

TEST(AccountDetailRulesTest, HeaderFigureLabelAndTrailingLine)
{
    // The sign is read by kind and sync. A manual card owes $350.00 whether it holds -350 or 350,
    // while a synced card at 120.5 is in credit. Utilization is owed over limit: 350 / 2000 is
    // 17.5%, shown as 18%. Below ten it keeps one decimal, so 99.6 / 1000, or 9.96%, reads 10.0%.
    // 25000 / 1000 would be 2500% and stops at 999%. A limit of 0 counts as no limit, so there is
    // no division by it.
    const struct { const char *name; records::BudgetAccount account; const char *label, *figure, *trailing; bool credit; } cases[] = {
        {"manual card owed", withLimit(account("a", "Credit Card", -350), 2000), "Balance owed", "$350.00",
         "$2,000.00 limit · 18% utilized", false},
        {"manual card positive", account("b", "Credit Card", 350), "Balance owed", "$350.00", "No limit set", false},
        {"synced card credit", account("c", "Credit Card", 120.5, kPlaid), "Credit balance", "$120.50", "Your card issuer owes you this", true},
        {"synced card owed", withLimit(account("d", "Credit Card", -500, kPlaid), 2000), "Balance owed", "$500.00",
         "$2,000.00 limit · 25% utilized", false},
        {"zero limit", withLimit(account("e", "Credit Card", -500, kPlaid), 0), "Balance owed", "$500.00", "No limit set", false},
        {"usage below ten", withLimit(account("f", "Credit Card", -99.6), 1000), "Balance owed", "$99.60", "$1,000.00 limit · 10.0% utilized", false},
        {"usage capped", withLimit(account("g", "Credit Card", -25000), 1000), "Balance owed", "$25,000.00", "$1,000.00 limit · 999% utilized", false},
        {"overdrawn cash", account("h", "Checking", -12.5), "Current balance", "($12.50)", "", false},
        {"tiny balance", account("i", "Savings", -0.004), "Current balance", "$0.00", "", false},
        {"manual asset", account("j", "Asset", 3000), "Current value", "$3,000.00", "", false},
        {"synced investment", account("k", "Investment", 3000, kPlaid), "Current balance", "$3,000.00", "", false},
        {"loan", account("l", "Loan", -18000), "Balance owed", "$18,000.00", "", false},
        {"awaiting lender", account("m", "Loan", -18000, kPlaid), "Balance owed", "Awaiting balance", "", false},
    };
    for (const auto &c : cases) {
        // No latest value is passed, because the figure and trailing line are expected from the
        // account alone. The line that uses the value has its own cases further down.
        const HeaderTexts texts = headerTexts(c.account, std::nullopt);
        // The expected texts hold a middle dot, which is two bytes in UTF-8, so they must be read
        // as UTF-8. Reading them as Latin-1 would turn the dot into two characters and fail the
        // comparison.
        EXPECT_EQ(texts.balanceLabel, QString::fromUtf8(c.label)) << c.name;
        EXPECT_EQ(texts.figure, QString::fromUtf8(c.figure)) << c.name;
        EXPECT_EQ(texts.trailingLine, QString::fromUtf8(c.trailing)) << c.name;
        EXPECT_EQ(texts.figureIsCredit, c.credit) << c.name;
    }
}

TEST(AccountDetailRulesTest, DisplayedBalanceIsNeverNegativeZero)
{
    // Negating 0.0 gives -0.0 in floating point, so a rule that flips the sign of a balance can
    // produce it from a plain zero. The synced card starts at 0.0 and the loan at -0.0 to cover
    // both ways in.
    for (const records::BudgetAccount &a : {account("a", "Credit Card", 0.0, kPlaid), account("b", "Loan", -0.0)}) {
        const double shown = displayedBalance(a);
        EXPECT_EQ(shown, 0);
        // Since -0.0 == 0 is true, the equality check above cannot tell the two zeros apart. The
        // sign bit can.
        EXPECT_FALSE(std::signbit(shown)) << a.id.str();
    }
}

TEST(AccountDetailRulesTest, SubtitleAndFocusLabel)
{
    records::BudgetAccount vehicle = account("v", "Asset", 9000);
    // The lower-case "vehicle" is recognised and gets its own word. "Home", as spelled below, is
    // not, and falls back to "Other asset" just like an asset with no subtype set.
    vehicle.subtype = records::Text("vehicle");
    records::BudgetAccount home = account("h", "Asset", 9000);
    home.subtype = records::Text("Home");
    records::BudgetAccount blank = account("b", "Checking", 1);
    // Text made of spaces counts as missing. The subtitle then drops to "Manual account" and the
    // focus label to "This item" instead of showing a blank.
    blank.last4 = "   ";
    blank.name = "  ";
    records::BudgetAccount bank = account("k", "Checking", 1);
    // The spaces around the institution and the digits must be trimmed before they are joined, or
    // the subtitle would show gaps around the bullets.
    bank.externalInstitutionName = records::Text(" Harbor Bank ");
    bank.last4 = " 4821 ";
    const struct { records::BudgetAccount account; const char *subtitle, *focus; } cases[] = {
        {vehicle, "Vehicle · Manual value", "Account v"},
        {home, "Other asset · Manual value", "Account h"},
        {account("n", "Asset", 1), "Other asset · Manual value", "Account n"},
        {blank, "Manual account", "This item"},
        {bank, "Harbor Bank \u2022\u2022\u2022\u2022\u00A04821", "Account k"},
    };
    for (const auto &c : cases) {
        const HeaderTexts texts = headerTexts(c.account, std::nullopt);
        EXPECT_EQ(texts.subtitle, QString::fromUtf8(c.subtitle)) << c.account.id.str();
        EXPECT_EQ(texts.askFocusLabel, QString::fromUtf8(c.focus)) << c.account.id.str();
    }
}

TEST(AccountDetailRulesTest, LoanAndValueDateLinesAndPrivacy)
{
    records::BudgetAccount statement = account("s", "Loan", -100);
    // With a source set, the line names it and prints the date as stored, in ISO form. The synced
    // loan after it has no source set here and reads as waiting for the lender.
    statement.loanBalanceSource = records::Text("statement");
    statement.loanBalanceAsOf = records::Text("2025-03-31");
    EXPECT_EQ(headerTexts(statement, std::nullopt).loanSourceLine,
              QString::fromUtf8("Statement balance · 2025-03-31. Transactions do not change the balance owed."));
    EXPECT_EQ(headerTexts(account("w", "Loan", -100, kPlaid), std::nullopt).loanSourceLine,
              QStringLiteral("Waiting for lender balance. Transactions do not change the balance owed."));

    // A date in ISO form is spelled out, while one that does not parse is shown as it came instead
    // of being dropped. The line is empty without a recorded value, and also for the synced
    // investment, even though a value is passed for it.
    const struct { records::BudgetAccount account; std::optional<records::AccountValueEntry> latest; const char *line; } dates[] = {
        {account("a", "Asset", 1), valueOn("2025-03-03", 5), "Value as of Mar 3, 2025"},
        {account("b", "Investment", 1), valueOn("03/31/2025", 5), "Value as of 03/31/2025"},
        {account("c", "Asset", 1), std::nullopt, ""},
        {account("d", "Investment", 1, kPlaid), valueOn("2025-03-03", 5), ""},
    };
    for (const auto &c : dates)
        EXPECT_EQ(headerTexts(c.account, c.latest).valueDateLine, QString::fromUtf8(c.line)) << c.account.id.str();

    // Visibility is compared exactly: "private" marks the account, "Private" does not.
    EXPECT_TRUE(headerTexts(accounts::testing::withVisibility(account("p", "Checking", 1), "private"), std::nullopt).isPrivate);
    EXPECT_FALSE(headerTexts(accounts::testing::withVisibility(account("q", "Checking", 1), "Private"), std::nullopt).isPrivate);
}

TEST(AccountDetailRulesTest, CloseStatusByTrustState)
{
    // The state picks the card and the amount only fills in its text. A drift of -42.1 is shown by
    // its size as $42.10. A drift of 0.004 rounds to $0.00, and a missing one counts as zero, yet
    // both keep the warning tint because the state is still "drifted". "bank_balance" gets the
    // same card as no trust state.
    const struct { std::optional<records::AccountTrustState> trust; const char *title; StatusTint tint; } cases[] = {
        {std::nullopt, "Close the month", StatusTint::Accent},
        {trustOf("reconciled"), "Books are reconciled", StatusTint::Positive},
        {trustOf("matches"), "Matches your bank", StatusTint::Positive},
        {trustOf("drifted", -42.1), "Off by $42.10", StatusTint::Warning},
        {trustOf("drifted", 0.004), "Off by $0.00", StatusTint::Warning},
        {trustOf("drifted"), "Off by $0.00", StatusTint::Warning},
        {trustOf("syncing"), "Syncing balance", StatusTint::Secondary},
        {trustOf("bank_balance"), "Close the month", StatusTint::Accent},
    };
    for (const auto &c : cases) {
        const StatusCard card = closeStatus(c.trust);
        EXPECT_EQ(card.title, QString::fromUtf8(c.title)) << c.title;
        EXPECT_EQ(card.tint, c.tint) << c.title;
    }
}

TEST(AccountDetailRulesTest, BankLinkCardAndReconnectInstitution)
{
    // Reconnect needs the "connection_issue" state and an item id, and canReconnect must not be
    // false. An unset flag counts as allowed. When the state fits but one of the other two fails,
    // the card is a plain Notice. An item id under "matches" raises no card.
    const struct { std::optional<records::AccountTrustState> trust; BankLink link; } cases[] = {
        {std::nullopt, BankLink::None},
        {trustOf("matches", std::nullopt, "item-1"), BankLink::None},
        {trustOf("connection_issue", std::nullopt, "item-1"), BankLink::Reconnect},
        {trustOf("connection_issue", std::nullopt, "item-1", true), BankLink::Reconnect},
        {trustOf("connection_issue", std::nullopt, "item-1", false), BankLink::Notice},
        {trustOf("connection_issue"), BankLink::Notice},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bankLinkOf(c.trust), c.link) << (c.trust ? c.trust->state.str() : "none");

    records::BudgetAccount spaces = account("s", "Checking", 1);
    // An issuer of spaces must not leave a hole in the sentence, so the wording falls back to
    // "your bank".
    spaces.issuer = "   ";
    EXPECT_EQ(reconnectCard(spaces).detail, QStringLiteral("This account stopped syncing. Click to sign in to your bank again."));
    spaces.issuer = "Harbor Bank";
    EXPECT_EQ(reconnectCard(spaces).detail, QStringLiteral("This account stopped syncing. Click to sign in to Harbor Bank again."));
}

TEST(AccountDetailRulesTest, SectionsFollowTypeSyncAndTrust)
{
    using S = DetailSections;
    const auto issue = trustOf("connection_issue", std::nullopt, "item-1");
    // The bool before the sections says whether values are recorded. It turns on syncedValues for
    // a synced investment, but a manual investment with the same flag gets the values section
    // instead, so the two do not show together. A broken link takes the month close away while its
    // card is up. Assets show neither month close nor transactions, and the loan shows its
    // transactions alone.
    const struct { const char *name; records::BudgetAccount account; std::optional<records::AccountTrustState> trust; bool values; S sections; } cases[] = {
        // bankLink, holdings, statement, values, monthClose, syncedValues, transactions
        {"manual asset", account("a", "Asset", 1), std::nullopt, false, S{false, false, false, true, false, false, false}},
        {"synced asset", account("b", "Asset", 1, kPlaid), std::nullopt, false, S{false, false, false, false, false, false, false}},
        {"synced investment", account("c", "Investment", 1, kPlaid), std::nullopt, false, S{false, true, false, false, true, false, true}},
        {"synced investment with values", account("c", "Investment", 1, kPlaid), std::nullopt, true, S{false, true, false, false, true, true, true}},
        {"manual investment", account("d", "Investment", 1), std::nullopt, true, S{false, false, false, true, true, false, true}},
        {"card", account("e", "Credit Card", 1), std::nullopt, false, S{false, false, true, false, true, false, true}},
        {"loan", account("f", "Loan", 1), std::nullopt, false, S{false, false, false, false, false, false, true}},
        {"broken link", account("g", "Checking", 1, kPlaid), issue, false, S{true, false, false, false, false, false, true}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sectionsOf(c.account, c.trust, c.values), c.sections) << c.name;
}

TEST(AccountDetailRulesTest, DeleteChoices)
{
    records::BudgetAccount manual = account("m", "Checking", 1);
    // The fixture would name it "Account m", so a name is set here to show that the title is built
    // from the account's name.
    manual.name = "Checking";
    const std::vector<DeleteChoice> single = deleteChoices(manual);
    // The size is asserted, not just expected, because the next line indexes the vector and would
    // read past its end if it were empty.
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].title, QStringLiteral("Delete Checking"));
    const std::vector<DeleteChoice> synced = deleteChoices(account("s", "Checking", 1, kPlaid));
    ASSERT_EQ(synced.size(), 2u);
    // The order is part of the contract: the screen picks a choice by its index, so swapping these
    // two would turn a request to stop syncing into a delete.
    EXPECT_EQ(synced[0].title, QStringLiteral("Stop Syncing, Keep Data"));
    EXPECT_EQ(synced[0].action, DeleteChoice::Action::StopSyncing);
    EXPECT_EQ(synced[1].title, QStringLiteral("Delete Account and History"));
}

TEST(AccountTrendRulesTest, DisplayValuesFollowTheKind)
{
    // Owed money is drawn upwards: a manual card at -120 shows 120 and a synced one at -30 shows
    // 30. A synced card at 120 is in credit and goes below zero as -120. Savings keep their sign.
    // The accounts' own balances are 0, so the result can only come from the balance passed in.
    const struct { records::BudgetAccount account; double balance, shown; } cases[] = {
        {account("a", "Credit Card", 0), -120, 120},      {account("b", "Credit Card", 0, kPlaid), 120, -120},
        {account("c", "Credit Card", 0, kPlaid), -30, 30}, {account("d", "Savings", 0), -10, -10},
        {account("e", "Loan", 0), -500, 500},             {account("f", "Loan", 0), 0.0, 0},
    };
    for (const auto &c : cases) {
        const double shown = trendDisplayValue(c.account, c.balance);
        EXPECT_EQ(shown, c.shown) << c.account.id.str();
        // A set sign bit is right for -120 and -10, so the check fails only when it comes together
        // with zero.
        EXPECT_FALSE(std::signbit(shown) && shown == 0) << c.account.id.str();
    }
}

TEST(AccountTrendRulesTest, ResamplesToSixtyFourValues)
{
    EXPECT_TRUE(resampleTrendValues({}).empty());
    // One value has no second point to run towards, so it is repeated for the whole length and
    // gives a flat line.
    const std::vector<double> one = resampleTrendValues({7});
    EXPECT_EQ(one, std::vector<double>(kTrendSampleCount, 7));
    // The samples divide the span evenly, ends included, so 64 of them make 63 steps. From 0 to 63
    // each step is worth 1, and sample i must equal i.
    const std::vector<double> two = resampleTrendValues({0, 63});
    ASSERT_EQ(two.size(), std::size_t(kTrendSampleCount));
    for (int i = 0; i < kTrendSampleCount; ++i)
        EXPECT_DOUBLE_EQ(two[std::size_t(i)], i) << i;
    // Sample i sits at i * 2 / 63 between three values, so the peak at position 1 would need i =
    // 31.5. Samples 31 and 32 pass it on either side, at about 29.68 and 29.84.
    const std::vector<double> three = resampleTrendValues({10, 30, 20});
    EXPECT_DOUBLE_EQ(three.front(), 10);
    EXPECT_DOUBLE_EQ(three.back(), 20);
    EXPECT_LT(*std::max_element(three.begin(), three.end()), 30); // no sample lands on the peak
    EXPECT_TRUE(crossesZero(resampleTrendValues({-120, 30})));
    // Touching zero is not crossing it. Values on both sides are needed, so neither {0, 5, 10} nor
    // {-1, 0} counts.
    EXPECT_FALSE(crossesZero({0, 5, 10}));
    EXPECT_FALSE(crossesZero({-1, 0}));
}

TEST(AccountTrendRulesTest, AreaTitleAndSpokenSummary)
{
    // Point i is dated "2024-1" + i + "-30", so 0 gives October and 1 gives November; more than
    // three points would run past December. The labels L1 and L2 are unlike any month name, so a
    // text that used them instead of the date would show.
    const auto trendOf = [](std::vector<double> balances) {
        records::AccountTrend trend;
        for (std::size_t i = 0; i < balances.size(); ++i)
            trend.points.push_back({records::Text("2024-1" + std::to_string(i) + "-30"), records::Text("L" + std::to_string(i + 1)), balances[i]});
        return std::optional(trend);
    };
    // No trend means it is still loading, while a trend with no points has loaded and is empty. A
    // single point is too little for a loan or an asset, each with its own wording, but a checking
    // account already gets a chart from it.
    const struct { std::optional<records::AccountTrend> trend; const char *type; TrendArea::Kind kind; const char *message; } cases[] = {
        {std::nullopt, "Checking", TrendArea::Kind::Loading, ""},
        {trendOf({}), "Credit Card", TrendArea::Kind::Message, "No trend data yet"},
        {trendOf({5}), "Loan", TrendArea::Kind::Message, "One balance recorded. More history is needed to show a trend."},
        {trendOf({5}), "Asset", TrendArea::Kind::Message, "One value recorded. Update the value over time to see a trend."},
        {trendOf({5}), "Checking", TrendArea::Kind::Chart, ""},
        {trendOf({5, 6}), "Loan", TrendArea::Kind::Chart, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(trendArea(c.trend, account("a", c.type, 0)), (TrendArea{c.kind, QString::fromLatin1(c.message)})) << c.type;

    EXPECT_EQ(trendTitle(account("i", "Investment", 0)), QStringLiteral("Value trend"));
    EXPECT_EQ(trendTitle(account("j", "Investment", 0, kPlaid)), QStringLiteral("Balance trend"));
    EXPECT_EQ(trendAccessibilityLabel(account("l", "Loan", 0)), QStringLiteral("Balance owed trend"));
    // The two points are a month apart, so month and year are enough to name them.
    EXPECT_EQ(trendAccessibilityValue(account("c", "Checking", 0), trendOf({100, 250})->points),
              QStringLiteral("From $100.00 (Oct 2024) to $250.00 (Nov 2024), low $100.00, high $250.00"));
    // Points a week apart are named by their days.
    const std::vector<records::AccountTrendPoint> weekly = {{records::Text("2024-10-23"), records::Text("Oct 23"), 100},
                                                            {records::Text("2024-10-30"), records::Text("Oct 30"), 250}};
    EXPECT_EQ(trendAccessibilityValue(account("c", "Checking", 0), weekly),
              QStringLiteral("From $100.00 (Oct 23, 2024) to $250.00 (Oct 30, 2024), low $100.00, high $250.00"));
    EXPECT_EQ(trendAccessibilityValue(account("c", "Checking", 0), {}), QStringLiteral("No data"));
    // One point serves as start, end, low and high. With no gap to measure it is named by its full
    // day, and the -0.0 must still read $0.00.
    EXPECT_EQ(trendAccessibilityValue(account("d", "Credit Card", 0), trendOf({-0.0})->points),
              QStringLiteral("From $0.00 (Oct 30, 2024) to $0.00 (Oct 30, 2024), low $0.00, high $0.00"));
}

} // namespace
} // namespace fenlark::accounts::detail::testing
