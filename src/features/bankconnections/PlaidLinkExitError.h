#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::bankconnections {

// The error object of a bank-link exit; every key may be missing.
struct PlaidLinkExitError
{
    std::optional<std::string> errorType;
    std::optional<std::string> errorCode;
    std::optional<std::string> displayMessage;

    bool operator==(const PlaidLinkExitError &) const = default;

    static constexpr auto jsonFields()
    {
        using R = PlaidLinkExitError;
        using namespace records;
        return fieldList(optional("errorType", &R::errorType), optional("errorCode", &R::errorCode),
                         optional("displayMessage", &R::displayMessage));
    }
};

} // namespace fenlark::bankconnections
