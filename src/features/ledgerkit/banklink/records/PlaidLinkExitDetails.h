#pragma once

#include "features/ledgerkit/banklink/records/PlaidLinkExitInput.h"

#include <optional>
#include <string>

namespace fenlark::bankconnections {

// A bank-link exit with what only its report needs besides the classified part.
struct PlaidLinkExitDetails
{
    PlaidLinkExitInput input;
    std::optional<std::string> errorMessage;
    std::optional<std::string> requestId;
    std::optional<std::string> linkSessionId;
    std::optional<std::string> institutionId;
    std::optional<std::string> sdkVersion;

    bool operator==(const PlaidLinkExitDetails &) const = default;
};

} // namespace fenlark::bankconnections
