#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::records {

// One recorded value of an asset or investment account; the backend lists them newest first,
// and the newest is the account's balance.
struct AccountValueEntry
{
    Text id;
    Text date; // "yyyy-MM-dd"
    double value = 0;
    // "bank" and "manual" mean something here; any other text counts as imported.
    Text source;

    bool operator==(const AccountValueEntry &) const = default;

    template<class R = AccountValueEntry>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id), required("date", &R::date), required("value", &R::value),
                         required("source", &R::source));
    }
};

} // namespace fenlark::records
