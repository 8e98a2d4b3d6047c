#pragma once

#include <optional>
#include <string>

namespace fenlark::bankconnections {

// What the bank-link page hands back when a link succeeded: the public token to exchange.
struct PlaidLinkSuccess
{
    std::string publicToken;
    std::optional<std::string> institutionId;
    std::optional<std::string> institutionName;

    bool operator==(const PlaidLinkSuccess &) const = default;
};

} // namespace fenlark::bankconnections
