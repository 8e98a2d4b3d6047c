#pragma once

#include <string>
#include <vector>

namespace fenlark::inbox::testing {

// JSON of the backend's replies, as the inbox's records read them.

inline std::string releaseJson(const std::string &accrualId, const std::string &transactionId, const std::string &more = {})
{
    return R"({"accrualId":")" + accrualId + R"(","accrualName":"Car insurance","categoryId":"cat_ins",)"
           R"("transactionId":")" + transactionId + R"(","transactionDate":"2025-03-04","description":"GEICO",)"
           R"("amount":-600,"expectedAmount":580,"nextDueDate":"2026-03-04","reserveBalance":450,"shortfall":150)" + more + "}";
}

inline std::string inferredJson(const std::string &seriesId)
{
    return R"({"recurringSeriesId":")" + seriesId + R"(","name":"Property tax","categoryId":"cat_tax","cadence":"semiannual",)"
           R"("intervalMonths":6,"expectedAmount":1800,"nextDueDate":"2025-06-01","monthlyAccrual":300,"scope":"shared"})";
}

inline std::string accrualItemJson(const std::string &id, const std::string &more = {})
{
    return R"({"_id":")" + id + R"(","name":"Car insurance","categoryId":"cat_ins","status":"active","frequency":"annual",)"
           R"("intervalMonths":12,"expectedAmount":600,"nextDueDate":"2026-03-04","monthlyAccrual":50,"balance":450,)"
           R"("fundedPercent":75)" + more + "}";
}

inline std::string accrualListJson(bool needsPosting, const std::vector<std::string> &items = {})
{
    std::string list;
    for (const auto &item : items)
        list += (list.empty() ? "" : ",") + item;
    return std::string(R"({"needsPosting":)") + (needsPosting ? "true" : "false") + R"(,"accruals":[)" + list + "]}";
}

inline std::string budgetJson(const std::string &categoryId, double amount, const std::string &scope = {})
{
    std::string json = R"({"categoryId":")" + categoryId + R"(","amount":)" + std::to_string(amount);
    if (!scope.empty())
        json += R"(,"scope":")" + scope + R"(")";
    return json + "}";
}

inline std::string runJson(const std::string &status, double refiled = 0, const std::string &more = {})
{
    return R"({"status":")" + status + R"(","refiled":)" + std::to_string(refiled)
           + R"(,"alreadyInTarget":0,"skippedSealed":0,"skippedOther":0)" + more + "}";
}

inline std::string listOf(const std::vector<std::string> &items)
{
    std::string list;
    for (const auto &item : items)
        list += (list.empty() ? "" : ",") + item;
    return "[" + list + "]";
}

} // namespace fenlark::inbox::testing
