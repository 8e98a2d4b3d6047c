#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::bankconnections {

// The answer of "plaid:requestSync": whether a sync was started, and how long to wait before
// asking again.
struct SyncRequestResult
{
    bool scheduled = false;
    std::optional<double> retryAfterMs;

    bool operator==(const SyncRequestResult &) const = default;

    template<class R = SyncRequestResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("scheduled", &R::scheduled), optional("retryAfterMs", &R::retryAfterMs));
    }
};

} // namespace fenlark::bankconnections
