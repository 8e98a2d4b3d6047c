#pragma once

#include <map>
#include <string>

namespace fenlark::debt {

// A JSON object of texts: for a debt's field key, where its value came from. Kept as sent.
struct DebtFieldSources
{
    std::map<std::string, std::string> entries;

    bool operator==(const DebtFieldSources &) const = default;
};

} // namespace fenlark::debt
