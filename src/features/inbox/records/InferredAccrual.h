#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::inbox {

// A set-aside the backend proposes for a recurring series of the household's history, from
// "accruals:inferAccrualsFromHistory". Read only; identity `recurringSeriesId`, which accepting
// it sends.
struct InferredAccrual
{
    records::Text recurringSeriesId;
    records::Text name;
    records::Text categoryId;
    std::optional<records::Text> categoryName;
    records::Text cadence; // "annual", "semiannual"; other texts read as quarterly
    double intervalMonths = 0;
    double expectedAmount = 0;
    records::Text nextDueDate; // "yyyy-MM-dd"
    double monthlyAccrual = 0;
    records::Text scope;

    bool operator==(const InferredAccrual &) const = default;

    template<class R = InferredAccrual>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("recurringSeriesId", &R::recurringSeriesId), required("name", &R::name),
                                   required("categoryId", &R::categoryId), optional("categoryName", &R::categoryName),
                                   required("cadence", &R::cadence), required("intervalMonths", &R::intervalMonths),
                                   required("expectedAmount", &R::expectedAmount), required("nextDueDate", &R::nextDueDate),
                                   required("monthlyAccrual", &R::monthlyAccrual), required("scope", &R::scope));
    }
};

} // namespace fenlark::inbox
