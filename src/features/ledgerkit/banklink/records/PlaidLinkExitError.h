#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::bankconnections {

// The error object of a bank-link exit; every key may be missing.
struct PlaidLinkExitError
{
    std::optional<records::Text> errorType;
    std::optional<records::Text> errorCode;
    std::optional<records::Text> displayMessage;

    bool operator==(const PlaidLinkExitError &) const = default;

    template<class R = PlaidLinkExitError>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(optional("errorType", &R::errorType), optional("errorCode", &R::errorCode),
                         optional("displayMessage", &R::displayMessage));
    }
};

} // namespace fenlark::bankconnections
