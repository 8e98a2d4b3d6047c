// What an investment account's holdings block says: notes by status, who may turn holdings on,
// the ready card's lines, the remainder's share and the texts of rows and sheet.
#include "features/investments/rules/AccountHoldingsRules.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

using records::InvestmentAssetClass;

// Calls the holdings rules directly with plain values, without a model or store, and compares the
// exact wording, icons and numbers they return. account() decodes a ready account from JSON, so
// optional fields stay absent unless a test adds them through extra, which has to begin with a
// comma to keep the JSON valid. Rules that depend on the day take the current time as an argument.
// Table tests loop over their cases and print the input with a failure, so the failing row can be
// found.
InvestmentAccountSummary account(const std::string &extra)
{
    const std::string json = R"({"accountId":"a1","name":"Brokerage","synced":true,"visibility":"shared","value":1000,)"
                             R"("status":"ready","holdingsStale":false,"holdingsValue":1000,"unpricedValue":0,"holdings":[],)"
                             R"("allocation":[])" + extra + "}";
    auto decoded = records::decode<InvestmentAccountSummary>(json);
    EXPECT_TRUE(decoded.has_value()) << json;
    // ASSERT cannot be used in a function that returns a value, so a failed decode is recorded by
    // the EXPECT above and an empty summary lets the test run on.
    return decoded.has_value() ? decoded.value() : InvestmentAccountSummary{};
}

TEST(AccountHoldingsRules, EachStatusHasItsNote)
{
    struct Case
    {
        const char *status;
        const char *text; // empty: no note
        const char *icon;
    };
    // The text passes through investmentAccountStatusFromText() first, so its matching is tested
    // too. That matching is case-sensitive: "Ready" is not "ready" and gets the note for an
    // unknown status.
    const Case cases[] = {
        {"manual", "", ""},
        {"ready", "", ""},
        {"needs_consent", "", ""},
        {"empty", "No positions reported for this account.", "inbox"},
        {"pending", "Holdings are on the way — they appear after the next sync.", "clock"},
        {"unavailable", "This institution doesn't share holdings for this account.", "ban"},
        {"Ready", "Holdings aren't available for this account right now.", "circle-help"},
    };
    for (const Case &c : cases) {
        const auto note = holdingsStatusNote(investmentAccountStatusFromText(c.status));
        if (!*c.text) {
            EXPECT_FALSE(note) << c.status;
            continue;
        }
        // Stops the test before the lines below dereference an empty optional.
        ASSERT_TRUE(note) << c.status;
        EXPECT_EQ(note->text, QString::fromUtf8(c.text)) << c.status;
        EXPECT_EQ(note->icon, c.icon) << c.status;
    }
}

TEST(AccountHoldingsRules, TheConsentLineFollowsAccessThenTheLinkOwnerThenTheItem)
{
    struct Case
    {
        bool readOnly;
        std::optional<bool> canShow;
        bool hasItem;
        ConsentLine line;
    };
    // The order of the checks decides. Read-only access wins even where canShow is false, then an
    // explicit false gives the owner note. An absent canShow counts as allowed, and an editor
    // without an item gets no line.
    const Case cases[] = {
        {true, true, true, ConsentLine::EditorNote},
        {true, false, true, ConsentLine::EditorNote},
        {false, false, true, ConsentLine::OwnerNote},
        {false, std::nullopt, true, ConsentLine::ShowButton},
        {false, true, true, ConsentLine::ShowButton},
        {false, true, false, ConsentLine::Nothing},
    };
    for (const Case &c : cases)
        EXPECT_EQ(consentLine(c.readOnly, c.canShow, c.hasItem), c.line) << c.readOnly << c.hasItem;
    EXPECT_EQ(consentLineNote(ConsentLine::EditorNote).text, "A household editor can turn on holdings.");
    EXPECT_EQ(consentLineNote(ConsentLine::OwnerNote).text, "The person who connected this bank can turn on holdings.");
    EXPECT_TRUE(consentLineNote(ConsentLine::ShowButton).text.isEmpty());
}

TEST(AccountHoldingsRules, TheReadyCardsLines)
{
    EXPECT_EQ(priceDatesLine(account("")), "No price dates reported");
    // When the oldest and newest dates are equal the bracketed part is dropped, so one date is not
    // stated twice.
    EXPECT_EQ(priceDatesLine(account(R"(,"pricesAsOf":"2025-03-12","oldestPriceAsOf":"2025-03-12")")), "Prices as of Mar 12, 2025");
    EXPECT_EQ(priceDatesLine(account(R"(,"pricesAsOf":"2025-03-12","oldestPriceAsOf":"2025-03-03")")),
              "Prices as of Mar 12, 2025 (oldest Mar 3, 2025)");
    EXPECT_FALSE(holdingsReceivedLine(account("")));
    // Compared only as far as the month, so the day and time that follow are not pinned.
    EXPECT_TRUE(holdingsReceivedLine(account(R"(,"holdingsUpdatedAt":1741780800000)"))->startsWith("Holdings received Mar"));
    EXPECT_FALSE(estimateLine(account("")));
    EXPECT_EQ(estimateLine(account(R"(,"estimate":{"value":1234.5,"asOf":"2025-03-12"})")),
              "Estimated $1,234.50 at the Mar 12, 2025 market close. Your bank's value above stays the balance.");
    // Friday's prices: fresh on Wednesday, stale on Thursday.
    const auto friday = account(R"(,"pricesAsOf":"2025-03-07")");
    // Both calls use 10:00, five and six calendar days after the prices, which pins the change to
    // stale to a single day.
    EXPECT_FALSE(stalePricesLine(friday, QDateTime(QDate(2025, 3, 12), QTime(10, 0))));
    EXPECT_EQ(stalePricesLine(friday, QDateTime(QDate(2025, 3, 13), QTime(10, 0))),
              "Prices may be out of date. Your bank last priced these positions on Mar 7, 2025.");
    // Without a price date nothing is called stale; priceDatesLine() already says that no dates
    // were reported.
    EXPECT_FALSE(stalePricesLine(account(""), QDateTime(QDate(2025, 3, 13), QTime(10, 0))));
}

TEST(AccountHoldingsRules, TheBalanceMismatchShowsOnlyBelowZeroAndUnsigned)
{
    // A negative amount means the positions exceed the balance. The word "more" carries the
    // direction, so -250.5 is printed as $250.50.
    EXPECT_EQ(balanceMismatchLine(-250.5), "Positions add up to $250.50 more than the balance the bank reported. The account "
                                           "value above uses the bank's balance.");
    // The sign is tested on the raw amount before rounding: -0.003 still produces a line, though
    // its figure reads $0.00.
    EXPECT_TRUE(balanceMismatchLine(-0.003)->startsWith("Positions add up to $0.00 more"));
    EXPECT_FALSE(balanceMismatchLine(0));
    EXPECT_FALSE(balanceMismatchLine(12));
}

TEST(AccountHoldingsRules, TheRemaindersShare)
{
    // The share is the first amount over the sum of both: 250 / (250 + 750) = 0.25.
    EXPECT_DOUBLE_EQ(unpricedShare(250, 750), 0.25);
    EXPECT_DOUBLE_EQ(unpricedShare(250, 9750), 0.025);
    // With nothing priced the remainder is the whole, 40 / 40. When both are zero the result is 0,
    // which avoids dividing zero by zero.
    EXPECT_DOUBLE_EQ(unpricedShare(40, 0), 1);
    EXPECT_DOUBLE_EQ(unpricedShare(0, 0), 0);
}

TEST(AccountHoldingsRules, AssetClassesNameThemselvesAndAnUnknownOneReadsAsOther)
{
    EXPECT_EQ(assetClassLabel(InvestmentAssetClass::Funds), "Funds & ETFs");
    EXPECT_EQ(assetClassLabel(InvestmentAssetClass::Unpriced), "Other / unpriced");
    EXPECT_EQ(assetClassIcon(InvestmentAssetClass::Unpriced), "circle-help");
    // Class names are case-sensitive, so "Stocks" is unknown. It reads as "Other" with its own
    // icon and is kept apart from the unpriced class.
    const auto unknown = assetClassOf("Stocks");
    EXPECT_EQ(assetClassLabel(unknown), "Other");
    EXPECT_EQ(assetClassIcon(unknown), "shapes");
}

TEST(AccountHoldingsRules, GainsAndRowTexts)
{
    struct Case
    {
        double gain;
        double threshold;
        GainTone tone;
    };
    // The threshold itself is still neutral; only amounts beyond it, on either side, take a tone.
    // The caller passes it, and the rows cover the edge for both 0.0005 and 0.004.
    const Case cases[] = {
        {0.0004, 0.0005, GainTone::Neutral}, {0.0005, 0.0005, GainTone::Neutral}, {0.0006, 0.0005, GainTone::Positive},
        {-0.0006, 0.0005, GainTone::Negative}, {0.004, 0.004, GainTone::Neutral},  {0.0041, 0.004, GainTone::Positive},
        {-0.0041, 0.004, GainTone::Negative}, {0, 0.004, GainTone::Neutral},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gainTone(c.gain, c.threshold), c.tone) << c.gain;
    EXPECT_EQ(positionGainText(std::nullopt), QString::fromUtf8("—"));
    // 0.0005 is 0.05% and rounds up to 0.1%, so a text can show a small gain that gainTone() calls
    // neutral at the 0.0005 threshold.
    EXPECT_EQ(positionGainText(0.0005), "+0.1%");
    EXPECT_EQ(positionAccessibleName(QString("VTI"), QString("Total Market"), 1200, 0.123),
              "VTI, Total Market, $1,200.00, +12.3% versus cost basis");
    // A missing ticker or gain is left out together with its separator, so the name has no stray
    // commas.
    EXPECT_EQ(positionAccessibleName(std::nullopt, QString("Total Market"), 1200, std::nullopt), "Total Market, $1,200.00");
}

TEST(AccountHoldingsRules, TheSheetsCountTexts)
{
    EXPECT_FALSE(heldInHeading(0));
    EXPECT_EQ(heldInHeading(1), "Held in 1 account");
    EXPECT_EQ(heldInHeading(3), "Held in 3 accounts");
    // Two conditions must hold: the flag is set and there is more than one account. Either alone
    // gives no caption.
    EXPECT_EQ(sharesCaption(true, 2), "across 2 accounts");
    EXPECT_FALSE(sharesCaption(true, 1));
    EXPECT_FALSE(sharesCaption(false, 2));
}

} // namespace
} // namespace fenlark::investments
