#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::bankconnections {

// The answer of "plaid:exchangePublicToken": the new or existing item and its status
// ("needs_review", "linked", ...), which the callers interpret, not the store.
struct ExchangeResult
{
    records::Text itemId;
    records::Text status;

    bool operator==(const ExchangeResult &) const = default;

    template<class R = ExchangeResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("itemId", &R::itemId), required("status", &R::status));
    }
};

} // namespace fenlark::bankconnections
