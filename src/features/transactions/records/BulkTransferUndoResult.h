#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::transactions {

// What undoing a bulk transfer marking answers; the counts travel as numbers. Decoded only.
struct BulkTransferUndoResult
{
    double restored = 0;
    double skippedChanged = 0;
    double skippedSealed = 0;

    template<class R = BulkTransferUndoResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("restored", &R::restored), required("skippedChanged", &R::skippedChanged),
                                   required("skippedSealed", &R::skippedSealed));
    }
};

} // namespace fenlark::transactions
