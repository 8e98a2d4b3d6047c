/*
 * Checks how a cash flow reply turns from JSON text into records and back. dashboard() builds the
 * JSON of one dashboard, response() wraps a list of them, and the tests pass the text to decode
 * and read the result. Optional keys may be absent, while a broken required part must fail the
 * whole reply. The last test decodes category slices alone and checks which of their values serves
 * as the id.
 */
#include "backend/records/RecordCodec.h"
#include "features/insights/records/CashFlowDashboards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenlark::insights {
namespace {

using records::decode;
using records::encode;

// The figures agree with each other, 5000 - 3200.5 = 1799.5, and the count is a whole number, as
// decoding requires.
const std::string kCashTotals = R"({"income":5000,"spend":3200.5,"netIncome":1799.5,"transactionCount":41})";
const std::string kSlice = R"({"categoryId":"c1","categoryName":"Food","amount":400,"isOther":false})";

// The tail goes in after the last member, so it must begin with a comma or the JSON breaks. Only
// the summary uses the totals passed in; the comparison keeps kCashTotals, so a bad total sits in
// one place. Without buckets the key is left out altogether rather than written as an empty list.
std::string dashboard(const std::string &tail = "", const std::string &totals = kCashTotals, bool withBuckets = true)
{
    return R"({"preset":"month-to-date","range":{"startDate":"2025-05-01","endDate":"2025-05-31","comparisonStartDate":"2025-04-01",)"
           R"("comparisonEndDate":"2025-04-30","bucketSize":"week"},"summary":)"
        + totals + R"(,"comparison":)" + kCashTotals
        + R"(,"deltas":{"income":0,"spend":-12,"netIncome":12,"incomePercent":0,"spendPercent":-0.4,"netIncomePercent":0.7},)"
          R"("spendCategories":[)"
        + kSlice + "]"
        + (withBuckets ? R"(,"buckets":[{"key":"w1","label":"May 1","startDate":"2025-05-01","endDate":"2025-05-07","income":0,)"
                         R"("spend":80,"netIncome":-80,"categoryBreakdown":[)" + kSlice + "]}]"
                       : "")
        + tail + "}";
}

std::string response(const std::vector<std::string> &dashboards)
{
    std::string list;
    for (const auto &d : dashboards)
        list += (list.empty() ? "" : ",") + d;
    return R"({"dashboards":[)" + list + "]}";
}

TEST(CashFlowDashboardsRecord, LenientKeysMayBeMissingOrNullAndStayOutOfTheSnapshot)
{
    // The first text lacks both optional keys and the second holds them as null; both must decode
    // alike.
    for (const std::string &json : {dashboard(), dashboard(R"(,"projection":null,"historyPending":null)")}) {
        const auto decoded = decode<CashFlowDashboardsResponse>(response({json}));
        ASSERT_TRUE(decoded) << json;
        const CashFlowDashboard &d = decoded->dashboards.at(0);
        EXPECT_FALSE(d.projection);
        EXPECT_FALSE(d.historyPending);
        EXPECT_EQ(d.summary.transactionCount, 41);
        // An absent projection must not be written even as null, hence the search for the bare key
        // name in the encoded text.
        const std::string written = encode(*decoded).value();
        EXPECT_EQ(written.find("projection"), std::string::npos);
        const auto again = decode<CashFlowDashboardsResponse>(written);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->dashboards.at(0).buckets, d.buckets);
        EXPECT_FALSE(again->dashboards.at(0).projection);
    }
}

TEST(CashFlowDashboardsRecord, StrictFailuresFailTheWholeResponse)
{
    const std::string fractional = R"({"income":1,"spend":1,"netIncome":0,"transactionCount":2.5})";
    // The first entry puts a good dashboard before the bad one, so a decoder that merely dropped
    // the bad one would be caught here.
    const std::vector<std::string> bad = {
        response({dashboard(), dashboard("", kCashTotals, false)}),   // one dashboard without buckets
        response({dashboard("", fractional)}),                   // a count with a fraction
        response({dashboard(R"(,"projection":{"bucketKey":"w1"})")}), // a projection missing its figures
        R"({"dashboards":{}})",
    };
    for (const auto &json : bad)
        EXPECT_FALSE(decode<CashFlowDashboardsResponse>(json)) << json;
}

TEST(CashFlowDashboardsRecord, SliceIdentity)
{
    struct Case
    {
        std::string json;
        std::string id;
    };
    // The flag wins over the id, so c1 with isOther set reads "other". Without the flag the id is
    // used, and a null id falls back to the name, "Food".
    const std::vector<Case> cases = {
        {R"({"categoryId":"c1","categoryName":"Food","amount":1,"isOther":false})", "c1"},
        {R"({"categoryId":"c1","categoryName":"Food","amount":1,"isOther":true})", "other"},
        {R"({"categoryId":null,"categoryName":"Food","amount":1,"isOther":false})", "Food"},
    };
    for (const Case &c : cases) {
        const auto slice = decode<CashFlowCategorySlice>(c.json);
        ASSERT_TRUE(slice) << c.json;
        EXPECT_EQ(slice->id(), c.id) << c.json;
    }
}

} // namespace
} // namespace fenlark::insights
