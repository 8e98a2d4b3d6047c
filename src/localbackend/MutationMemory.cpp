/*
 * Keeps mutation answers in a map of callers, each with a map from request id to answer, both
 * bounded in size. find looks for an earlier answer and remember stores a new one; both mark the
 * session as used at the time passed in, which decides what is evicted or pruned. Idle sessions go
 * only when prune is called.
 */
#include "localbackend/MutationMemory.h"

#include <QCryptographicHash>

#include <algorithm>

namespace fenlark::localbackend {

MutationMemory::MutationMemory() : MutationMemory(Limits{}) {}

MutationMemory::MutationMemory(Limits limits) : m_limits(limits) {}

namespace {

// Arguments can be megabytes; a digest is enough to tell them apart.
QByteArray digest(const std::string &argsJson)
{
    return QCryptographicHash::hash(QByteArrayView(argsJson.data(), qsizetype(argsJson.size())),
                                    QCryptographicHash::Sha256);
}

} // namespace

MutationMemory::Found MutationMemory::find(const Caller &caller, const Call &call,
                                           realtime::sync::RequestId requestId, qint64 nowSeconds)
{
    auto session = m_sessions.find(caller);
    if (session == m_sessions.end())
        return {};
    // Even a request id that is not known counts as use and keeps the session alive.
    session->second.lastUsed = nowSeconds;
    auto answer = session->second.answers.find(requestId);
    if (answer == session->second.answers.end())
        return {};
    if (answer->second.udfPath != call.udfPath || answer->second.argsDigest != digest(call.argsJson))
        return {Match::Different, nullptr, answer->second.udfPath};
    // Points into the stored answer, so use or copy it before the next remember or prune, which
    // may erase it.
    return {Match::Same, &answer->second.response, {}};
}

void MutationMemory::remember(const Caller &caller, const Call &call, const realtime::sync::MutationResponse &response,
                              qint64 nowSeconds)
{
    // Only a new caller can push another session out; one already known adds to its own.
    if (!m_sessions.count(caller) && m_sessions.size() >= m_limits.sessions) {
        const auto leastRecent = std::min_element(m_sessions.begin(), m_sessions.end(), [](const auto &a, const auto &b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        m_sessions.erase(leastRecent);
    }
    Session &session = m_sessions[caller];
    session.lastUsed = nowSeconds;
    session.answers[response.requestId] = Answer{call.udfPath, digest(call.argsJson), response};
    // Request ids grow within a session: the smallest are the oldest.
    while (session.answers.size() > m_limits.answersPerSession)
        session.answers.erase(session.answers.begin());
}

void MutationMemory::prune(qint64 nowSeconds)
{
    // A session goes only once it is past the limit: with 86400 seconds, one last used at 1000
    // survives at 87400 and is dropped at 87401.
    std::erase_if(m_sessions, [&](const auto &entry) { return nowSeconds - entry.second.lastUsed > m_limits.idleSeconds; });
}

std::size_t MutationMemory::answerCount() const
{
    std::size_t n = 0;
    for (const auto &[caller, session] : m_sessions)
        n += session.answers.size();
    return n;
}

} // namespace fenlark::localbackend
