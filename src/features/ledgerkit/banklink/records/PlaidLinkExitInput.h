#pragma once

#include "backend/records/RecordFields.h"
#include "features/ledgerkit/banklink/records/PlaidLinkExitError.h"

#include <optional>
#include <string>

namespace fenlark::bankconnections {

// The part of a bank-link exit that classification and the message read. No `error` means the
// page closed without an error object.
struct PlaidLinkExitInput
{
    std::optional<PlaidLinkExitError> error;
    std::optional<records::Text> status;
    std::optional<records::Text> institutionName;

    bool operator==(const PlaidLinkExitInput &) const = default;

    template<class R = PlaidLinkExitInput>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(optional("error", &R::error), optional("status", &R::status),
                         optional("institutionName", &R::institutionName));
    }
};

} // namespace fenlark::bankconnections
