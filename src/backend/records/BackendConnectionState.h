#pragma once

#include <string>

namespace fenlark::records {

// The facade's connection to the backend. Only `failed` carries a message, so the defaulted
// equality compares messages exactly for failed states.
class BackendConnectionState
{
public:
    enum class Kind { Idle, Connecting, Connected, SignedOut, Failed };

    BackendConnectionState() = default;

    static BackendConnectionState idle() { return BackendConnectionState(Kind::Idle, {}); }
    static BackendConnectionState connecting() { return BackendConnectionState(Kind::Connecting, {}); }
    static BackendConnectionState connected() { return BackendConnectionState(Kind::Connected, {}); }
    static BackendConnectionState signedOut() { return BackendConnectionState(Kind::SignedOut, {}); }
    static BackendConnectionState failed(std::string message) { return BackendConnectionState(Kind::Failed, std::move(message)); }

    Kind kind() const { return m_kind; }
    // The failure's message; empty for every other state.
    const std::string &message() const { return m_message; }

    // The name in log lines; a failure's message is not part of it.
    const char *label() const;

    bool operator==(const BackendConnectionState &) const = default;

private:
    BackendConnectionState(Kind kind, std::string message)
        : m_kind(kind)
        , m_message(std::move(message))
    {
    }

    Kind m_kind = Kind::Idle;
    std::string m_message;
};

} // namespace fenlark::records
