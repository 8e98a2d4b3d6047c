#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The messages of the Convex sync protocol, as plain values. JSON payloads (function arguments,
// query values, error data) stay JSON text here: the client hands them to decoders and the local
// server parses them itself, so nothing in between needs to understand them.
namespace fenlark::realtime::sync {

using QueryId = std::uint32_t;
using RequestId = std::uint32_t;
using QuerySetVersion = std::uint32_t;
using IdentityVersion = std::uint32_t;
using Timestamp = std::uint64_t;

// ---- client to server ----

struct Connect {
    std::string sessionId;
    std::uint32_t connectionCount = 0;
    std::optional<std::string> lastCloseReason;
    std::optional<Timestamp> maxObservedTimestamp;
    double clientTs = 0;
    bool operator==(const Connect &) const = default;
};

struct AddQuery {
    QueryId queryId = 0;
    std::string udfPath;
    std::string argsJson = "{}"; // the one argument object; travels as [args]
    std::optional<std::string> journal;
    bool operator==(const AddQuery &) const = default;
};

struct RemoveQuery {
    QueryId queryId = 0;
    bool operator==(const RemoveQuery &) const = default;
};

using QuerySetChange = std::variant<AddQuery, RemoveQuery>;

struct ModifyQuerySet {
    QuerySetVersion baseVersion = 0;
    QuerySetVersion newVersion = 0;
    std::vector<QuerySetChange> modifications;
    bool operator==(const ModifyQuerySet &) const = default;
};

struct Mutation {
    RequestId requestId = 0;
    std::string udfPath;
    std::string argsJson = "{}";
    bool operator==(const Mutation &) const = default;
};

struct Action {
    RequestId requestId = 0;
    std::string udfPath;
    std::string argsJson = "{}";
    bool operator==(const Action &) const = default;
};

struct Authenticate {
    enum class TokenType { User, None };
    TokenType tokenType = TokenType::None;
    std::string value; // the token; empty for None
    IdentityVersion baseVersion = 0;
    bool operator==(const Authenticate &) const = default;
};

// Analytics events; servers may ignore them.
struct Event {
    std::string eventType;
    bool operator==(const Event &) const = default;
};

using ClientMessage = std::variant<Connect, Authenticate, ModifyQuerySet, Mutation, Action, Event>;

// ---- server to client ----

struct StateVersion {
    QuerySetVersion querySet = 0;
    Timestamp ts = 0;
    IdentityVersion identity = 0;
    bool operator==(const StateVersion &) const = default;
};

struct QueryUpdated {
    QueryId queryId = 0;
    std::string valueJson;
    std::vector<std::string> logLines;
    std::optional<std::string> journal;
    bool operator==(const QueryUpdated &) const = default;
};

struct QueryFailed {
    QueryId queryId = 0;
    std::string errorMessage;
    std::vector<std::string> logLines;
    std::optional<std::string> errorDataJson;
    std::optional<std::string> journal;
    bool operator==(const QueryFailed &) const = default;
};

struct QueryRemoved {
    QueryId queryId = 0;
    bool operator==(const QueryRemoved &) const = default;
};

using StateModification = std::variant<QueryUpdated, QueryFailed, QueryRemoved>;

struct Transition {
    StateVersion startVersion;
    StateVersion endVersion;
    std::vector<StateModification> modifications;
    bool operator==(const Transition &) const = default;
};

// A large Transition split into parts of its JSON text.
struct TransitionChunk {
    std::string chunk;
    std::uint32_t partNumber = 0;
    std::uint32_t totalParts = 0;
    std::string transitionId;
    bool operator==(const TransitionChunk &) const = default;
};

struct MutationResponse {
    RequestId requestId = 0;
    bool success = false;
    std::string resultJson;   // success: the returned value
    std::string errorMessage; // failure: the message
    std::optional<std::string> errorDataJson;
    Timestamp ts = 0; // success only: the commit the write is part of
    std::vector<std::string> logLines;
    bool operator==(const MutationResponse &) const = default;
};

struct ActionResponse {
    RequestId requestId = 0;
    bool success = false;
    std::string resultJson;
    std::string errorMessage;
    std::optional<std::string> errorDataJson;
    std::vector<std::string> logLines;
    bool operator==(const ActionResponse &) const = default;
};

struct AuthError {
    std::string error;
    IdentityVersion baseVersion = 0;
    bool authUpdateAttempted = false;
    bool operator==(const AuthError &) const = default;
};

struct FatalError {
    std::string error;
    bool operator==(const FatalError &) const = default;
};

struct Ping {
    bool operator==(const Ping &) const = default;
};

using ServerMessage = std::variant<Transition, TransitionChunk, MutationResponse, ActionResponse,
                                   AuthError, FatalError, Ping>;

} // namespace fenlark::realtime::sync
