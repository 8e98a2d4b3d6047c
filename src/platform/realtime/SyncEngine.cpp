/*
 * Keeps one sync session going over a series of WebSocket connections. Queries and unsettled
 * requests are held locally, and onConnected replays them with the token whenever a new socket
 * opens, so calls made while offline need little more than storing. Incoming text goes through
 * receiveText and handle to handleTransition, which moves the known server version forward,
 * delivers query results and then releases the mutations that version covers. Faults, silence and
 * closes end in dropSocket and scheduleReconnect. User callbacks may call straight back into the
 * engine, so state is brought up to date and callbacks are moved or copied out before they run.
 */
#include "platform/realtime/SyncEngine.h"

#include "platform/Logging.h"
#include "platform/realtime/SyncCodec.h"
#include "platform/realtime/TokenLifetime.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>


#include <algorithm>

namespace fenlark::realtime {

using namespace sync;

namespace {

// Data means the function itself threw a value, which the caller gets along with the message;
// without it the failure counts as the server's.
ClientError failureOf(const std::string &message, const std::optional<std::string> &data)
{
    if (data)
        return ClientError::functionError(message, *data);
    return ClientError::serverError(message);
}

// Whether a query failed for want of an identity: the code thrown bare, or in a refusal's
// {"code", "message"}.
bool failedUnauthenticated(const std::optional<std::string> &data)
{
    if (!data)
        return false;
    // The array brackets let a bare string such as "UNAUTHENTICATED" parse as a document. Text
    // that does not parse gives an empty array, whose first() is undefined, so the code comes out
    // empty and the answer is false.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString("[" + *data + "]"));
    const QJsonValue thrown = doc.array().first();
    const QString code = thrown.isObject() ? thrown.toObject().value(QLatin1String("code")).toString() : thrown.toString();
    return code == QLatin1String("UNAUTHENTICATED");
}

// Time, query set and identity, in that order: 120:2:1 is time 120, query set 2, identity 1.
std::string versionText(const StateVersion &v)
{
    return std::to_string(v.ts) + ":" + std::to_string(v.querySet) + ":" + std::to_string(v.identity);
}

// Refresh timers are Qt timers, whose interval is an int of milliseconds; a token living
// longer is refreshed sooner.
constexpr std::chrono::milliseconds kMaxRefreshDelay = std::chrono::hours(24 * 20);

} // namespace

// The backoff is built from m_options, where the defaults are already filled in. Members are
// initialised in the order of their declaration, so m_options has to be declared before m_backoff.
SyncEngine::SyncEngine(QUrl syncUrl, ClientOptions options, Callbacks callbacks, QObject *parent)
    : QObject(parent)
    , m_url(std::move(syncUrl))
    , m_options(options.withDefaults())
    , m_callbacks(std::move(callbacks))
    , m_backoff(m_options.firstRetryJitter, m_options.clientBackoff, m_options.serverBackoff, m_options.maxBackoff,
                m_options.random)
{
}

SyncEngine::~SyncEngine()
{
    // Set first, so that dropSocket leaves the state at Stopped instead of Disconnected.
    m_state = SocketState::Stopped;
    dropSocket();
}

// Maps http to ws and https to wss and keeps the host and port. Any other scheme, or a URL without
// a host, gives nullopt.
std::optional<QUrl> SyncEngine::syncUrlFor(const QUrl &deploymentUrl)
{
    if (!deploymentUrl.isValid() || deploymentUrl.host().isEmpty())
        return std::nullopt;
    QUrl url = deploymentUrl;
    const QString scheme = deploymentUrl.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
        url.setScheme(QStringLiteral("ws"));
    else if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        url.setScheme(QStringLiteral("wss"));
    else
        return std::nullopt;
    // Replaces whatever path the deployment URL had; nothing is appended to it.
    url.setPath(QStringLiteral("/api/1.48.0/sync"));
    return url;
}

void SyncEngine::start()
{
    // Made once and kept over stop() and later reconnects, so each Connect names the same session.
    if (m_sessionId.empty())
        m_sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // Does nothing while a socket is connecting or ready. Stopped has to be left first, because
    // connectSocket returns at once in that state.
    if (m_state == SocketState::Disconnected || m_state == SocketState::Stopped) {
        m_state = SocketState::Disconnected;
        connectSocket();
    }
}

void SyncEngine::stop()
{
    // Stopped comes first here too, and it also makes connectSocket and scheduleReconnect do
    // nothing. Queries and requests are kept, so a later start() replays them.
    m_state = SocketState::Stopped;
    dropSocket();
    m_reconnectTimer.reset();
    m_refreshTimer.reset();
}

void SyncEngine::setWebSocketState(WebSocketState state)
{
    // connectSocket and scheduleReconnect both report Connecting; the listener hears of it once.
    if (m_reportedState == state)
        return;
    m_reportedState = state;
    if (m_callbacks.webSocketState)
        m_callbacks.webSocketState(state);
}

void SyncEngine::connectSocket()
{
    if (m_state == SocketState::Stopped)
        return;
    // Ends any earlier socket, so there is one at a time.
    dropSocket();
    m_state = SocketState::Connecting;
    setWebSocketState(WebSocketState::Connecting);
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket = socket;
    // Qt closes the connection over a message beyond this size with a "too much data" code, which
    // onDisconnected counts as a protocol fault.
    socket->setMaxAllowedIncomingMessageSize(quint64(m_options.maxIncomingMessageBytes));
    socket->setMaxAllowedIncomingFrameSize(quint64(m_options.maxIncomingMessageBytes));
    // One frame a message: Qt's sockets refuse a text whose character straddles a frame's end.
    socket->setOutgoingFrameSize(QWebSocket::maxOutgoingFrameSize());
    connect(socket, &QWebSocket::connected, this, &SyncEngine::onConnected);
    connect(socket, &QWebSocket::disconnected, this, &SyncEngine::onDisconnected);
    // A refused or failed handshake may end without a disconnect.
    connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
        // Once the handshake is done, disconnected reports the loss. If both signals come for a
        // failed handshake, the first one drops the socket and its connections, so the failure is
        // handled once.
        if (m_state == SocketState::Connecting)
            onDisconnected();
    });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this](const QString &text) { receiveText(text.toStdString()); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray &) { protocolError("binary frame from the server"); });
    // A server that never completes the handshake is as gone as one that stops talking.
    resetInactivityTimer();
    // Opened last, when the handlers and the inactivity timer are in place.
    socket->open(m_url);
}

void SyncEngine::dropSocket()
{
    m_inactivityTimer.reset();
    // Chunks do not carry over to another connection, so a half-built transition is thrown away.
    m_chunks.reset();
    if (m_socket) {
        QWebSocket *socket = m_socket;
        // The member is cleared and the slots are cut before abort(), which could otherwise signal
        // disconnected and bring us back into onDisconnected. Deletion is deferred because this
        // may be running inside one of the socket's own signals.
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (m_state != SocketState::Stopped)
        m_state = SocketState::Disconnected;
}

void SyncEngine::onConnected()
{
    // Must come before the sends below, as send() refuses in any other state.
    m_state = SocketState::Ready;
    m_connectedAtMs = m_options.nowMs();
    resetInactivityTimer();
    // Connect goes first. The counter is raised after it, so the message tells how many
    // connections came before this one, and the close reason is cleared once reported.
    send(Connect{m_sessionId, m_connectionCount, m_lastCloseReason, m_maxObservedTs, double(m_connectedAtMs)});
    ++m_connectionCount;
    m_lastCloseReason.reset();
    // The server's versions start from zero on a new connection, and handleTransition refuses a
    // transition that does not start at this value.
    m_remoteVersion = {};
    m_restartForAuth = false;

    // Everything the server knew of this session is gone with the old connection: redo it.
    m_identityVersion = 0;
    m_awaitingAuthConfirmation = false;
    // Sent ahead of the query set and the requests, so that they run under the right identity.
    if (m_token)
        sendAuthenticate();

    // The whole set travels as one change from version 0 to 1, with the last journal of each
    // query. It is sent even when empty, so m_querySetVersion is 1 either way.
    ModifyQuerySet querySet{0, 1, {}};
    m_queriesOlderThanRestart.clear();
    for (const auto &[id, query] : m_queries) {
        querySet.modifications.push_back(AddQuery{id, query.udfPath, query.argsJson, query.journal});
        // An id stays here until its query is answered or removed; markSynced waits for the set to
        // empty.
        m_queriesOlderThanRestart.insert(id);
    }
    m_querySetVersion = 1;
    send(querySet);

    std::vector<ResultCallback> lostActions;
    m_requestsOlderThanRestart.clear();
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        Request &r = it->second;
        // An action already sent may have run, and running it again could repeat its effects, so
        // it fails instead. Mutations go out again under their old request ids, and actions not
        // yet sent go out for the first time.
        if (!r.isMutation && r.sent) {
            lostActions.push_back(std::move(r.callback));
            it = m_requests.erase(it);
            continue;
        }
        r.sent = send(r.message);
        m_requestsOlderThanRestart.insert(it->first);
        ++it;
    }
    setWebSocketState(WebSocketState::Connected);
    // Left until the loop over m_requests is over, as a callback may start a new request and
    // change that map.
    for (auto &callback : lostActions)
        callback(Unexpected(ClientError::serverError(
            QCoreApplication::translate("RealtimeClient", "Connection lost while action was in flight").toStdString())));
}

std::string SyncEngine::unreachableMessage()
{
    return QCoreApplication::translate("RealtimeClient", "Can't reach the server.").toStdString();
}

void SyncEngine::onDisconnected()
{
    if (m_state == SocketState::Stopped)
        return;
    // Read now, because dropSocket lets go of the socket and its close code with it.
    const auto code = m_socket ? m_socket->closeCode() : QWebSocketProtocol::CloseCodeAbnormalDisconnection;
    const QString reason = m_socket ? m_socket->closeReason() : QString();
    // Reported in the next Connect. A connection lost without a reason gives "closed with code
    // 1006".
    m_lastCloseReason = reason.isEmpty() ? "closed with code " + std::to_string(int(code)) : reason.toStdString();
    const bool protocolFault =
        code == QWebSocketProtocol::CloseCodeTooMuchData || code == QWebSocketProtocol::CloseCodeProtocolError;
    if (protocolFault) {
        qCWarning(lcRealtime) << "connection closed for a protocol fault, code" << int(code);
        // While the streak is above zero, markSynced does not reset the backoff.
        ++m_protocolErrorStreak;
    } else {
        qCInfo(lcReconnect) << "connection closed, code" << int(code);
    }
    // dropSocket overwrites the state, so it is remembered here.
    const bool wasConnecting = m_state == SocketState::Connecting;
    dropSocket();
    // Scheduled before attemptFailed runs any callback, so a callback that calls stop() also drops
    // this timer.
    scheduleReconnect(protocolFault ? ReconnectBackoff::Reason::ProtocolError : ReconnectBackoff::Reason::Server);
    if (wasConnecting)
        attemptFailed();
}

void SyncEngine::attemptFailed()
{
    // Queries and mutations wait for the next connection, as the protocol wants; an action not
    // yet sent fails now rather than waiting for a server that may never come back.
    std::vector<ResultCallback> unsent;
    // Actions that were sent stay in the map; the next onConnected fails them.
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        if (!it->second.isMutation && !it->second.sent) {
            unsent.push_back(std::move(it->second.callback));
            it = m_requests.erase(it);
        } else {
            ++it;
        }
    }
    if (m_callbacks.unreachable)
        m_callbacks.unreachable();
    for (auto &callback : unsent)
        callback(Unexpected(ClientError::serverError(unreachableMessage())));
}

void SyncEngine::scheduleReconnect(ReconnectBackoff::Reason why)
{
    if (m_state == SocketState::Stopped)
        return;
    setWebSocketState(WebSocketState::Connecting);
    const auto delay = m_backoff.next(why);
    qCInfo(lcReconnect) << "reconnecting in" << delay.count() << "ms";
    // Assigning replaces the handle of the timer before it, so there is one reconnect pending at
    // most.
    m_reconnectTimer = m_options.timers->start(delay, [this] { connectSocket(); });
}

void SyncEngine::closeAndReconnect(const std::string &reason, ReconnectBackoff::Reason why)
{
    if (m_state == SocketState::Stopped)
        return;
    // Unlike in onDisconnected, we end the connection ourselves here, so the reason is our own
    // word and not the socket's.
    m_lastCloseReason = reason;
    const bool wasConnecting = m_state == SocketState::Connecting;
    dropSocket();
    scheduleReconnect(why);
    if (wasConnecting)
        attemptFailed();
}

void SyncEngine::protocolError(const std::string &reason)
{
    qCWarning(lcRealtime) << "protocol error:" << QString::fromStdString(reason);
    ++m_protocolErrorStreak;
    closeAndReconnect("ProtocolError", ReconnectBackoff::Reason::ProtocolError);
}

// Starts the wait afresh by replacing the timer. It runs when a socket is opened, when it connects
// and at each text received.
void SyncEngine::resetInactivityTimer()
{
    m_inactivityTimer = m_options.timers->start(m_options.inactivityThreshold, [this] {
        qCInfo(lcReconnect) << "server silent too long";
        closeAndReconnect("InactiveServer", ReconnectBackoff::Reason::Client);
    });
}

bool SyncEngine::send(const ClientMessage &message)
{
    // False tells the caller that nothing went out: request() notes it in sent, and the version
    // counters stay where they are. What was not sent goes out from onConnected.
    if (m_state != SocketState::Ready || !m_socket)
        return false;
    m_socket->sendTextMessage(QString::fromStdString(encode(message)));
    return true;
}

void SyncEngine::sendAuthenticate()
{
    Authenticate auth;
    auth.baseVersion = m_identityVersion;
    if (m_token) {
        auth.tokenType = Authenticate::TokenType::User;
        auth.value = *m_token;
    }
    // The version counts messages that were really sent: on a new connection two of them carry
    // base versions 0 and 1 and leave it at 2. Signing out awaits no confirmation, since there is
    // no token to confirm.
    if (send(auth)) {
        ++m_identityVersion;
        m_awaitingAuthConfirmation = m_token.has_value();
    }
}

void SyncEngine::receiveText(std::string_view text)
{
    // Any text proves the server is alive, even one that turns out to be unreadable.
    resetInactivityTimer();
    // Only a connection that has lasted healthyConnection clears the streak. Otherwise a server
    // whose messages fail soon after each connect would get quick retries again and again.
    if (m_protocolErrorStreak > 0
        && m_options.nowMs() - m_connectedAtMs >= std::int64_t(m_options.healthyConnection.count()))
        m_protocolErrorStreak = 0;
    auto message = parseServerMessage(text);
    if (!message) {
        protocolError("malformed server message: " + message.error());
        return;
    }
    handle(*message);
}

void SyncEngine::handle(const ServerMessage &message)
{
    // Handled ahead of the chunk checks, so a ping may arrive in the middle of a chunked
    // transition.
    if (std::holds_alternative<Ping>(message))
        return;
    if (auto *chunk = std::get_if<TransitionChunk>(&message)) {
        if (!m_chunks) {
            // A series has to start at part 0; joining it later would lose the beginning.
            if (chunk->partNumber != 0) {
                protocolError("transition chunk out of order");
                return;
            }
            m_chunks = ChunkBuffer{chunk->transitionId, 0, chunk->totalParts, {}};
        }
        // Same transition, next part, same total: a repeated or skipped part ends the connection.
        // With a total of 3, parts 0 and 1 return below and part 2 brings nextPart to 3, which
        // lets the text through.
        if (chunk->transitionId != m_chunks->transitionId || chunk->partNumber != m_chunks->nextPart
            || chunk->totalParts != m_chunks->totalParts) {
            protocolError("transition chunk out of order");
            return;
        }
        m_chunks->text += chunk->chunk;
        ++m_chunks->nextPart;
        // The socket's limit covers single messages, so the joined text needs a check of its own.
        if (std::int64_t(m_chunks->text.size()) > m_options.maxIncomingMessageBytes) {
            protocolError("chunked transition too large");
            return;
        }
        if (m_chunks->nextPart < m_chunks->totalParts)
            return;
        const std::string assembled = std::move(m_chunks->text);
        // Cleared before the transition is handled, so the next message is not taken for an
        // intruder between chunks.
        m_chunks.reset();
        auto whole = parseServerMessage(assembled);
        if (!whole || !std::holds_alternative<Transition>(*whole)) {
            protocolError("chunks do not form a transition");
            return;
        }
        handleTransition(std::get<Transition>(*whole));
        return;
    }
    // Apart from pings, nothing may come between the parts of a transition.
    if (m_chunks) {
        protocolError("message arrived between transition chunks");
        return;
    }

    if (auto *t = std::get_if<Transition>(&message)) {
        handleTransition(*t);
        return;
    }
    if (auto *r = std::get_if<MutationResponse>(&message)) {
        auto it = m_requests.find(r->requestId);
        // A mutation is sent again after a reconnect even if its answer had already come, so a
        // second answer can arrive and is ignored here.
        if (it == m_requests.end() || !it->second.isMutation || it->second.completedTs)
            return; // an answer to a request that is already settled
        // A failed mutation has no writes to wait for, so it settles at once. The callback is
        // moved out and the request erased before the call, which may start new requests.
        if (!r->success) {
            auto callback = std::move(it->second.callback);
            m_requests.erase(it);
            m_requestsOlderThanRestart.erase(r->requestId);
            callback(Unexpected(failureOf(r->errorMessage, r->errorDataJson)));
            return;
        }
        m_maxObservedTs = std::max(m_maxObservedTs.value_or(0), r->ts);
        it->second.completedTs = r->ts;
        it->second.result = Expected<std::string, ClientError>(r->resultJson);
        // The transition can be ahead of this answer. With ts 50 and the client at 60 the mutation
        // completes now; at 40 it waits for a transition that ends at 50 or later.
        completeMutationsThrough(m_remoteVersion.ts);
        return;
    }
    if (auto *r = std::get_if<ActionResponse>(&message)) {
        auto it = m_requests.find(r->requestId);
        if (it == m_requests.end() || it->second.isMutation)
            return;
        // Unlike a mutation, an action settles on its answer, without waiting for a transition.
        auto callback = std::move(it->second.callback);
        m_requests.erase(it);
        m_requestsOlderThanRestart.erase(r->requestId);
        if (r->success)
            callback(r->resultJson);
        else
            callback(Unexpected(failureOf(r->errorMessage, r->errorDataJson)));
        return;
    }
    if (auto *e = std::get_if<AuthError>(&message)) {
        if (!e->authUpdateAttempted && m_awaitingAuthConfirmation)
            return; // about a call made with the old token; the new one is on its way
        // The last Authenticate had a base version one below m_identityVersion. At 3, an error for
        // base 1 is old (1 + 1 < 3) and one for base 2 is current. The wider type keeps the
        // addition from wrapping.
        if (std::uint64_t(e->baseVersion) + 1 < m_identityVersion)
            return; // about a token that has been replaced since
        qCInfo(lcRealtime) << "the server refused the identity token";
        m_awaitingAuthConfirmation = false;
        // Makes setAuthToken start a new connection instead of authenticating on this one. The
        // serial passed below tells the listener which token was refused.
        m_restartForAuth = true;
        m_refreshTimer.reset();
        if (m_callbacks.authRefused)
            m_callbacks.authRefused(m_authSerial, e->error);
        return;
    }
    if (auto *f = std::get_if<FatalError>(&message)) {
        protocolError("server reported a fatal error: " + f->error);
        return;
    }
}

void SyncEngine::handleTransition(const Transition &t)
{
    // Transitions form a chain, each starting where the last one ended. A gap means an update was
    // missed, so the session is rebuilt.
    if (t.startVersion != m_remoteVersion) {
        protocolError("transition starts at " + versionText(t.startVersion) + " but the client is at "
                      + versionText(m_remoteVersion));
        return;
    }
    // Filled with copies of the callbacks and run after the loop, because a callback may add or
    // remove queries while m_queries is being searched.
    std::vector<std::pair<QueryCallback, Expected<std::string, ClientError>>> deliveries;
    for (const auto &mod : t.modifications) {
        if (auto *u = std::get_if<QueryUpdated>(&mod)) {
            m_queriesOlderThanRestart.erase(u->queryId);
            auto it = m_queries.find(u->queryId);
            // Removed here while the server's update was on its way.
            if (it == m_queries.end())
                continue;
            // Stored even when the value is unchanged, since the next reconnect sends the latest
            // journal.
            it->second.journal = u->journal;
            // The prefix keeps a value from matching a failure with the same text. After a
            // reconnect the server answers all queries again, and results equal to the last
            // delivery stop here.
            std::string key = "v" + u->valueJson;
            if (it->second.lastDelivered == key)
                continue;
            it->second.lastDelivered = std::move(key);
            // Minified JSON holds `{"$` only where an object's first key starts with "$": the
            // way Convex marks values plain JSON cannot carry. We only speak plain JSON.
            if (u->valueJson.find("{\"$") != std::string::npos)
                deliveries.emplace_back(it->second.callback,
                                        Unexpected(ClientError::internalError("unsupported Convex value encoding")));
            else
                deliveries.emplace_back(it->second.callback, Expected<std::string, ClientError>(u->valueJson));
        } else if (auto *f = std::get_if<QueryFailed>(&mod)) {
            m_queriesOlderThanRestart.erase(f->queryId);
            auto it = m_queries.find(f->queryId);
            if (it == m_queries.end())
                continue;
            // Run without an identity while a refused token is being replaced: the session
            // starts over with the new one and the query runs again then. Delivered, the
            // failure would end a subscription for a passing state.
            if (m_restartForAuth && failedUnauthenticated(f->errorDataJson))
                continue;
            it->second.journal = f->journal;
            // Message and data both count: the same message with other data is delivered again.
            std::string key = "e" + f->errorMessage + "\n" + f->errorDataJson.value_or("");
            if (it->second.lastDelivered == key)
                continue;
            it->second.lastDelivered = std::move(key);
            deliveries.emplace_back(it->second.callback, Unexpected(failureOf(f->errorMessage, f->errorDataJson)));
        }
    }
    // Moved forward before any callback runs, so that calls made from one see the new version.
    m_remoteVersion = t.endVersion;
    m_maxObservedTs = std::max(m_maxObservedTs.value_or(0), t.endVersion.ts);

    // Worked out before the callbacks, which may set another token. With two Authenticates sent, a
    // transition from identity 0 to 1 confirms nothing; the one from 1 to 2 does.
    const bool confirmed = m_awaitingAuthConfirmation && t.endVersion.identity > t.startVersion.identity
        && t.endVersion.identity == m_identityVersion;

    // Query values go out before mutation results, so when a mutation's callback runs, the
    // subscriptions already show what it wrote.
    for (auto &[callback, value] : deliveries)
        callback(value);

    if (confirmed) {
        m_awaitingAuthConfirmation = false;
        // A refresh is planned only for a token the server has accepted.
        if (m_token)
            scheduleTokenRefresh(*m_token);
        if (m_callbacks.authConfirmed)
            m_callbacks.authConfirmed(m_authSerial);
    }
    completeMutationsThrough(m_remoteVersion.ts);
    markSynced();
}

// Hands over the results of mutations whose write time is covered by ts. Ordinary query set
// changes hold them back as well: after sending change 4, nothing completes while the server's
// transitions are still at query set 3.
void SyncEngine::completeMutationsThrough(Timestamp ts)
{
    // A transition from before the server has our whole query set (one answering the sign-in
    // after a reconnect) carries the newest time but not our queries: a mutation completed on it
    // would hand over its result before the values it wrote are back.
    if (m_remoteVersion.querySet < m_querySetVersion)
        return;
    std::vector<std::pair<ResultCallback, Expected<std::string, ClientError>>> done;
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        if (it->second.completedTs && *it->second.completedTs <= ts) {
            // Taken out of the map first and called after the loop, for the same reason as in
            // onConnected.
            done.emplace_back(std::move(it->second.callback), std::move(*it->second.result));
            m_requestsOlderThanRestart.erase(it->first);
            it = m_requests.erase(it);
        } else {
            ++it;
        }
    }
    for (auto &[callback, result] : done)
        callback(std::move(result));
}

void SyncEngine::markSynced()
{
    // Back off from scratch only once the reconnect has redone everything, and not while the
    // server keeps sending what we cannot read.
    if (m_queriesOlderThanRestart.empty() && m_requestsOlderThanRestart.empty() && m_protocolErrorStreak == 0)
        m_backoff.reset();
}

void SyncEngine::scheduleTokenRefresh(const std::string &token)
{
    m_refreshTimer.reset();
    // Timed by the token's own lifetime from the moment it came in, never by comparing its
    // expiry with this machine's clock: the issuer's clock may be hours away from ours.
    const auto lifetime = tokenLifetime(token);
    // With no refresh timer set, the next renewal comes from the server refusing the token.
    if (!lifetime) {
        qCInfo(lcRealtime) << "the token says nothing usable about its lifetime; it is renewed when refused";
        return;
    }
    using std::chrono::milliseconds;
    const milliseconds life = *lifetime;
    // Half the lifetime is the floor for short tokens. With a leeway of 10 s, a 60 s token is
    // renewed after 50 s, but a 12 s token after 6 s rather than 2 s.
    const milliseconds wanted = std::max(life - milliseconds(m_options.refreshLeeway), life / 2);
    // A confirmation can come long after the token did, for instance after a reconnect: 20 s of a
    // wanted 50 s already gone leaves 30 s. A clock set back counts as no time passed.
    const milliseconds elapsed(std::max<std::int64_t>(0, m_options.nowMs() - m_tokenReceivedAtMs));
    // std::clamp needs its lower bound not above the upper one; the inner max holds that even for
    // a fetch interval longer than kMaxRefreshDelay.
    const milliseconds delay = std::clamp(wanted - elapsed, milliseconds(m_options.minTokenFetchInterval),
                                          std::max(kMaxRefreshDelay, milliseconds(m_options.minTokenFetchInterval)));
    // Copied into the timer, so the listener learns which token the refresh was planned for, even
    // if m_authSerial has moved on.
    const auto serial = m_authSerial;
    m_refreshTimer = m_options.timers->start(delay, [this, serial] {
        if (m_callbacks.refreshDue)
            m_callbacks.refreshDue(serial);
    });
}

void SyncEngine::sendQuerySetChange(QuerySetChange change)
{
    // Nothing is lost by skipping this while offline: onConnected sends the whole set from
    // m_queries.
    if (m_state != SocketState::Ready)
        return;
    // The first change after a connect goes from 1 to 2. The counter follows only if the message
    // was sent.
    ModifyQuerySet m{m_querySetVersion, m_querySetVersion + 1, {std::move(change)}};
    if (send(m))
        ++m_querySetVersion;
}

SyncEngine::QueryToken SyncEngine::addQuery(std::string udfPath, std::string argsJson, QueryCallback callback)
{
    // Given out even when the arguments are refused below; removeQuery then finds no id for it and
    // does nothing.
    const QueryToken token = m_nextToken++;
    // Encoded once just to measure it, before anything is stored, so a query refused for its size
    // is not replayed at reconnects.
    const std::string encoded = encode(ClientMessage(ModifyQuerySet{0, 1, {AddQuery{0, udfPath, argsJson, std::nullopt}}}));
    if (std::int64_t(encoded.size()) > m_options.maxOutgoingMessageBytes) {
        // Queued, so the callback runs after the caller has its token. Qt drops the call if the
        // engine is destroyed first.
        QMetaObject::invokeMethod(this, [callback, udfPath] {
            callback(Unexpected(ClientError::internalError(
                QCoreApplication::translate("RealtimeClient", "The arguments of %1 are too large to send.")
                    .arg(QString::fromStdString(udfPath))
                    .toStdString())));
        }, Qt::QueuedConnection);
        return token;
    }
    // Ids count up and are not handed out again, so a late update for a removed query cannot reach
    // a newer one.
    const QueryId id = m_nextQueryId++;
    // The path and arguments are copied here because the change below still needs them.
    m_queries.emplace(id, LocalQuery{udfPath, argsJson, std::move(callback), std::nullopt, std::nullopt});
    m_queryIds.emplace(token, id);
    sendQuerySetChange(AddQuery{id, std::move(udfPath), std::move(argsJson), std::nullopt});
    return token;
}

void SyncEngine::removeQuery(QueryToken token)
{
    // An unknown token is ignored, so removing a query twice does no harm.
    auto it = m_queryIds.find(token);
    if (it == m_queryIds.end())
        return;
    const QueryId id = it->second;
    m_queryIds.erase(it);
    m_queries.erase(id);
    // The server will not answer a removed query, and a leftover id would keep markSynced from
    // resetting the backoff.
    m_queriesOlderThanRestart.erase(id);
    sendQuerySetChange(RemoveQuery{id});
}

void SyncEngine::mutation(std::string udfPath, std::string argsJson, ResultCallback callback)
{
    // The id is only read here; request() raises it when it stores the message, so the id sent and
    // the map key agree.
    request(Mutation{m_nextRequestId, udfPath, std::move(argsJson)}, udfPath, std::move(callback));
}

void SyncEngine::action(std::string udfPath, std::string argsJson, ResultCallback callback)
{
    request(Action{m_nextRequestId, udfPath, std::move(argsJson)}, udfPath, std::move(callback));
}

void SyncEngine::request(ClientMessage message, const std::string &udfPath, ResultCallback callback)
{
    // Refused before an id is used up or anything is stored. The queued call lets the caller
    // return before its callback runs.
    if (std::int64_t(encode(message).size()) > m_options.maxOutgoingMessageBytes) {
        QMetaObject::invokeMethod(this, [callback, udfPath] {
            callback(Unexpected(ClientError::internalError(
                QCoreApplication::translate("RealtimeClient", "The arguments of %1 are too large to send.")
                    .arg(QString::fromStdString(udfPath))
                    .toStdString())));
        }, Qt::QueuedConnection);
        return;
    }
    auto &r = m_requests[m_nextRequestId++];
    // Read before the message is moved away on the next line.
    r.isMutation = std::holds_alternative<Mutation>(message);
    r.message = std::move(message);
    r.callback = std::move(callback);
    // False while offline. A mutation then waits for the next connection, while an action fails if
    // that attempt does.
    r.sent = send(r.message);
}

// Replaces the identity for this and later connections; nullopt signs out. The serial is the
// caller's number for the token and comes back in the auth callbacks.
void SyncEngine::setAuthToken(std::optional<std::string> token, std::uint64_t serial)
{
    m_authSerial = serial;
    m_token = std::move(token);
    // The refresh delay is counted from here, not from the confirmation.
    m_tokenReceivedAtMs = m_options.nowMs();
    m_refreshTimer.reset();
    if (m_state != SocketState::Ready)
        return; // the next connection authenticates first
    if (m_restartForAuth) {
        // The server turned the last token down; start the session over with the new one.
        m_restartForAuth = false;
        closeAndReconnect("AuthRetry", ReconnectBackoff::Reason::Client);
        return;
    }
    sendAuthenticate();
}

} // namespace fenlark::realtime
