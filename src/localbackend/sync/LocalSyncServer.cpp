#include "localbackend/sync/LocalSyncServer.h"

#include "localbackend/auth/AuthFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/LocalBackendLogging.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/WriteIndex.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/realtime/SyncCodec.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include <csignal>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>

namespace fenlark::localbackend {

using namespace realtime::sync;

namespace {

// Timers further out than this are left to the periodic check.
constexpr qint64 kLongestTimerSeconds = 24 * 3600;

// A write the database could not keep: nothing of it was kept.
FunctionFailure storageFailure(const SqliteError &error)
{
    return FunctionFailure::refusal(error.isDiskFull() ? QStringLiteral("DISK_FULL") : QStringLiteral("STORAGE_FAILED"),
                                 LocalDocumentStore::failureText(error));
}

std::optional<std::string> errorData(const FunctionFailure &failure)
{
    if (!failure.data)
        return std::nullopt;
    return jsonText(*failure.data);
}

// A call's outcome as its response carries it.
template<class Response>
Response outcome(realtime::sync::RequestId requestId, const FunctionResult &result)
{
    Response response;
    response.requestId = requestId;
    response.success = result.has_value();
    if (response.success) {
        response.resultJson = jsonText(result.value());
    } else {
        response.errorMessage = result.error().message.toStdString();
        response.errorDataJson = errorData(result.error());
    }
    return response;
}

// Runs one call as one write, committed under a timestamp of at least `ts`: its result (a
// storage failure when the database could not keep the write) and the commit.
// `beforeCommit` is given the result and the commit's timestamp, to write what goes with it.
std::pair<FunctionResult, LocalDocumentStore::CommitResult> runCall(
    const FunctionTable &functions, CallContext &ctx, FunctionKind kind, const std::string &udfPath,
    const std::string &argsJson, Timestamp ts,
    const std::function<std::optional<SqliteError>(const FunctionResult &, Timestamp)> &beforeCommit = {})
{
    std::optional<FunctionResult> result;
    const auto keepWith = [&](Timestamp committed) -> std::optional<SqliteError> {
        return beforeCommit ? beforeCommit(*result, committed) : std::nullopt;
    };
    auto commit = ctx.db.transact([&] {
        result = functions.call(kind, QString::fromStdString(udfPath), argsJson, ctx);
        return result->has_value();
    }, ts, keepWith);
    if (commit.failure)
        result = Unexpected(storageFailure(*commit.failure));
    return {std::move(*result), std::move(commit)};
}

// Runs a query in a read transaction of its own, adding what it read to `reads`; its answer as
// the text that goes over the wire.
TextResult runQuery(const FunctionTable &functions, CallContext &ctx, const std::string &udfPath,
                    const std::string &argsJson, ReadSet &reads)
{
    const LocalDocumentStore::ReadScope scope(ctx.db, reads);
    auto result = functions.callText(FunctionKind::Query, QString::fromStdString(udfPath), argsJson, ctx);
    if (scope.failed())
        return Unexpected(FunctionFailure{QStringLiteral("The local data could not be read."), std::nullopt});
    return result;
}

bool hasCode(const FunctionResult &result, const char *code)
{
    return !result && result.error().code() == QLatin1String(code);
}

// Splits on UTF-8 character boundaries: every chunk must be valid text on its own.
std::vector<std::string> splitUtf8(const std::string &text, std::size_t size)
{
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = std::min(text.size(), pos + std::max<std::size_t>(size, 4));
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        parts.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return parts;
}

} // namespace

struct LocalSyncServer::Connection {
    quint64 id = 0;
    QWebSocket *socket = nullptr;
    qint64 openedAt = 0;
    quint64 arrival = 0; // the order its socket came in
    bool connected = false;
    bool closing = false;
    std::string sessionId;
    StateVersion version; // what the client was last sent
    std::optional<Identity> identity;
    QString tokenSession; // the sign-in session the token names, if it names one
    // The token ran out or its session ended: the AuthError went out and the queries are not run
    // again until the client authenticates anew.
    bool identityLapsed = false;
    // A successful MutationResponse went out: a Transition must follow even when nothing changed.
    bool transitionOwed = false;
    // Its last Transition is still on its way out: the next waits until the socket has sent it.
    bool draining = false;
    struct Query {
        std::string udfPath;
        std::string argsJson;
        std::optional<std::string> lastResult; // what the client was last sent
        ReadSet reads;                         // what the run that gave it read
        bool stale = false;                    // a commit wrote what it read: it runs again
    };
    std::map<QueryId, Query> queries;
    std::deque<QString> held; // frames that arrived while stalled
};

LocalSyncServer::LocalSyncServer(LocalDocumentStore &db, TokenAuthority &tokens, FunctionTable &functions,
                                 QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_tokens(tokens)
    , m_functions(functions)
    , m_tcp(std::make_unique<QTcpServer>())
    , m_server(std::make_unique<QWebSocketServer>(QStringLiteral("fenlark-local"), QWebSocketServer::NonSecureMode))
    , m_answers(db)
    , m_nowSeconds([&db] { return qint64(db.clock()()) / 1000; })
    , m_peerUid(&LoopbackPeer::ownerUid)
    , m_ownUid(::getuid())
    // Nanoseconds since 1970 to start with, as hosted deployments count, and past the latest
    // stored commit: a restarted server goes on past the timestamps its clients saw before.
    , m_ts(std::max(Timestamp(db.clock()()) * 1'000'000, db.timestamp() + 1))
{
    // The kernel holds the connections not yet taken; past its queue it drops them, and their
    // clients try again only after a second or more. The queue is made long enough for any burst,
    // and the server takes a few at a time, once per turn of its event loop: the handshakes and
    // messages of those taken before are read in between, so a client is not made to wait
    // behind the whole of a flood.
    m_tcp->setListenBacklogSize(kListenBacklog);
    m_tcp->setMaxPendingConnections(kAcceptsPerTurn);
    connect(m_tcp.get(), &QTcpServer::newConnection, this, [this] {
        if (!std::exchange(m_acceptQueued, true))
            QMetaObject::invokeMethod(this, &LocalSyncServer::onNewTcpConnection, Qt::QueuedConnection);
    });
    connect(m_server.get(), &QWebSocketServer::newConnection, this, &LocalSyncServer::onNewConnection);
    connect(m_server.get(), &QWebSocketServer::originAuthenticationRequired, this, &LocalSyncServer::checkOrigin);
    m_server->setHandshakeTimeout(m_connectDeadlineSeconds * 1000);
    m_pingTimer.setInterval(15000);
    connect(&m_pingTimer, &QTimer::timeout, this, &LocalSyncServer::ping);
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_flushTimer, &QTimer::timeout, this, &LocalSyncServer::flush);
    m_clock.start();
}

LocalSyncServer::~LocalSyncServer()
{
    for (auto &[socket, conn] : m_connections) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_connections.clear();
    // Sockets still in their handshake go with the servers (the TCP server parents those it has
    // not handed on), while the count they keep is alive.
    m_server.reset();
    m_tcp.reset();
}

bool LocalSyncServer::listen(quint16 port)
{
    if (!m_tcp->listen(QHostAddress::LocalHost, port)) {
        qCWarning(lcLocalBackend) << "cannot listen on 127.0.0.1:" << port << m_tcp->errorString();
        return false;
    }
    m_pingTimer.start();
    return true;
}

quint16 LocalSyncServer::port() const { return m_tcp->serverPort(); }

QUrl LocalSyncServer::deploymentUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    return url;
}

void LocalSyncServer::onServerThread(const std::function<void()> &work) const
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(const_cast<LocalSyncServer *>(this), work, Qt::BlockingQueuedConnection);
}

void LocalSyncServer::setPingInterval(int ms)
{
    onServerThread([&] { m_pingTimer.setInterval(ms); });
}

void LocalSyncServer::setClock(std::function<qint64()> nowSeconds)
{
    onServerThread([&] { m_nowSeconds = std::move(nowSeconds); });
}

void LocalSyncServer::setPeerUidLookup(PeerUidLookup lookup)
{
    onServerThread([&] { m_peerUid = std::move(lookup); });
}

void LocalSyncServer::setMaxConnections(int count)
{
    onServerThread([&] { m_maxConnections = count; });
}

void LocalSyncServer::setMaxQueriesPerConnection(int count)
{
    onServerThread([&] { m_maxQueries = std::size_t(count); });
}

void LocalSyncServer::setHandshakeDeadline(std::chrono::milliseconds deadline)
{
    onServerThread([&] { m_handshakeDeadline = deadline; });
}

void LocalSyncServer::setAllowedOrigins(const QStringList &origins)
{
    onServerThread([&] { m_allowedOrigins = origins; });
}

void LocalSyncServer::setConnectDeadline(int seconds)
{
    onServerThread([&] {
        m_connectDeadlineSeconds = seconds;
        m_server->setHandshakeTimeout(seconds * 1000);
    });
}

void LocalSyncServer::setMaxMessageBytes(qint64 bytes)
{
    onServerThread([&] {
        m_maxMessageBytes = bytes;
        for (auto &[socket, conn] : m_connections)
            socket->setMaxAllowedIncomingMessageSize(quint64(bytes));
    });
}

int LocalSyncServer::connectionCount() const
{
    int n = 0;
    onServerThread([&] { n = int(m_connections.size()); });
    return n;
}

int LocalSyncServer::heldFrames() const
{
    int n = 0;
    onServerThread([&] {
        for (const auto &[socket, conn] : m_connections)
            n += int(conn->held.size());
    });
    return n;
}

int LocalSyncServer::activeQueryCount() const
{
    int n = 0;
    onServerThread([&] {
        for (const auto &[socket, conn] : m_connections)
            n += int(conn->queries.size());
    });
    return n;
}

void LocalSyncServer::onNewTcpConnection()
{
    // At most this many sockets may be in their handshake or past it without having sent a
    // message: the rest of the places are kept for connections that have sent one.
    const auto unprovenPlaces = std::size_t(std::max(1, m_maxConnections - m_maxConnections / 4));
    m_acceptQueued = false;
    while (QTcpSocket *socket = m_tcp->nextPendingConnection()) {
        const char *refusal = admissionRefusal(*socket);
        std::size_t silent = 0, open = 0;
        Connection *longestSilent = nullptr;
        for (const auto &[ws, conn] : m_connections) {
            if (conn->closing)
                continue;
            ++open;
            if (conn->connected)
                continue;
            ++silent;
            if (!longestSilent || conn->arrival < longestSilent->arrival)
                longestSilent = conn.get();
        }
        if (!refusal && m_handshaking.size() + silent >= unprovenPlaces) {
            // The socket that has waited longest makes way.
            const auto longest = std::min_element(m_handshaking.begin(), m_handshaking.end(),
                                                  [](const auto &a, const auto &b) { return a.second < b.second; });
            if (longestSilent && (longest == m_handshaking.end() || longestSilent->arrival < longest->second)) {
                refused("a connection that sent nothing made way for a newer one");
                longestSilent->closing = true;
                longestSilent->socket->abort();
                --open;
            } else {
                QTcpSocket *late = longest->first;
                m_handshaking.erase(longest);
                refused("a socket still in its handshake made way for a newer one");
                closeInHandshake(late);
            }
        }
        if (!refusal && m_handshaking.size() + open >= std::size_t(m_maxConnections))
            refusal = "too many connections";
        if (refusal) {
            ++m_refusedConnections;
            refused(refusal);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_openSockets;
        m_handshaking.emplace(socket, ++m_arrivals);
        m_admitted.push_back(socket);
        connect(socket, &QObject::destroyed, this, [this, socket] {
            --m_openSockets;
            m_handshaking.erase(socket);
            m_admitted.erase(std::remove(m_admitted.begin(), m_admitted.end(), socket), m_admitted.end());
        });
        // A mutation's answer and the transition after it go out as two writes: held back for the
        // first one's acknowledgement, which the client delays, the second came some 40 ms late.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Not the server's handshake timeout: it does not run for sockets handed over.
        QTimer::singleShot(m_handshakeDeadline, socket, [this, socket] { onHandshakeDeadline(socket); });
        m_server->handleConnection(socket);
    }
}

void LocalSyncServer::onHandshakeDeadline(QTcpSocket *socket)
{
    if (!m_handshaking.erase(socket))
        return; // its handshake is done
    refused("no WebSocket handshake in time");
    closeInHandshake(socket);
}

void LocalSyncServer::closeInHandshake(QTcpSocket *socket)
{
    // The WebSocket server would read from it once more (queued) and warn that it is closed.
    socket->disconnect(m_server.get());
    socket->abort();
    socket->deleteLater();
}

void LocalSyncServer::checkOrigin(QWebSocketCorsAuthenticator *authenticator)
{
    // Browsers always send an Origin; the app's client and standard clients outside a browser
    // send none.
    const QString origin = authenticator->origin();
    const bool allowed = origin.isEmpty() || m_allowedOrigins.contains(origin);
    authenticator->setAllowed(allowed);
    if (!allowed) {
        ++m_refusedConnections;
        refused("a browser origin that is not allowed");
    }
}

void LocalSyncServer::refused(const char *kind) { m_refusals.refused(kind, m_nowSeconds()); }

const char *LocalSyncServer::admissionRefusal(const QTcpSocket &socket) const
{
    const auto uid = m_peerUid({socket.peerAddress(), socket.peerPort()}, {socket.localAddress(), socket.localPort()});
    if (!uid)
        return "the peer's user cannot be told";
    if (*uid != m_ownUid)
        return "the peer is another user";
    return nullptr;
}

void LocalSyncServer::onNewConnection()
{
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        // Its handshake is done: the socket it came on leaves the ones that have a deadline.
        auto conn = std::make_unique<Connection>();
        const auto tcp = std::find_if(m_handshaking.begin(), m_handshaking.end(), [&](const auto &entry) {
            return entry.first->peerPort() == socket->peerPort() && entry.first->peerAddress() == socket->peerAddress();
        });
        conn->arrival = tcp != m_handshaking.end() ? tcp->second : ++m_arrivals;
        if (tcp != m_handshaking.end())
            m_handshaking.erase(tcp);
        conn->id = ++m_connectionIds;
        conn->socket = socket;
        conn->openedAt = m_nowSeconds();
        Connection *raw = conn.get();
        m_connections.emplace(socket, std::move(conn));
        socket->setMaxAllowedIncomingMessageSize(quint64(m_maxMessageBytes));
        // One frame a message: Qt's sockets refuse a text whose character straddles a frame's end.
        socket->setOutgoingFrameSize(QWebSocket::maxOutgoingFrameSize());
        connect(socket, &QWebSocket::textMessageReceived, this, [this, raw](const QString &text) { onText(raw, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, raw](const QByteArray &) { fatal(*raw, "binary frames are not part of the protocol"); });
        connect(socket, &QWebSocket::bytesWritten, this, [this, raw] { onDrained(*raw); });
        // Dropped later: `disconnected` can come from inside a loop over the connections.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            QMetaObject::invokeMethod(this, [this, socket] { drop(socket); }, Qt::QueuedConnection);
        });
        QTimer::singleShot(std::chrono::seconds(m_connectDeadlineSeconds) + std::chrono::milliseconds(100), this,
                           &LocalSyncServer::runDeadlines);
    }
}

void LocalSyncServer::checkDeadlines()
{
    onServerThread([this] { runDeadlines(); });
}

void LocalSyncServer::runDeadlines()
{
    if (m_stalled)
        return;
    const qint64 now = m_nowSeconds();
    std::vector<QWebSocket *> late;
    for (auto &[socket, conn] : m_connections) {
        if (conn->closing)
            continue;
        if (!conn->connected && now - conn->openedAt >= m_connectDeadlineSeconds)
            late.push_back(socket);
        else if (conn->connected)
            checkIdentity(*conn);
    }
    for (QWebSocket *socket : late) {
        refused("no Connect in time");
        m_connections.at(socket)->closing = true;
        socket->abort();
    }
    m_answers.prune(now);
    m_signIns.prune(now);
    m_refusals.flush(now);
}

void LocalSyncServer::checkIdentity(Connection &conn)
{
    if (!conn.identity)
        return;
    std::string reason;
    if (conn.identity->expiresAt <= m_nowSeconds())
        reason = "Token expired";
    else if (!conn.tokenSession.isEmpty() && !isLiveSession(m_db, conn.tokenSession, conn.identity->userId))
        reason = "The session of this token has ended";
    else
        return;
    conn.identity.reset();
    conn.tokenSession.clear();
    conn.identityLapsed = true;
    send(conn, AuthError{reason, conn.version.identity, false});
}

void LocalSyncServer::drop(QWebSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    m_signIns.forgetConnection(it->second->id);
    socket->disconnect(this);
    socket->deleteLater();
    m_connections.erase(it);
}

void LocalSyncServer::onText(Connection *conn, const QString &text)
{
    if (conn->closing)
        return;
    if (m_stalled) {
        conn->held.push_back(text);
        return;
    }
    const std::string utf8 = text.toStdString();
    auto message = parseClientMessage(utf8);
    if (!message) {
        fatal(*conn, "Malformed message", message.error());
        return;
    }
    handle(*conn, *message);
}

void LocalSyncServer::receiveFrame(QWebSocket *socket, const QString &text)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end()) {
        auto conn = std::make_unique<Connection>();
        conn->id = ++m_connectionIds;
        conn->arrival = ++m_arrivals;
        conn->socket = socket;
        conn->openedAt = m_nowSeconds();
        it = m_connections.emplace(socket, std::move(conn)).first;
    }
    onText(it->second.get(), text);
}

void LocalSyncServer::fatal(Connection &conn, const char *kind, const std::string &detail)
{
    if (conn.closing)
        return;
    m_refusals.refused(kind, m_nowSeconds(), RefusalLog::Subject::Closing, QString::fromStdString(detail));
    send(conn, FatalError{detail.empty() ? std::string(kind) : std::string(kind) + ": " + detail});
    conn.closing = true;
    conn.socket->close(QWebSocketProtocol::CloseCodeProtocolError, QStringLiteral("FatalError"));
}

void LocalSyncServer::send(Connection &conn, const ServerMessage &message)
{
    if (conn.closing)
        return;
    const std::string text = encode(message);
    if (m_chunkBytes > 0 && std::holds_alternative<Transition>(message) && text.size() > std::size_t(m_chunkBytes)) {
        const auto parts = splitUtf8(text, std::size_t(m_chunkBytes));
        const std::string id = std::to_string(++m_transitionIds);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            conn.socket->sendTextMessage(QString::fromStdString(
                encode(TransitionChunk{parts[i], std::uint32_t(i), std::uint32_t(parts.size()), id})));
            if (m_cutInsideChunkedTransition && i == 0 && parts.size() > 1) {
                m_cutInsideChunkedTransition = false;
                conn.closing = true;
                conn.socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("fault: cut"));
                return;
            }
        }
        return;
    }
    conn.socket->sendTextMessage(QString::fromStdString(text));
}

void LocalSyncServer::sendTransition(Connection &conn, std::vector<StateModification> mods, QuerySetVersion querySet,
                                     IdentityVersion identity, bool rerunAll)
{
    if (conn.closing || !conn.connected)
        return;
    CallContext ctx{m_db, m_tokens, conn.identity, {}, {}, qint64(m_db.clock()())};
    for (auto &[id, query] : conn.queries) {
        if (conn.identityLapsed)
            break; // its queries stay as they were until it authenticates again
        // Every value a client holds is current: only what a commit wrote can change it.
        if (!rerunAll && query.lastResult && !query.stale)
            continue;
        ++m_queryRuns;
        ReadSet reads;
        TextResult result = runQuery(m_functions, ctx, query.udfPath, query.argsJson, reads);
        query.reads = std::move(reads);
        query.stale = false;
        std::string key;
        StateModification mod;
        if (result) {
            std::string value = std::move(*result);
            key = "v" + value;
            mod = QueryUpdated{id, std::move(value), {}, std::nullopt};
        } else {
            const auto data = errorData(result.error());
            key = "e" + result.error().message.toStdString() + "\n" + data.value_or("");
            mod = QueryFailed{id, result.error().message.toStdString(), {}, data, std::nullopt};
        }
        if (query.lastResult == key)
            continue;
        query.lastResult = std::move(key);
        mods.push_back(std::move(mod));
    }
    const bool versionMoved = querySet != conn.version.querySet || identity != conn.version.identity;
    if (mods.empty() && !versionMoved && !conn.transitionOwed)
        return;
    // To the latest commit, or a step past it when the client has seen that one already.
    const Timestamp ts = m_ts > conn.version.ts ? m_ts : ++m_ts;
    Transition transition{conn.version, StateVersion{querySet, ts, identity}, std::move(mods)};
    conn.version = transition.endVersion;
    conn.transitionOwed = false;
    send(conn, transition);
}

bool LocalSyncServer::owesTransition(const Connection &conn) const
{
    if (!conn.connected || conn.closing)
        return false;
    if (conn.transitionOwed)
        return true;
    if (conn.identityLapsed)
        return false;
    return std::any_of(conn.queries.begin(), conn.queries.end(), [](const auto &entry) { return entry.second.stale; });
}

void LocalSyncServer::scheduleFlush()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    // Under a run of commits the queries run again at most so often that their runs take a share
    // of the thread (kRerunShare): each run waits for as long as the last one took, times the rest.
    const qint64 wait = m_nextFlushNs - m_clock.nsecsElapsed();
    if (wait <= 0)
        QMetaObject::invokeMethod(this, &LocalSyncServer::flush, Qt::QueuedConnection);
    else
        m_flushTimer.start(int((wait + 999'999) / 1'000'000));
}

void LocalSyncServer::flush()
{
    m_flushScheduled = false;
    m_flushTimer.stop();
    if (m_stalled)
        return; // the frames held meanwhile end in a flush of their own
    if (m_writesFollow && m_owedSinceNs >= 0) {
        // The run's writer flushes when it pauses; should it never say so, the wait ends anyway.
        const qint64 left = m_owedSinceNs + kLongestRunWaitNs - m_clock.nsecsElapsed();
        if (left > 0) {
            m_flushScheduled = true;
            m_flushTimer.start(int((left + 999'999) / 1'000'000));
            return;
        }
        // Its writer says so again after its next commit, if one comes: nobody else's waits.
        m_writesFollow = false;
    }
    m_owedSinceNs = -1;
    sendOwed(false);
}

void LocalSyncServer::flushAnswers()
{
    m_answersScheduled = false;
    if (!m_stalled)
        sendOwed(true);
}

void LocalSyncServer::sendOwed(bool answersOnly)
{
    const qint64 start = m_clock.nsecsElapsed();
    for (auto &[socket, conn] : m_connections) {
        if (!owesTransition(*conn) || (answersOnly && !conn->transitionOwed))
            continue;
        // The run before has not reached the client yet: the next waits for it, and then runs
        // for the newest commit.
        if (socket->bytesToWrite() > 0 && !socket->flush() && socket->bytesToWrite() > 0) {
            conn->draining = true;
            if (m_owedSinceNs < 0)
                m_owedSinceNs = start;
            continue;
        }
        sendTransition(*conn, {}, conn->version.querySet, conn->version.identity);
        socket->flush();
    }
    const qint64 spent = m_clock.nsecsElapsed() - start;
    m_nextFlushNs = std::max(m_nextFlushNs, m_clock.nsecsElapsed() + spent * (100 - kRerunSharePercent) / kRerunSharePercent);
}

void LocalSyncServer::owe()
{
    const qint64 now = m_clock.nsecsElapsed();
    if (m_owedSinceNs < 0)
        m_owedSinceNs = now;
    // Frames that keep coming would keep a flush queued behind them for as long as they come:
    // once a Transition is owed for long enough, and the runs before have had their rest, the
    // queries run between two frames.
    if (!m_stalled && !m_writesFollow && now >= std::max(m_nextFlushNs, m_owedSinceNs + kLongestWaitNs)) {
        flush();
        return;
    }
    // A client whose mutation was answered completes it only with the Transition that follows:
    // the pacing is for commits nobody waits on, so that connection's comes on the next turn,
    // once the frames read with the mutation have been handled. The others wait for the flush.
    if (!m_stalled && !m_answersScheduled
        && std::any_of(m_connections.begin(), m_connections.end(), [](const auto &entry) { return entry.second->transitionOwed; })) {
        m_answersScheduled = true;
        QMetaObject::invokeMethod(this, &LocalSyncServer::flushAnswers, Qt::QueuedConnection);
    }
    scheduleFlush();
}

void LocalSyncServer::onDrained(Connection &conn)
{
    if (!conn.draining || conn.socket->bytesToWrite() > 0)
        return;
    conn.draining = false;
    scheduleFlush();
}

void LocalSyncServer::broadcast(const WriteSet &writes)
{
    // Marked, not run: a burst of commits costs one run of each query it touched, for the newest
    // of them (flush).
    const WriteIndex index(writes);
    for (auto &[socket, conn] : m_connections) {
        if (!conn->connected || conn->closing)
            continue;
        // The commit may have ended a session.
        checkIdentity(*conn);
        for (auto &[id, query] : conn->queries)
            if (!query.stale && query.lastResult && index.meets(query.reads))
                query.stale = true;
    }
    // Mutations that arrive together run back to back, and the scheduler lets a running thread
    // finish its slice (milliseconds) before a thread that wakes on its core: the window's
    // thread gets its turn between commits instead. What the commit sent leaves first, so that
    // no client waits for this thread's next turn.
    for (auto &[socket, conn] : m_connections)
        if (!conn->closing)
            socket->flush();
    owe();
    // The log goes into the database after what waits in line: the commit is on disk already.
    QMetaObject::invokeMethod(this, [this] { m_db.checkpointIfDue(); }, Qt::QueuedConnection);
    Q_EMIT committed(writes);
    QThread::yieldCurrentThread();
}

bool LocalSyncServer::write(const std::function<void()> &work)
{
    return writeAll([&] {
        work();
        return true;
    });
}

bool LocalSyncServer::writeAll(const std::function<bool()> &work)
{
    bool kept = false;
    onServerThread([&] {
        bool wanted = true;
        const auto commit = m_db.transact([&] { return wanted = work(); }, m_ts + 1);
        kept = wanted && !commit.failure;
        if (commit.ts) {
            m_ts = *commit.ts;
            broadcast(commit.writes);
        }
    });
    return kept;
}

void LocalSyncServer::writesPaused()
{
    onServerThread([this] {
        m_writesFollow = false;
        // The rest is for commits that come right behind; with none coming it is only a wait.
        if (m_flushScheduled && !m_stalled)
            flush();
    });
}

void LocalSyncServer::writesFollow()
{
    onServerThread([this] { m_writesFollow = true; });
}

bool LocalSyncServer::inputWaits() const
{
    if (m_answersScheduled)
        return true;
    std::vector<pollfd> fds;
    fds.reserve(m_admitted.size() + 1);
    const auto watch = [&](qintptr fd) {
        if (fd >= 0)
            fds.push_back({int(fd), POLLIN, 0});
    };
    watch(m_tcp->socketDescriptor());
    for (const QTcpSocket *socket : m_admitted)
        watch(socket->socketDescriptor());
    // A closed peer reads as waiting too: the loop has its close to handle.
    return !fds.empty() && ::poll(fds.data(), nfds_t(fds.size()), 0) > 0;
}

void LocalSyncServer::ping()
{
    if (m_stalled)
        return;
    runDeadlines();
    for (auto &[socket, conn] : m_connections)
        if (conn->connected)
            send(*conn, Ping{});
}

void LocalSyncServer::killAfterCommits(const QString &function, int count)
{
    onServerThread([&] {
        m_killAfterFunction = function.toStdString();
        m_killAfterCommits = count;
    });
}

void LocalSyncServer::setStalled(bool stalled)
{
    onServerThread([&] { applyStalled(stalled); });
}

void LocalSyncServer::applyStalled(bool stalled)
{
    m_stalled = stalled;
    if (stalled)
        return;
    // Work through what arrived meanwhile; a connection may go away while doing so.
    std::vector<QWebSocket *> sockets;
    for (auto &[socket, conn] : m_connections)
        sockets.push_back(socket);
    for (QWebSocket *socket : sockets) {
        while (true) {
            auto it = m_connections.find(socket);
            if (it == m_connections.end() || it->second->held.empty() || m_stalled)
                break;
            const QString text = it->second->held.front();
            it->second->held.pop_front();
            onText(it->second.get(), text);
        }
    }
    if (!m_stalled)
        scheduleFlush();
}

void LocalSyncServer::sendRawFrame(const QString &text)
{
    onServerThread([&] {
        for (auto &[socket, conn] : m_connections)
            if (!conn->closing)
                socket->sendTextMessage(text);
    });
}

void LocalSyncServer::dropAllConnections()
{
    onServerThread([&] {
        std::vector<QWebSocket *> sockets;
        for (auto &[socket, conn] : m_connections) {
            conn->closing = true;
            sockets.push_back(socket);
        }
        for (QWebSocket *socket : sockets)
            socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("server going away"));
    });
}

void LocalSyncServer::handle(Connection &conn, const ClientMessage &message)
{
    if (!conn.connected && !std::holds_alternative<Connect>(message)) {
        fatal(conn, "The first message must be Connect");
        return;
    }
    if (std::holds_alternative<Event>(message))
        return;

    if (auto *m = std::get_if<Connect>(&message)) {
        if (conn.connected) {
            fatal(conn, "Connect sent twice");
            return;
        }
        if (m->sessionId.empty() || m->sessionId.size() > 128) {
            fatal(conn, "Invalid session id");
            return;
        }
        ++m_connectsReceived;
        conn.connected = true;
        conn.sessionId = m->sessionId;
        return;
    }

    if (auto *m = std::get_if<ModifyQuerySet>(&message)) {
        if (m->baseVersion != conn.version.querySet || m->newVersion <= m->baseVersion) {
            fatal(conn, "Query set version out of order");
            return;
        }
        std::vector<StateModification> removed;
        for (const auto &change : m->modifications) {
            if (auto *add = std::get_if<AddQuery>(&change)) {
                if (conn.queries.count(add->queryId) || conn.queries.size() >= m_maxQueries) {
                    fatal(conn, "Query added twice or too many queries");
                    return;
                }
                conn.queries.emplace(add->queryId, Connection::Query{add->udfPath, add->argsJson, std::nullopt, {}});
            } else {
                const QueryId id = std::get<RemoveQuery>(change).queryId;
                if (!conn.queries.erase(id)) {
                    fatal(conn, "Removed a query that is not in the set");
                    return;
                }
                removed.emplace_back(std::in_place_type<QueryRemoved>, QueryRemoved{id});
            }
        }
        // Only the queries it added run, and those a commit made stale: the others' values are current.
        sendTransition(conn, std::move(removed), m->newVersion, conn.version.identity);
        return;
    }

    if (auto *m = std::get_if<Authenticate>(&message)) {
        handleAuthenticate(conn, *m);
        return;
    }

    // Calls: a token that ran out or whose session ended since it was checked no longer counts.
    checkIdentity(conn);
    if (auto *m = std::get_if<Mutation>(&message))
        handleMutation(conn, *m);
    else if (auto *a = std::get_if<Action>(&message))
        handleAction(conn, *a);
}

void LocalSyncServer::handleAuthenticate(Connection &conn, const Authenticate &m)
{
    if (m.baseVersion != conn.version.identity) {
        fatal(conn, "Identity version out of order");
        return;
    }
    if (m.tokenType == Authenticate::TokenType::None) {
        conn.identity.reset();
        conn.tokenSession.clear();
    } else {
        auto claims = m_tokens.verify(QByteArray::fromStdString(m.value), QStringLiteral("convex"));
        const QString session = claims ? claims->extra.value(QStringLiteral("sid")).toString() : QString();
        if (claims && !session.isEmpty() && !isLiveSession(m_db, session, claims->subject))
            claims = Unexpected(QStringLiteral("The session of this token has ended"));
        if (claims && m_refuseTokens > 0) {
            --m_refuseTokens;
            claims = Unexpected(QStringLiteral("fault: token refused"));
        }
        if (!claims) {
            const QByteArray why = claims.error().toUtf8();
            m_refusals.refused(why.constData(), m_nowSeconds(), RefusalLog::Subject::Token);
            send(conn, AuthError{claims.error().toStdString(), m.baseVersion, true});
            return;
        }
        conn.identity = Identity{claims->subject, claims->expiresAt, claims->extra.value(QStringLiteral("org_id")).toString()};
        conn.tokenSession = session;
        const qint64 left = std::max<qint64>(claims->expiresAt - m_nowSeconds(), 0);
        if (left < kLongestTimerSeconds)
            QTimer::singleShot(std::chrono::seconds(left) + std::chrono::milliseconds(100), this,
                               &LocalSyncServer::runDeadlines);
    }
    conn.identityLapsed = false;
    sendTransition(conn, {}, conn.version.querySet, m.baseVersion + 1, true);
}

void LocalSyncServer::handleMutation(Connection &conn, const Mutation &m)
{
    const qint64 now = m_nowSeconds();
    const MutationMemory::Caller caller{conn.identity ? conn.identity->userId.toStdString() : std::string(), conn.sessionId};
    const MutationMemory::Call call{m.udfPath, m.argsJson};
    const auto known = m_answers.find(caller, call, m.requestId);
    if (known.match == MutationMemory::Match::Same) {
        // Sent again after a reconnect or a restart: answer, do not apply again.
        send(conn, *known.response);
        conn.transitionOwed = true;
        owe();
        return;
    }
    if (known.match == MutationMemory::Match::Different) {
        MutationResponse refused;
        refused.requestId = m.requestId;
        refused.errorMessage = "Request id " + std::to_string(m.requestId) + " of this session was already used for "
            + known.udfPath + " with other arguments; a new call needs a new request id";
        send(conn, refused);
        return;
    }

    CallContext ctx{m_db, m_tokens, conn.identity, {}, {}, qint64(m_db.clock()())};
    // The answer is kept in the commit it answers: a resend after a crash finds it.
    const auto remember = [&](const FunctionResult &result, Timestamp ts) {
        auto answer = outcome<MutationResponse>(m.requestId, result);
        answer.ts = ts;
        return m_answers.remember(caller, call, answer, now);
    };
    const auto [result, commit] = runCall(m_functions, ctx, FunctionKind::Mutation, m.udfPath, m.argsJson, m_ts + 1, remember);
    auto response = outcome<MutationResponse>(m.requestId, result);
    if (response.success) {
        ++m_mutationsApplied;
        // The commit's timestamp, or a fresh one without a write: the Transition that follows
        // reaches it.
        m_ts = commit.ts ? *commit.ts : m_ts + 1;
        response.ts = m_ts;
        conn.transitionOwed = true;
    }
    if (commit.ts && m_killAfterCommits > 0 && m.udfPath == m_killAfterFunction && --m_killAfterCommits == 0)
        ::raise(SIGKILL);
    if (m_cutBeforeMutationResponse && commit.ts) {
        m_cutBeforeMutationResponse = false;
        conn.closing = true;
        conn.socket->abort();
        broadcast(commit.writes);
        return;
    }
    send(conn, response);
    if (m_closeAfterMutationResponse && response.success) {
        m_closeAfterMutationResponse = false;
        conn.closing = true;
        conn.socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("fault: closed after response"));
    }
    if (commit.ts)
        broadcast(commit.writes);
    else if (conn.transitionOwed)
        owe();
}

void LocalSyncServer::handleAction(Connection &conn, const Action &m)
{
    // Password guessing is slowed before the password is looked at. A change of password checks
    // the current one: its guesses count against the account as sign-ins do.
    const bool signIn = m.udfPath == "auth:signIn";
    const bool passwordChange = m.udfPath == "auth:changePassword";
    QString account;
    if (signIn || passwordChange) {
        const QJsonObject args = QJsonDocument::fromJson(QByteArray::fromStdString(m.argsJson)).object();
        if (signIn)
            account = normalizedEmail(args.value(QStringLiteral("email")).toString());
        else if (const auto open = openSession(m_db, args))
            account = normalizedEmail(open->second.value(QStringLiteral("email")).toString());
        if (const auto wait = m_signIns.wait(account, conn.id, m_nowSeconds())) {
            const QString sentence = signIn ? QStringLiteral("Too many sign-in attempts. Try again in %1 seconds.")
                                            : QStringLiteral("Too many password attempts. Try again in %1 seconds.");
            const auto refused = FunctionFailure::refusal(QStringLiteral("TOO_MANY_ATTEMPTS"), sentence.arg(*wait));
            send(conn, outcome<ActionResponse>(m.requestId, Unexpected(refused)));
            return;
        }
    }

    CallContext ctx{m_db, m_tokens, conn.identity, {}, {}, qint64(m_db.clock()())};
    const auto [result, commit] = runCall(m_functions, ctx, FunctionKind::Action, m.udfPath, m.argsJson, m_ts + 1);
    if ((signIn || passwordChange) && result.has_value())
        m_signIns.succeeded(account, conn.id);
    else if ((signIn && hasCode(result, "INVALID_CREDENTIALS")) || (passwordChange && hasCode(result, "WRONG_PASSWORD")))
        m_signIns.failed(account, conn.id, m_nowSeconds());
    send(conn, outcome<ActionResponse>(m.requestId, result));
    if (commit.ts) {
        m_ts = *commit.ts;
        broadcast(commit.writes);
    }
}

} // namespace fenlark::localbackend
