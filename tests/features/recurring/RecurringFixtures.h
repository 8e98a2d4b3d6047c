#pragma once

#include <string>

// Series as "recurring:listRecurringSeries" sends them, for the recurring tests.
namespace fenlark::recurring::testing {

inline constexpr const char *kList = "recurring:listRecurringSeries";
inline constexpr const char *kCalendar = "recurring:listCalendarOccurrences";

// Every key of a series, in the order the codec writes them.
inline const std::string kFullSeries =
    R"({"_id":"s1","matchKind":"merchant","matchValue":"streamly","displayName":"Streamly","direction":"outflow",)"
    R"("kind":"subscription","cadence":"monthly","cadenceLabel":"Monthly","monthlyEquivalent":15.49,"expectedAmount":15.49,)"
    R"("amountTolerance":1.5,"expectedDayOfMonth":15,"lastSeenDate":"2025-02-15","nextExpectedDate":"2025-03-15",)"
    R"("occurrenceCount":12,"confidence":0.92,"status":"confirmed","lifecycle":"paused","accountId":"a1",)"
    R"("account":{"_id":"a1","name":"Cashback Card","type":"Credit Card","last4":"4242"},"categoryName":"Subscriptions",)"
    R"("categoryId":"c1","latestAmount":15.49,"fieldSources":{"displayName":"user","kind":"detected"}})";

// The required keys only; `status` and `next` stand for the status and the next expected date.
inline std::string seriesJson(const std::string &id, const std::string &status = "confirmed",
                              const std::string &next = "2025-03-20", const std::string &more = "")
{
    return R"({"_id":")" + id + R"(","matchKind":"merchant","matchValue":")" + id + R"(","displayName":")" + id
         + R"(","direction":"outflow","kind":"bill","cadence":"monthly","cadenceLabel":"Monthly","expectedAmount":40,)"
           R"("amountTolerance":2,"lastSeenDate":"2025-02-20","nextExpectedDate":")"
         + next + R"(","occurrenceCount":3,"confidence":0.8,"status":")" + status + "\"" + more + "}";
}

inline std::string listJson(std::initializer_list<std::string> items)
{
    std::string out = "[";
    for (const auto &item : items)
        out += (out.size() > 1 ? "," : "") + item;
    return out + "]";
}

} // namespace fenlark::recurring::testing
