#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// The backend's automatic comparison of the bank balance with posted activity.
struct AutomaticBankCheck
{
    Text state; // "matched", "discrepancy", or no verdict
    Text message;
    std::optional<double> difference;

    bool isMatched() const { return state == "matched"; }
    bool isDiscrepancy() const { return state == "discrepancy"; }

    template<class R = AutomaticBankCheck>
    static constexpr auto jsonFields()
    {
        return fieldList(required("state", &R::state), required("message", &R::message), optional("difference", &R::difference));
    }
};

} // namespace fenlark::records
