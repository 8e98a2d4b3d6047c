// The investment replies decode strictly, keep absent apart from empty, read coded texts where
// they are used and write back what they read.
#include "InvestmentFixtures.h"

#include "backend/records/RecordCodec.h"
#include "features/investments/exports/InvestmentValueHistory.h"
#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/records/MonthlyInvesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::investments {
namespace {

using namespace testing;

// One bad field deep inside one holding or account must leave the whole overview without a value.
// Tolerance goes one way: an extra key passes, while a missing, null or wrongly typed one fails.
TEST(InvestmentRecords, AReplyDecodesWholeOrNotAtAll)
{
    // The third row puts the id under "id", where the decoder wants "_id". The synced row builds
    // the account text twice, once to find the first "true" and once to put 1 in its place.
    const struct
    {
        const char *row;
        std::string json;
        bool decodes;
    } cases[] = {
        {"plain", overviewJson(accountJson("a1", "ready", holdingJson("h1", 500))), true},
        {"an unknown key is ignored", overviewJson(accountJson("a1", "ready", holdingJson("h1", 500, R"(,"newField":[1])"))), true},
        {"a holding's id under id", overviewJson(accountJson("a1", "ready", R"({"id":"h1","assetClass":"stocks","quantity":1,"value":1,"weight":1})")), false},
        {"synced 1 is no flag", overviewJson(accountJson("a1", "ready").replace(accountJson("a1", "ready").find("true"), 4, "1")), false},
        {"a null required value", overviewJson(accountJson("a1", "ready", holdingJson("h1", 500, R"(,"quantity":null)"))), false},
        {"a text where a number goes", overviewJson(accountJson("a1", "ready", holdingJson("h1", 500, R"(,"price":"12")"))), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(records::decode<InvestmentsOverview>(c.json).has_value(), c.decodes) << c.json;
    }
}

// Absent and null both mean that no checks were sent. An empty list means that checks were sent
// and found nothing, so the field has to stay optional instead of falling back to an empty list.
TEST(InvestmentRecords, AbsentChecksDifferFromNoChecksAndAllRoundTrip)
{
    const auto absent = records::decode<InvestmentsOverview>(overviewJson(accountJson("a1", "ready")));
    const auto nulled = records::decode<InvestmentsOverview>(overviewJson(accountJson("a1", "ready"), R"(,"checks":null)"));
    const auto empty = records::decode<InvestmentsOverview>(overviewJson(accountJson("a1", "ready"), R"(,"checks":[])"));
    // The values are dereferenced from here on, so a failed decode has to end the test.
    ASSERT_TRUE(absent && nulled && empty);
    EXPECT_FALSE(absent->checks);
    EXPECT_EQ(*absent, *nulled);
    ASSERT_TRUE(empty->checks);
    EXPECT_NE(*absent, *empty);

    // Fills the optional fields of the overview, account, holding, check and security, so that one
    // dropped on the way out makes the round trip below unequal.
    const std::string full = overviewJson(
        accountJson("a1", "ready", holdingJson("h1", 500, R"(,"price":250,"priceAsOf":"2025-03-14","costBasis":400,"gain":100,"gainPercent":0.25)"),
                    R"(,"estimate":{"value":1010,"asOf":"2025-03-14"},"canShowHoldings":false)"),
        R"(,"estimatedTotal":{"value":1010,"asOf":"2025-03-14","positions":3},)"
        R"("checks":[{"kind":"expired_option","title":"t","message":"m","securityKey":"VTI","positions":[{"securityKey":"VTI","label":"VTI","weight":0.6}]}])",
        R"({"key":"VTI","tickerSymbol":"VTI","assetClass":"funds","quantity":3,"value":600,"weight":0.6,"accountCount":2,"optionExpiresOn":"2024-12-20"})");
    const auto overview = records::decode<InvestmentsOverview>(full);
    ASSERT_TRUE(overview);
    ASSERT_EQ(overview->securities.size(), 1u);
    EXPECT_FALSE(overview->accounts[0].mayShowHoldings());
    EXPECT_TRUE(absent->accounts[0].mayShowHoldings()) << "absent counts as allowed";
    // Compares decoded values, not texts, so key order and number format in the written JSON don't
    // matter.
    for (const auto &value : {*absent, *empty, *overview})
        EXPECT_EQ(records::decode<InvestmentsOverview>(records::encode(value).value()).value(), value);

    // This holding is built without a price. Writing it must leave the key out rather than write
    // null, and the id must go back under "_id", the key that decoding needs.
    const auto noPrice = records::decode<InvestmentHolding>(holdingJson("h2", 1));
    ASSERT_TRUE(noPrice);
    const std::string written = records::encode(*noPrice).value();
    EXPECT_EQ(written.find("\"price\""), std::string::npos);
    EXPECT_NE(written.find("\"_id\":\"h2\""), std::string::npos);

    const auto history = records::decode<InvestmentValueHistory>(kHistoryJson);
    ASSERT_TRUE(history);
    EXPECT_EQ(records::decode<InvestmentValueHistory>(records::encode(*history).value()).value(), *history);
    const auto month = records::decode<MonthlyInvesting>(monthJson(
        "2025-03", 100, R"({"key":"e1","kind":"new_fee","title":"t","detail":"d","amount":5,"date":"2025-03-02","seen":false})"));
    ASSERT_TRUE(month);
    EXPECT_EQ(records::decode<MonthlyInvesting>(records::encode(*month).value()).value(), *month);
}

// Coded texts stay plain text in the records and are turned into enums at the point of use. A code
// this client doesn't know therefore can't make a whole reply fail to decode.
TEST(InvestmentRecords, CodedTextsAreReadWhereTheyAreUsed)
{
    // Matching is exact: "Stocks" differs in case and "stock" is a mere prefix, so both fall to
    // Other, as does the empty text.
    const struct
    {
        const char *text;
        records::InvestmentAssetClass assetClass;
    } classes[] = {{"stocks", records::InvestmentAssetClass::Stocks},   {"unpriced", records::InvestmentAssetClass::Unpriced},
                   {"Stocks", records::InvestmentAssetClass::Other},    {"stock", records::InvestmentAssetClass::Other},
                   {"", records::InvestmentAssetClass::Other}};
    for (const auto &c : classes)
        EXPECT_EQ(assetClassOf(c.text), c.assetClass) << c.text;

    using S = InvestmentAccountStatus;
    // Unknown statuses get a value of their own, Unrecognized, so they can't be mistaken for a
    // real state such as Empty.
    const std::pair<const char *, S> statuses[] = {{"manual", S::Manual},   {"ready", S::Ready},
                                                   {"empty", S::Empty},     {"needs_consent", S::NeedsConsent},
                                                   {"pending", S::Pending}, {"unavailable", S::Unavailable},
                                                   {"Needs_Consent", S::Unrecognized}, {"", S::Unrecognized}};
    for (const auto &[text, status] : statuses)
        EXPECT_EQ(investmentAccountStatusFromText(text), status) << text;

    // Whether a key is present decides the id's form, not whether it has text: no key gives
    // "expired_option", and a present but empty key still adds the colon. The page builds its row
    // keys from this id, as in "check:expired_option:S10".
    InvestmentCheck check;
    check.kind = InvestmentCheckKind::ExpiredOption;
    EXPECT_EQ(check.id(), "expired_option");
    check.securityKey = records::Text("abc");
    EXPECT_EQ(check.id(), "expired_option:abc");
    check.securityKey = records::Text();
    EXPECT_EQ(check.id(), "expired_option:");
}

TEST(InvestmentRecords, CountsAndExpiredOptionYears)
{
    // The count arrives as a double and is cut, not rounded: 3.9 gives 3. Converting NaN, infinity
    // or 1e300 to int is undefined in C++, so those must be caught before the cast; they and
    // negative counts give 0.
    const std::pair<double, int> counts[] = {{2, 2}, {3.9, 3}, {0, 0}, {std::nan(""), 0},
                                             {std::numeric_limits<double>::infinity(), 0}, {1e300, 0}, {-5, 0}};
    for (const auto &[accounts, count] : counts)
        EXPECT_EQ((InvestmentAllocationCoverage{1, accounts}.accountCount()), count) << accounts;

    // No expiry date means no expired year. With one, the year comes from the expiry date and not
    // from today: 2024-12-20 seen on 2025-01-03 gives "2024".
    InvestmentSecurity option;
    EXPECT_FALSE(option.expiredOptionYear("2025-01-03"));
    option.optionExpiresOn = records::SharedText("2024-12-20");
    EXPECT_EQ(option.expiredOptionYear("2025-01-03"), "2024");
    EXPECT_FALSE(option.expiredOptionYear("2024-12-20")) << "expiring today has not expired";
    EXPECT_FALSE(option.expiredOptionYear("2024-12-19"));
    const auto decoded = records::decode<InvestmentSecurity>(
        R"({"key":"k","assetClass":"other","quantity":1,"value":1,"weight":1,"accountCount":2})");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->accountCount, 2.0);
}

} // namespace
} // namespace fenlark::investments
