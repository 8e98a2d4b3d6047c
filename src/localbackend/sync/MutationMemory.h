#pragma once

#include "localbackend/store/SqliteConnection.h"
#include "platform/realtime/SyncMessages.h"

#include <cstddef>
#include <optional>
#include <string>

namespace fenlark::localbackend {

class LocalDocumentStore;

// The answers of mutations already applied, so that a mutation a client sends again after a
// reconnect, or after the backend was stopped or killed before it answered, is answered, not
// applied twice. An answer belongs to whoever asked: the caller's identity, the client's session
// id and the request id together name it, and it is given again only for the same function with
// the same arguments.
//
// The answers are kept in the database beside the documents, each written in the transaction of
// the mutation it answers: a commit that is kept has its answer kept with it. A mutation that
// wrote nothing commits nothing and leaves no answer; running it again writes nothing either.
//
// It forgets: each session keeps its latest answers only, answers older than a day go, and past a
// number of sessions those used least recently go first.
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
    };

    // The call a request id stands for.
    struct Call {
        std::string udfPath;
        std::string argsJson;
    };

    enum class Match { Unknown, Same, Different };
    struct Found {
        Match match = Match::Unknown;
        std::optional<realtime::sync::MutationResponse> response; // set for Same
        std::string udfPath; // set for Different: what the id was used for
    };

    explicit MutationMemory(LocalDocumentStore &db);
    MutationMemory(LocalDocumentStore &db, Limits limits);

    Found find(const Caller &caller, const Call &call, realtime::sync::RequestId requestId);
    // Forgets every answer given to `identity`, a user who is gone, inside the write that removes
    // them; false when the database failed (the write must then keep nothing).
    static bool forget(LocalDocumentStore &db, const QString &identity);
    // Runs inside the mutation's transaction, before its commit: an error fails the commit.
    std::optional<SqliteError> remember(const Caller &caller, const Call &call,
                                        const realtime::sync::MutationResponse &response, qint64 nowSeconds);
    // Drops answers that are too old, and the sessions past the limit.
    void prune(qint64 nowSeconds);

    std::size_t sessionCount() const;
    std::size_t answerCount() const;

private:
    bool ensureTable(SqliteConnection &db);

    LocalDocumentStore &m_db;
    Limits m_limits;
    bool m_ready = false;
};

} // namespace fenlark::localbackend
