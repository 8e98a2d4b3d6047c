// The page's "Worth a look": checks then events or the one reassuring row, the header's count,
// each row's symbol, difference and actions.
#include "InvestmentFixtures.h"

#include "backend/records/RecordCodec.h"
#include "features/investments/rules/WorthALookRules.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

// Uses EXPECT because an ASSERT cannot be used in a function that returns a value. Broken JSON
// marks the test as failed and yields an empty list, so the test goes on with no checks at all.
std::vector<InvestmentCheck> checks(const std::string &json)
{
    auto decoded = records::decode<std::vector<InvestmentCheck>>(json);
    EXPECT_TRUE(decoded.has_value()) << json;
    return decoded.has_value() ? decoded.value() : std::vector<InvestmentCheck>{};
}

std::vector<InvestingEvent> events(const std::string &json)
{
    auto decoded = records::decode<std::vector<InvestingEvent>>(json);
    EXPECT_TRUE(decoded.has_value()) << json;
    return decoded.has_value() ? decoded.value() : std::vector<InvestingEvent>{};
}

// Builds one event as JSON. Anything in extra lands just before the closing brace, so it must
// begin with a comma; the title is made from the key, which keeps events apart in a failure
// message.
std::string event(const std::string &key, const std::string &kind, bool seen, const std::string &extra = {})
{
    return R"({"key":")" + key + R"(","kind":")" + kind + R"(","title":"T )" + key + R"(","detail":"D","amount":10,"date":"2025-03-03","seen":)" +
           (seen ? "true" : "false") + extra + "}";
}

TEST(WorthALookRules, NothingListedReassures)
{
    const auto rows = worthRows({}, {});
    // The reassuring row is a row like the others but is not counted, so the header shows no
    // number.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, "empty");
    EXPECT_EQ(rows[0].title, "Nothing unusual");
    EXPECT_EQ(worthTitle(worthCount({}, {})), "Worth a look");
}

TEST(WorthALookRules, ChecksThenEventsAndTheCountLeavesOutSeenEvents)
{
    // The first check carries a difference and a bank to refresh, the second only a security key,
    // so each row shows what its own check brings and nothing from the other.
    const auto c = checks(R"([{"kind":"positions_balance_mismatch","title":"Mismatch","message":"M","difference":0.004,"refreshItemIds":["i1"]},)"
                          R"({"kind":"expired_option","title":"Expired","message":"E","securityKey":"OPT"}])");
    const auto e = events("[" + event("e1", "large_sale", false, R"(,"transactionId":"t1","accountName":"IRA")") + "," +
                          event("e2", "fees_up", true) + "," + event("e3", "dividend", false) + "]");
    // Five rows are expected although one event is seen: a seen event stays in the list and is
    // only marked.
    const auto rows = worthRows(c, e);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].key, "check:positions_balance_mismatch");
    EXPECT_EQ(rows[0].trailing, "$0.00") << "no plus below half a cent";
    EXPECT_TRUE(rows[0].offersRefresh);
    EXPECT_EQ(rows[0].refreshItemIds, std::vector<std::string>{"i1"});
    // The security key is added to the row's key, so two expired options in one list would still
    // have different keys.
    EXPECT_EQ(rows[1].key, "check:expired_option:OPT");
    EXPECT_EQ(rows[1].reviewKey, "OPT");
    EXPECT_EQ(rows[2].key, "event:e1");
    EXPECT_EQ(rows[2].icon, "arrow-up-right");
    EXPECT_EQ(rows[2].message, QString::fromUtf8("D · IRA"));
    EXPECT_TRUE(rows[2].opensTransaction);
    EXPECT_TRUE(rows[3].isSeen);
    EXPECT_EQ(rows[3].icon, "percent");
    EXPECT_EQ(rows[4].icon, "info");
    // Two checks and two unseen events make 4; the seen e2 is the fifth row but not in the count.
    EXPECT_EQ(worthTitle(worthCount(c, e)), QString::fromUtf8("Worth a look · 4"));
    EXPECT_EQ(worthTitle(worthCount({}, events("[" + event("e2", "fees_up", true) + "]"))), "Worth a look");
}

TEST(WorthALookRules, AChecksActionsFollowWhatItCarries)
{
    // The same kinds as before with their extras removed: an empty bank list, no security key, no
    // difference. Each action has to go away with the data it needs.
    const auto rows = worthRows(checks(R"([{"kind":"positions_balance_mismatch","title":"M","message":"","difference":-12,"refreshItemIds":[]},)"
                                       R"({"kind":"expired_option","title":"E","message":""},)"
                                       R"({"kind":"concentration","title":"C","message":"Most in one"}])"),
                                {});
    EXPECT_FALSE(rows[0].offersRefresh) << "no bank to ask";
    // A negative difference is written in parentheses, so it needs no sign of its own.
    EXPECT_EQ(rows[0].trailing, "($12.00)");
    EXPECT_TRUE(rows[1].reviewKey.isEmpty());
    EXPECT_EQ(rows[2].icon, "chart-pie");
    EXPECT_FALSE(rows[2].filled);
    EXPECT_TRUE(rows[2].trailing.isEmpty());
}

// The backend dates an expired option by its key; the row tells the day as the reader reads
// dates, with the option's ticker or name when the page holds it.
TEST(WorthALookRules, AnExpiredOptionsDayReadsInTheLocale)
{
    InvestmentSecurity option;
    option.key = "OPT";
    option.tickerSymbol = "SPY 241220C00500000";
    // A copy with its ticker taken away, so that the lookup has to fall back to the security's
    // name.
    InvestmentSecurity named = option;
    named.key = "NAMED";
    named.tickerSymbol = std::nullopt;
    named.securityName = "Acme call";
    // The four checks go through the fallbacks in turn: OPT has a ticker, NAMED only a name, and
    // GONE matches no security and becomes "An option". The last has a known security but a day
    // that cannot be parsed, so no sentence is built for it.
    const auto rows = worthRows(checks(R"([{"kind":"expired_option","title":"E","message":"SPY expired on 2024-12-20.","securityKey":"OPT","expiresOn":"2024-12-20"},)"
                                       R"({"kind":"expired_option","title":"E","message":"x","securityKey":"NAMED","expiresOn":"2024-12-20"},)"
                                       R"({"kind":"expired_option","title":"E","message":"x","securityKey":"GONE","expiresOn":"2024-12-20"},)"
                                       R"({"kind":"expired_option","title":"E","message":"As sent.","securityKey":"OPT","expiresOn":"soon"}])"),
                                {}, {option, named});
    // Asserted before the rows are indexed, since reading past the end of the vector would be
    // undefined.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].message, "SPY 241220C00500000 expired on Dec 20, 2024 and still shows among the holdings.");
    EXPECT_EQ(rows[1].message, "Acme call expired on Dec 20, 2024 and still shows among the holdings.");
    EXPECT_EQ(rows[2].message, "An option expired on Dec 20, 2024 and still shows among the holdings.");
    EXPECT_EQ(rows[3].message, "As sent.") << "a day that does not read leaves the message as sent";
}

} // namespace
} // namespace fenlark::investments
