/*
 * Builds backend replies as JSON text by joining strings, so a test passes only the few values it
 * varies and can rely on the fixed rest. The single-object builders supply the list builders,
 * which join finished objects with commas and add the enclosing brackets. Arguments go into the
 * text unescaped, so ids and names must hold no quotes or backslashes.
 */
#pragma once

#include <string>
#include <vector>

namespace fenlark::inbox::testing {

// JSON of the backend's replies, as the inbox's records read them.

inline std::string releaseJson(const std::string &accrualId, const std::string &transactionId, const std::string &more = {})
{
    // `more` lands just before the closing brace, so it must bring its own leading comma, as in
    // ,"categoryName":"Insurance". The fixed amounts agree with each other: 600 charged less 450
    // in reserve leaves the shortfall of 150.
    return R"({"accrualId":")" + accrualId + R"(","accrualName":"Car insurance","categoryId":"cat_ins",)"
           R"("transactionId":")" + transactionId + R"(","transactionDate":"2025-03-04","description":"GEICO",)"
           R"("amount":-600,"expectedAmount":580,"nextDueDate":"2026-03-04","reserveBalance":450,"shortfall":150)" + more + "}";
}

inline std::string inferredJson(const std::string &seriesId)
{
    // There is no categoryName key, so this reply serves as the case of an absent optional key.
    // 1800 over 6 months gives the 300 a month.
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
    // The comma depends on the text so far, so the first item gets none and an empty vector gives
    // an empty array.
    std::string list;
    for (const auto &item : items)
        list += (list.empty() ? "" : ",") + item;
    return std::string(R"({"needsPosting":)") + (needsPosting ? "true" : "false") + R"(,"accruals":[)" + list + "]}";
}

// One charge of "review:getSecondLook" and the whole answer, of series and charges so written.
inline std::string lookChargeJson(const std::string &transactionId, double amount, const std::string &name = "STORE",
                                  const std::string &categoryId = "cat_other", const std::string &categoryName = "Other")
{
    // std::to_string writes six decimals, so -80 is sent as -80.000000, which is the same JSON
    // number.
    return R"({"transactionId":")" + transactionId + R"(","name":")" + name + R"(","amount":)" + std::to_string(amount)
           + R"(,"date":"2025-03-10","categoryId":")" + categoryId + R"(","categoryName":")" + categoryName + R"("})";
}

inline std::string lookSeriesJson(const std::string &seriesId, double amount, int refunds)
{
    // The id also becomes part of the name: s1 gives "Payroll s1".
    return R"({"seriesId":")" + seriesId + R"(","name":"Payroll )" + seriesId + R"(","amount":)" + std::to_string(amount)
           + R"(,"lastSeenDate":"2025-03-07","cadenceLabel":"Every 2 weeks","refundCount":)" + std::to_string(refunds) + "}";
}

inline std::string secondLookJson(const std::vector<std::string> &series, const std::vector<std::string> &charges)
{
    const auto join = [](const std::vector<std::string> &items) {
        std::string list;
        for (const auto &item : items)
            list += (list.empty() ? "" : ",") + item;
        return list;
    };
    return R"({"series":[)" + join(series) + R"(],"charges":[)" + join(charges) + "]}";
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
