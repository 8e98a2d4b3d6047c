#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// The account being reconciled; `id` is a plain field, not an identity.
struct ReconciliationAccountInfo
{
    Text id;
    Text name;
    Text type;
    Text last4;
    std::optional<Text> syncProvider;

    template<class R = ReconciliationAccountInfo>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id), required("name", &R::name), required("type", &R::type),
                         required("last4", &R::last4), optional("syncProvider", &R::syncProvider));
    }
};

} // namespace fenlark::records
