/*
 * Pins down how account records are read from the backend's JSON and which texts and sums are
 * derived from them. The decoding tests start from a valid object, change single keys and check
 * the reason and path of the failure, or send a record through encoding and back. The rest fill
 * records by hand and run tables of cases over labels, balances, totals, badges and inbox actions.
 * Type, provider and state names are matched exactly throughout, so several rows differ from a
 * known name only by case or a space.
 */
#include "backend/records/AccountCheckMode.h"
#include "backend/records/AccountIssue.h"
#include "backend/records/AccountTotals.h"
#include "backend/records/AccountTrend.h"
#include "backend/records/AccountTrustState.h"
#include "backend/records/AssetKind.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/InstitutionLogo.h"
#include "backend/records/RecordCodec.h"

#include "RecordJson.h"
#include "RoundTrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

// Enough keys for an account to decode, with the optional ones left out. Tests change copies
// through with(), so one case cannot affect the next.
const RecordJson accountJson({{"_id", R"("acc_1")"}, {"name", R"("Everyday")"}, {"type", R"("Checking")"}, {"issuer", R"("First Bank")"},
                              {"last4", R"("4821")"}, {"openingBalance", "1500"}, {"currentBalance", "2310.75"}, {"isActive", "true"}});

TEST(BudgetAccountTest, DecodingAndEncoding)
{
    const auto minimal = decode<BudgetAccount>(accountJson.text());
    ASSERT_TRUE(minimal.has_value());
    EXPECT_EQ(minimal->subtype, std::nullopt);
    EXPECT_EQ(minimal->creditLimit, std::nullopt);
    EXPECT_EQ(minimal->syncProvider, std::nullopt);
    // The text is compared whole: absent optionals are left out instead of written as null, the
    // keys keep a fixed order, and 1500 is written without a decimal point.
    EXPECT_EQ(encode(*minimal), R"({"_id":"acc_1","name":"Everyday","type":"Checking","issuer":"First Bank","last4":"4821",)"
                                R"("openingBalance":1500,"currentBalance":2310.75,"isActive":true})");

    EXPECT_TRUE(decodeFailsAt<BudgetAccount>(accountJson.with({{"_id", std::nullopt}}).text(), DecodeReason::MissingKey, "_id"));
    // A plain id key does not stand in for _id. Account issues further down follow the opposite
    // rule.
    EXPECT_TRUE(decodeFailsAt<BudgetAccount>(accountJson.with({{"_id", std::nullopt}, {"id", R"("acc_1")"}}).text(),
                                             DecodeReason::MissingKey, "_id"));
    EXPECT_TRUE(decodeFailsAt<BudgetAccount>(accountJson.with({{"creditLimit", R"("5000")"}}).text(), DecodeReason::WrongKind, "creditLimit"));

    // Filled by position, so the values must follow the declaration order of BudgetAccount. An
    // optional field that the codec dropped would come back empty and break the equality, and the
    // two thirteen-digit numbers would not survive a pass through 32 bits.
    const BudgetAccount full{"acc_2", "Rewards Card", AccountType::CreditCard, "platinum", "Chase", "0093", 0, "2023-01-01", -512.4,
                             "bank", "2024-03-01", 8000, true, "plaid", "JPMorgan Chase", "user_1", "private", -498.1,
                             "2024-02-28T00:00:00Z", "2024-03-25", 35, 1709251200000, "item_1", 1709337600000};
    EXPECT_EQ(roundTripped(full), full);
}

TEST(BudgetAccountTest, InstitutionLabelPrefersANonBlankProviderName)
{
    // The provider's name wins if something is left after trimming; otherwise the trimmed issuer
    // is used. Thus "   \t" falls back to the issuer, and a lone no-break space counts as blank,
    // giving an empty label.
    const std::tuple<std::optional<std::string>, std::string, std::string> cases[] = {
        {"   \t", " First Bank\n", "First Bank"},
        {{}, " First Bank\n", "First Bank"},
        {" JPMorgan Chase ", "Chase", "JPMorgan Chase"},
        {"", "", ""},
        {{}, "\u00A0", ""},
    };
    for (const auto &[provider, issuer, expected] : cases) {
        BudgetAccount a;
        a.externalInstitutionName = provider;
        a.issuer = issuer;
        EXPECT_EQ(a.institutionLabel(), expected) << issuer;
    }
}

struct BalanceCase
{
    const char *type;
    std::optional<std::string> provider;
    double balance;
    bool synced;
    // What the bank owes the holder: the positive balance of a synced credit card, and 0 in every
    // other case.
    double credit;
};

TEST(BudgetAccountTest, ProviderLinkAndCreditBalance)
{
    // Being synced depends on the provider alone, so the loan and the misspelled card type are
    // synced too but have no credit. A capital letter or a trailing space in the provider's name
    // makes the account unsynced, and then even 40.5 on a card is no credit.
    const BalanceCase cases[] = {
        {"Credit Card", "plaid", 40.5, true, 40.5},
        {"Credit Card", "plaid", -40.5, true, 0},
        {"Credit Card", "mx", 25, true, 25},
        {"Credit Card", "financekit", 0, true, 0},
        {"Credit Card", {}, 40.5, false, 0},
        {"Credit Card", {}, -40.5, false, 0},
        {"Credit Card", "Plaid", 40.5, false, 0},
        {"Credit Card", "plaid ", 40.5, false, 0},
        {"Credit Card", "yodlee", 40.5, false, 0},
        {"Loan", "plaid", 300, true, 0},
        {"credit card", "plaid", 40.5, true, 0},
    };
    for (const auto &c : cases) {
        BudgetAccount a;
        // Types are read from their backend spelling, so "credit card" stays an unrecognized text
        // instead of becoming AccountType::CreditCard.
        a.type = Spelled<AccountType>::read(c.type);
        a.syncProvider = c.provider;
        a.currentBalance = c.balance;
        EXPECT_EQ(a.isProviderSynced(), c.synced) << c.type << " " << c.provider.value_or("-") << " " << c.balance;
        EXPECT_EQ(a.creditBalance(), c.credit) << c.type << " " << c.provider.value_or("-") << " " << c.balance;
    }
}

struct LoanCase
{
    const char *type;
    std::optional<std::string> provider;
    std::optional<std::string> source;
    std::optional<std::string> asOf;
    // True only for a loan with a provider link whose balance source is neither "bank" nor
    // "statement"; an "estimate" still counts as waiting.
    bool awaiting;
    const char *label;
};

TEST(BudgetAccountTest, LenderBalanceStateAndSourceLine)
{
    // The label follows provider and source and does not look at the type, so the checking row
    // reads as waiting although isAwaitingLenderBalance() is false. The date is copied as it
    // stands, be it 2024-02-29 or Mar 1, and a missing one is spelled out. Without a provider, the
    // source "guess" changes nothing.
    const LoanCase cases[] = {
        {"Loan", "mx", {}, {}, true, "Waiting for lender balance"},
        {"Loan", "mx", "statement", "2024-02-29", false, "Statement balance \u00B7 2024-02-29"},
        {"Loan", "mx", "statement", {}, false, "Statement balance \u00B7 date unavailable"},
        {"Loan", "plaid", "bank", "Mar 1", false, "Lender balance \u00B7 last synced Mar 1"},
        {"Loan", "plaid", "bank", {}, false, "Lender balance \u00B7 last synced date unavailable"},
        {"Loan", "plaid", "estimate", {}, true, "Waiting for lender balance"},
        {"Loan", {}, {}, {}, false, "Confirm your statement balance"},
        {"Loan", {}, "guess", {}, false, "Confirm your statement balance"},
        {"Checking", "plaid", {}, {}, false, "Waiting for lender balance"},
    };
    for (const auto &c : cases) {
        BudgetAccount a;
        a.type = Spelled<AccountType>::read(c.type);
        a.syncProvider = c.provider;
        a.loanBalanceSource = c.source;
        a.loanBalanceAsOf = c.asOf;
        EXPECT_EQ(a.isAwaitingLenderBalance(), c.awaiting) << c.label;
        EXPECT_EQ(a.balanceSourceLabel(), c.label);
    }
}

TEST(AccountTotalsTest, AssetsAndDebtsByTypeAndProvider)
{
    // Active and without a provider unless a row says otherwise, so a row names only what matters
    // to it.
    const auto account = [](const char *type, double balance, std::optional<std::string> provider = std::nullopt,
                             bool active = true) {
        BudgetAccount a;
        a.type = Spelled<AccountType>::read(type);
        a.currentBalance = balance;
        a.syncProvider = std::move(provider);
        a.isActive = active;
        return a;
    };
    // The sign of a card balance depends on who keeps it. On a synced card -500 is a debt of 500
    // and 120 is an asset; on a card kept by hand 500 and -500 are both debts, together 1000.
    // Loans always owe their magnitude. Any other type adds its balance to the assets if positive
    // and nothing if negative, which is why "credit card" at -40 vanishes and "LOAN" at 70 becomes
    // an asset.
    const struct
    {
        const char *row;
        std::vector<BudgetAccount> accounts;
        AccountTotals totals;
    } rows[] = {
        {"no accounts", {}, {0, 0}},
        {"an overdrawn checking account counts for nothing", {account("Checking", -250), account("Savings", 1000)}, {1000, 0}},
        {"a synced card owes what it stores as negative", {account("Credit Card", -500, "plaid")}, {0, 500}},
        {"a synced card in credit is an asset", {account("Credit Card", 120, "mx")}, {120, 0}},
        {"a card kept by hand owes its magnitude", {account("Credit Card", 500), account("Credit Card", -500)}, {0, 1000}},
        {"an unknown provider is kept by hand", {account("Credit Card", 80, "bank-feed")}, {0, 80}},
        {"a loan owes its magnitude whatever its sign", {account("Loan", -10000, "financekit"), account("Loan", 10000)}, {0, 20000}},
        {"a negative zero card owes nothing", {account("Credit Card", -0.0)}, {0, 0}},
        {"types are exact texts", {account("credit card", -40), account("LOAN", 70)}, {70, 0}},
        {"inactive accounts count", {account("Investment", 3000, std::nullopt, false)}, {3000, 0}},
    };
    for (const auto &r : rows) {
        const AccountTotals totals = accountTotals(r.accounts);
        EXPECT_EQ(totals, r.totals) << r.row;
        // -0.0 equals 0 in a comparison, so the check above would let a negative zero through. The
        // sign bit catches it before it could be displayed as -0.
        EXPECT_FALSE(std::signbit(totals.assets) || std::signbit(totals.debts)) << r.row;
        EXPECT_EQ(totals.netWorth(), r.totals.assets - r.totals.debts) << r.row;
    }
}

TEST(AssetKindTest, RawValuesAreExact)
{
    EXPECT_EQ(assetKindFromRawValue("vehicle"), AssetKind::Vehicle);
    EXPECT_EQ(assetKindFromRawValue("Vehicle"), std::nullopt);
    EXPECT_EQ(assetKindFromRawValue(""), std::nullopt);
    std::vector<std::string_view> raw;
    for (const AssetKind kind : allAssetKinds)
        raw.push_back(rawValue(kind));
    // This also fixes the order of allAssetKinds, so adding or moving a kind has to be matched
    // here.
    EXPECT_EQ(raw, (std::vector<std::string_view>{"home", "vehicle", "other"}));
}

TEST(InstitutionLogoTest, OptionalBranding)
{
    const auto logo = decode<InstitutionLogo>(R"({"institutionId":"ins_3","institutionName":"Chase","primaryColor":"#117ACA","logo":null})");
    ASSERT_TRUE(logo.has_value());
    // By position the logo comes before the color, unlike in the JSON above. A null logo and a
    // missing one both give an empty optional.
    EXPECT_EQ(*logo, (InstitutionLogo{"ins_3", "Chase", std::nullopt, "#117ACA"}));
    EXPECT_EQ(roundTripped(*logo), *logo);
    EXPECT_TRUE(decodeFailsAt<InstitutionLogo>(R"({"institutionId":"ins_3"})", DecodeReason::MissingKey, "institutionName"));
}

TEST(AccountTrustStateTest, Decoding)
{
    const auto minimal = decode<AccountTrustState>(R"({"accountId":"acc_1","state":"matches"})");
    ASSERT_TRUE(minimal.has_value());
    // The record has no id of its own; id() gives the account's.
    EXPECT_EQ(minimal->id(), "acc_1");
    EXPECT_EQ(minimal->automatic, std::nullopt);
    EXPECT_EQ(minimal->canReconnect, std::nullopt);
    EXPECT_TRUE(decodeFailsAt<AccountTrustState>(R"({"accountId":"acc_1"})", DecodeReason::MissingKey, "state"));

    const AccountTrustState full{false, "acc_1", "drifted", -12.125, "2024-01", "item_1", false};
    EXPECT_EQ(roundTripped(full), full);

    // automatic is false in full, so this shows that false and absent are different values, both
    // to the comparison and to the round trip above.
    AccountTrustState absent = full;
    absent.automatic.reset();
    EXPECT_NE(absent, full);
}

struct BadgeCase
{
    std::optional<bool> automatic;
    const char *state;
    std::optional<double> drift;
    std::optional<std::string> month;
    std::optional<bool> canReconnect;
    // Empty means that no badge is shown at all, as opposed to an empty text.
    std::optional<std::string> badge;
};

TEST(AccountTrustStateTest, BadgeTexts)
{
    // The view's money text is given; this one writes cents with halves away from zero.
    const AccountTrustState::MoneyText dollars = [](double amount) {
        char text[32];
        // Rounding comes first because 12.125 is an exact tie, which printf alone may round to
        // 12.12. Here 12.125 * 100 = 1212.5 becomes 1213 and prints as $12.13.
        std::snprintf(text, sizeof text, "$%.2f", std::round(amount * 100) / 100);
        return std::string(text);
    };
    // The view's month text is given too; this one marks the key it was handed.
    const AccountTrustState::MonthText month = [](const std::string &key) { return "<" + key + ">"; };
    // An automatic account hides the badges that report nothing to do (matches, syncing,
    // reconciled), but a drift still shows. The drift reaches the money text as a magnitude, since
    // -12.125 would otherwise print as $-12.13, and a missing drift reads as 0. The month key is
    // passed on unchecked, even 2024-13. For connection_issue an absent canReconnect counts as
    // true. States that are unknown or spelled differently, such as "Matches", give no badge.
    const BadgeCase cases[] = {
        {{}, "matches", {}, {}, {}, "Matches bank"},
        {false, "matches", {}, {}, {}, "Matches bank"},
        {true, "matches", {}, {}, {}, std::nullopt},
        {true, "syncing", {}, {}, {}, std::nullopt},
        {true, "reconciled", {}, "2024-01", {}, std::nullopt},
        {{}, "syncing", {}, {}, {}, "Syncing"},
        {{}, "reconciled", {}, {}, {}, "Reconciled"},
        {{}, "reconciled", {}, "2024-01", {}, "Reconciled \u00B7 <2024-01>"},
        {{}, "reconciled", {}, "2023-12", {}, "Reconciled \u00B7 <2023-12>"},
        {{}, "reconciled", {}, "last month", {}, "Reconciled \u00B7 <last month>"},
        {{}, "reconciled", {}, "2024-13", {}, "Reconciled \u00B7 <2024-13>"},
        {{}, "bank_balance", {}, {}, {}, "Lender balance"},
        {{}, "statement_balance", {}, {}, {}, "Statement balance"},
        {{}, "needs_confirmation", {}, {}, {}, "Confirm balance"},
        {true, "drifted", -12.125, {}, {}, "Off by $12.13"},
        {{}, "drifted", 0.004, {}, {}, "Off by $0.00"},
        {{}, "drifted", {}, {}, {}, "Off by $0.00"},
        {{}, "connection_issue", {}, {}, {}, "Reconnect bank"},
        {{}, "connection_issue", {}, {}, true, "Reconnect bank"},
        {{}, "connection_issue", {}, {}, false, "Reconnect needed"},
        {{}, "Matches", {}, {}, {}, std::nullopt},
        {{}, "pending_review", {}, {}, {}, std::nullopt},
    };
    for (const auto &c : cases) {
        AccountTrustState s;
        s.automatic = c.automatic;
        s.state = c.state;
        s.driftAmount = c.drift;
        s.lastReconciledMonth = c.month;
        s.canReconnect = c.canReconnect;
        EXPECT_EQ(s.badgeText(dollars, month), c.badge) << c.state << " " << c.month.value_or("");
    }
}

TEST(AccountTrendTest, DeltaIsRequiredPointsMayBeEmpty)
{
    const auto trend = decode<AccountTrend>(R"({"points":[],"deltaPercent":-3.5})");
    ASSERT_TRUE(trend.has_value());
    // An empty list is valid, but the percentage has no default and must be sent.
    EXPECT_TRUE(trend->points.empty());
    EXPECT_EQ(trend->deltaPercent, -3.5);
    EXPECT_TRUE(decodeFailsAt<AccountTrend>(R"({"points":[]})", DecodeReason::MissingKey, "deltaPercent"));
    // A failure inside a list fails the whole trend, and its path carries the index of the
    // element.
    EXPECT_TRUE(decodeFailsAt<AccountTrend>(R"({"points":[{"bucketKey":"w1","label":"W1"}],"deltaPercent":0})",
                                            DecodeReason::MissingKey, "points[0].balance"));
    const auto full = decode<AccountTrend>(R"({"points":[{"bucketKey":"2024-03-01","label":"Mar 1","balance":10.5}],"deltaPercent":2})");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(roundTripped(*full).points, full->points);
}

// A complete issue without its optional amounts; raw JSON values, so strings carry their own
// quotes.
const RecordJson issueJson({{"id", R"("iss_1")"}, {"accountId", R"("acc_1")"}, {"accountName", R"("Everyday")"},
                            {"kind", R"("posted_amount_changed")"}, {"title", R"("Amount changed")"},
                            {"detail", R"("Posted at $12.40, not $12.00")"}, {"acknowledged", "false"}});

TEST(AccountIssueTest, DecodingUsesThePlainIdKey)
{
    const auto issue = decode<AccountIssue>(issueJson.with({{"actualAmount", "12.4"}}).text());
    ASSERT_TRUE(issue.has_value());
    EXPECT_EQ(issue->id, "iss_1");
    EXPECT_EQ(issue->actualAmount, 12.4);
    EXPECT_EQ(roundTripped(*issue), *issue);
    // Issues are keyed by id, not _id, and the other spelling is not accepted in its place.
    EXPECT_TRUE(decodeFailsAt<AccountIssue>(issueJson.with({{"id", std::nullopt}, {"_id", R"("iss_1")"}}).text(),
                                            DecodeReason::MissingKey, "id"));
    // A missing acknowledged is an error and not read as false, so an incomplete answer cannot
    // pass as an open issue.
    EXPECT_TRUE(decodeFailsAt<AccountIssue>(issueJson.with({{"acknowledged", std::nullopt}}).text(), DecodeReason::MissingKey, "acknowledged"));
}

TEST(AccountIssueTest, InboxActionsByKind)
{
    using Titles = std::vector<std::string>;
    // A kind that is not known gets the same action as balance_difference, so new kinds from the
    // backend still lead to the account. The changed amount offers two actions and has no page to
    // open, hence the empty path. The apostrophe in its second title is the typographic one and
    // has to match exactly.
    const std::tuple<const char *, Titles, std::optional<std::string>> cases[] = {
        {"balance_difference", Titles{"View activity"}, "/accounts?accountId=acc_1"},
        {"posted_amount_changed", Titles{"Amount is correct", "I\u2019ve seen this"}, std::nullopt},
        {"missing_payment", Titles{"Review recurring payment"}, "/recurring"},
        {"reconnect", Titles{"Open bank connections"}, "/profile?section=banks"},
        {"something_new", Titles{"View activity"}, "/accounts?accountId=acc_1"},
    };
    for (const auto &[kind, titles, path] : cases) {
        AccountIssue issue;
        issue.kind = kind;
        issue.accountId = "acc_1";
        EXPECT_EQ(issue.actionTitles(), titles) << kind;
        EXPECT_EQ(issue.actionLinkPath(), path) << kind;
    }

    AccountIssue odd;
    odd.accountId = "a&b=c#d";
    odd.accountName = "Everyday";
    odd.detail = "Balance is off";
    // The account id is percent-encoded: a raw & would end the parameter and a raw # would start a
    // fragment, cutting the id down to "a" or "a&b=c". The kind is left unset here and takes the
    // same path as an unknown one.
    EXPECT_EQ(odd.actionLinkPath(), "/accounts?accountId=a%26b%3Dc%23d");
    EXPECT_EQ(odd.subtitle(), "Everyday \u00B7 Balance is off");
}

TEST(AccountCheckModeTest, AutomaticIsRequired)
{
    EXPECT_EQ(decode<AccountCheckMode>(R"({"automatic":true})").value(), AccountCheckMode{true});
    // An empty object fails instead of choosing a mode, so both true and false have to be said
    // outright.
    EXPECT_TRUE(decodeFailsAt<AccountCheckMode>("{}", DecodeReason::MissingKey, "automatic"));
    EXPECT_EQ(roundTripped(AccountCheckMode{false}), AccountCheckMode{false});
}

} // namespace
