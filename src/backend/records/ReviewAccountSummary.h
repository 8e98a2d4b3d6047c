#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// The account of a review item or transfer suggestion; identity `id`.
struct ReviewAccountSummary
{
    Text id;
    Text name;
    Text type;
    Text last4;

    bool operator==(const ReviewAccountSummary &) const = default;

    template<class R = ReviewAccountSummary>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id), required("name", &R::name), required("type", &R::type), required("last4", &R::last4));
    }
};

} // namespace fenlark::records
