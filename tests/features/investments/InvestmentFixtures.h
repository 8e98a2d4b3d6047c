/*
 * Builds JSON text from the inside out: holdings go into an account, accounts into an overview,
 * and events into a month. Lists are passed as ready text, so the caller puts the commas between
 * their items, and each extra part must begin with a comma because it follows the last member.
 */
#pragma once

// Small investment replies the tests of this feature build on, as the backend writes them.
#include <string>

namespace fenlark::investments::testing {

// The id also serves as the ticker, so two holdings with different ids are different securities.
inline std::string holdingJson(const std::string &id, double value, const std::string &extra = {})
{
    return R"({"_id":")" + id + R"(","tickerSymbol":")" + id + R"(","assetClass":"stocks","quantity":2,"value":)" +
           std::to_string(value) + R"(,"weight":0.5)" + extra + "}";
}

// The value and allocation are fixed at 1000 and don't follow the holdings passed in. A test that
// needs matching sums has to choose its holdings accordingly.
inline std::string accountJson(const std::string &id, const std::string &status, const std::string &holdings = {},
                               const std::string &extra = {})
{
    return R"({"accountId":")" + id + R"(","name":"Brokerage )" + id +
           R"(","synced":true,"itemId":"item_1","visibility":"shared","value":1000,"status":")" + status +
           R"(","holdingsStale":false,"holdingsValue":1000,"unpricedValue":0,"holdings":[)" + holdings +
           R"(],"allocation":[{"assetClass":"stocks","value":1000,"weight":1}])" + extra + "}";
}

inline std::string overviewJson(const std::string &accounts, const std::string &extra = {}, const std::string &securities = {})
{
    return R"({"totalValue":1000,"accounts":[)" + accounts +
           R"(],"allocation":[],"allocationCoverage":{"value":1000,"accounts":1},"securities":[)" + securities + "]" + extra + "}";
}

inline std::string kReadyOverview()
{
    return overviewJson(accountJson("a1", "ready"));
}

inline const std::string kHistoryJson =
    R"({"total":[{"date":"2025-03-14","value":990},{"date":"2025-03-15","value":1000}],)"
    R"("accounts":[{"accountId":"a1","name":"Brokerage","observed":true,"points":[{"date":"2025-03-15","value":1000}]}]})";

inline std::string monthJson(const std::string &month, double contributions = 100, const std::string &events = {})
{
    return R"({"month":")" + month + R"(","hasInvestments":true,"contributions":)" + std::to_string(contributions) +
           R"(,"withdrawals":0,"netInvested":100,"dividends":4,"fees":1,"bought":90,"sold":0,"events":[)" + events + "]}";
}

} // namespace fenlark::investments::testing
