#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// Where a bank-derived statement balance came from.
struct ReconciliationBankReference
{
    Text source;

    template<class R = ReconciliationBankReference>
    static constexpr auto jsonFields() { return fieldList(required("source", &R::source)); }
};

} // namespace fenlark::records
