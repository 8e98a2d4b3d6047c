#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::inbox {

// A posted bill that a set-aside's reserve can pay, from "accruals:getAccrualReleaseSuggestions".
// Read only; identity `identity()`.
struct AccrualReleaseSuggestion
{
    records::Text accrualId;
    records::Text accrualName;
    records::Text categoryId;
    std::optional<records::Text> categoryName;
    records::Text transactionId;
    records::Text transactionDate; // "yyyy-MM-dd"
    records::Text description;
    double amount = 0;
    double expectedAmount = 0;
    records::Text nextDueDate; // "yyyy-MM-dd"
    double reserveBalance = 0;
    double shortfall = 0; // the part of the bill the reserve does not cover

    // "<accrualId>|<transactionId>": one set-aside may be offered several bills.
    std::string identity() const { return accrualId.str() + "|" + transactionId.str(); }

    bool operator==(const AccrualReleaseSuggestion &) const = default;

    template<class R = AccrualReleaseSuggestion>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("accrualId", &R::accrualId), required("accrualName", &R::accrualName),
                                   required("categoryId", &R::categoryId), optional("categoryName", &R::categoryName),
                                   required("transactionId", &R::transactionId),
                                   required("transactionDate", &R::transactionDate), required("description", &R::description),
                                   required("amount", &R::amount), required("expectedAmount", &R::expectedAmount),
                                   required("nextDueDate", &R::nextDueDate), required("reserveBalance", &R::reserveBalance),
                                   required("shortfall", &R::shortfall));
    }
};

} // namespace fenlark::inbox
