#pragma once

#include "backend/records/NetWorthAccountSeries.h"
#include "backend/records/NetWorthHistoryPoint.h"
#include "backend/records/RecordFields.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// The household's net worth over a range, bucket by bucket.
struct NetWorthHistory
{
    Text range; // "1W", "1M", "3M", "6M", "1Y", "ALL"
    Text asOf;  // "yyyy-MM-dd"
    Text requestedStart;
    std::optional<Text> earliestEvidence;
    std::optional<Text> firstCompleteBucketKey;
    std::vector<Text> excludedAccountNames;
    std::vector<NetWorthHistoryPoint> points;
    std::vector<NetWorthAccountSeries> accountSeries;
    std::optional<bool> historyPending;

    // The value that stands in before the first result.
    static NetWorthHistory empty();

    // The accounts chart's note on excluded accounts; no value when none is excluded.
    // `dateLabel` turns a date key into the text the page shows for it.
    std::optional<std::string> chartNote(const std::function<std::string(const std::string &)> &dateLabel) const;

    // Narrower than field by field: requestedStart, accountSeries and historyPending take
    // no part.
    bool operator==(const NetWorthHistory &other) const;

    template<class R = NetWorthHistory>
    static constexpr auto jsonFields()
    {
        return fieldList(required("range", &R::range),
                         required("asOf", &R::asOf),
                         required("requestedStart", &R::requestedStart),
                         optional("earliestEvidence", &R::earliestEvidence),
                         optional("firstCompleteBucketKey", &R::firstCompleteBucketKey),
                         required("excludedAccountNames", &R::excludedAccountNames),
                         required("points", &R::points),
                         required("accountSeries", &R::accountSeries),
                         optional("historyPending", &R::historyPending));
    }
};

} // namespace fenlark::records
