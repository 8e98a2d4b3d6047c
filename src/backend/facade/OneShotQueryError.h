#pragma once

#include "platform/realtime/ClientError.h"

#include <string>
#include <variant>

namespace fenlark::backend {

// A one-shot query whose stream ended before it delivered any result.
struct OneShotQueryError
{
    std::string queryName;

    std::string description() const
    {
        return "The query " + queryName + " completed without returning a value.";
    }

    bool operator==(const OneShotQueryError &) const = default;
};

// What a one-shot query fails with: the backend client's error as its stream ended, or no value.
using OneShotFailure = std::variant<realtime::ClientError, OneShotQueryError>;

} // namespace fenlark::backend
