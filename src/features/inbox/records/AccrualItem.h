#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::inbox {

// One set-aside of the household, as "accruals:listAccruals" lists it. Read only; identity `id`.
struct AccrualItem
{
    records::Text id;
    records::Text name;
    records::Text categoryId;
    std::optional<records::Text> categoryName;
    records::Text status;    // "paused", "archived", ...
    records::Text frequency; // "annual", "semiannual", "quarterly", "monthly", "custom"
    double intervalMonths = 0;
    std::optional<double> expectedAmount; // none while the amount waits for the first bill
    records::Text nextDueDate;            // "yyyy-MM-dd"
    double monthlyAccrual = 0;
    double balance = 0;       // the reserve held so far
    double fundedPercent = 0; // how full the reserve is, in percent

    bool operator==(const AccrualItem &) const = default;

    template<class R = AccrualItem>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("_id", &R::id), required("name", &R::name), required("categoryId", &R::categoryId),
                                   optional("categoryName", &R::categoryName), required("status", &R::status),
                                   required("frequency", &R::frequency), required("intervalMonths", &R::intervalMonths),
                                   optional("expectedAmount", &R::expectedAmount), required("nextDueDate", &R::nextDueDate),
                                   required("monthlyAccrual", &R::monthlyAccrual), required("balance", &R::balance),
                                   required("fundedPercent", &R::fundedPercent));
    }
};

} // namespace fenlark::inbox
