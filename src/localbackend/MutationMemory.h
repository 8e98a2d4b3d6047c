#pragma once

#include "platform/realtime/SyncMessages.h"

#include <QByteArray>

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace fenlark::localbackend {

// The answers of mutations already applied, so that a mutation a client sends again after a
// reconnect is answered, not applied twice. An answer belongs to whoever asked: the caller's
// identity, the client's session id and the request id together name it, and it is given again
// only for the same function with the same arguments.
//
// It forgets: each session keeps its latest answers only, sessions unused for a day are dropped,
// and past a number of sessions the least recently used go first.
class MutationMemory
{
public:
    struct Limits {
        std::size_t answersPerSession = 1000;
        std::size_t sessions = 10000;
        qint64 idleSeconds = 24 * 3600;
    };

    // Who asks: the user id of the caller's token ("" without one) and the client's session.
    struct Caller {
        std::string identity;
        std::string session;
        auto operator<=>(const Caller &) const = default;
    };

    // The call a request id stands for.
    struct Call {
        std::string udfPath;
        std::string argsJson;
    };

    enum class Match { Unknown, Same, Different };
    struct Found {
        Match match = Match::Unknown;
        const realtime::sync::MutationResponse *response = nullptr; // set for Same
        std::string udfPath;                                        // set for Different: what the id was used for
    };

    MutationMemory();
    explicit MutationMemory(Limits limits);

    Found find(const Caller &caller, const Call &call, realtime::sync::RequestId requestId, qint64 nowSeconds);
    void remember(const Caller &caller, const Call &call, const realtime::sync::MutationResponse &response,
                  qint64 nowSeconds);
    // Drops the sessions that went unused for too long.
    void prune(qint64 nowSeconds);

    std::size_t sessionCount() const { return m_sessions.size(); }
    std::size_t answerCount() const;

private:
    struct Answer {
        std::string udfPath;
        QByteArray argsDigest;
        realtime::sync::MutationResponse response;
    };
    struct Session {
        qint64 lastUsed = 0;
        std::map<realtime::sync::RequestId, Answer> answers;
    };

    Limits m_limits;
    std::map<Caller, Session> m_sessions;
};

} // namespace fenlark::localbackend
