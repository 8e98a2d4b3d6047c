#pragma once

#include <string>
#include <utility>

namespace fenlark::backend {

// How a backend call fails: the function threw a value (its JSON text in `data`), the service
// reported a failure (its message), or the client could not do its part (a result that does
// not decode, among others).
struct BackendError
{
    enum class Kind { Function, Server, Internal };

    Kind kind = Kind::Internal;
    std::string message;
    std::string data;

    static BackendError functionError(std::string message, std::string data)
    {
        return {Kind::Function, std::move(message), std::move(data)};
    }
    static BackendError serverError(std::string message) { return {Kind::Server, std::move(message), {}}; }
    static BackendError internalError(std::string message) { return {Kind::Internal, std::move(message), {}}; }

    // The text shown for the error: the service's message unchanged, so a failed function's
    // "Uncaught Error: " line can be found in it.
    const std::string &description() const { return message; }

    bool operator==(const BackendError &) const = default;
};

} // namespace fenlark::backend
