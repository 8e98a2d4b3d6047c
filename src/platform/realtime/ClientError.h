#pragma once

#include <string>

namespace fenlark::realtime {

// The three ways a backend call fails.
struct ClientError {
    enum class Kind {
        Function, // the function threw a value: `data` is its JSON text
        Server,   // the service reported a failure: `message` is its text
        Internal, // the client could not do its part (decode failure, message too large, ...)
    };

    Kind kind = Kind::Internal;
    std::string message;
    std::string data;

    static ClientError functionError(std::string message, std::string data)
    {
        return {Kind::Function, std::move(message), std::move(data)};
    }
    static ClientError serverError(std::string message) { return {Kind::Server, std::move(message), {}}; }
    static ClientError internalError(std::string message) { return {Kind::Internal, std::move(message), {}}; }

    // The text shown for the error; for server errors it holds the server's message unchanged,
    // so a failed function's "Uncaught Error: " line can be found in it.
    std::string description() const { return message; }

    bool operator==(const ClientError &) const = default;
};

} // namespace fenlark::realtime
