/*
 * Takes WebSocket text frames from clients and turns them into function calls on the document
 * store, answers and pushed query results. A frame goes from onText through the parser to handle,
 * which checks it against the connection's state; results leave through sendTransition and send.
 * Mutations, actions and write each run inside one store transaction, and a commit leads to
 * broadcast. What a client has seen lives in its Connection, while remembered mutation responses
 * are keyed by session id and so outlive the connection.
 */
#include "localbackend/LocalSyncServer.h"

#include "localbackend/FunctionTable.h"
#include "localbackend/LocalBackendLogging.h"
#include "localbackend/LocalDocumentStore.h"
#include "localbackend/TokenAuthority.h"
#include "platform/realtime/SyncCodec.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>
#include <QWebSocketServer>

#include <deque>

namespace fenlark::localbackend {

using namespace realtime::sync;

namespace {

// The size is checked before a query is added, so 1000 fit and the next one closes the connection.
constexpr std::size_t kMaxQueriesPerConnection = 1000;
constexpr std::size_t kRememberedMutationsPerSession = 1000;

std::string jsonText(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
    // A scalar: write it inside an array and take the array apart.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value.isUndefined() ? QJsonValue() : value}).toJson(QJsonDocument::Compact);
    // Cuts off the outer brackets: the string hi is written as ["hi"], six bytes, and the middle
    // four, the word with its quotes, remain. An undefined value comes out as null.
    return wrapped.mid(1, wrapped.size() - 2).toStdString();
}

std::optional<std::string> errorData(const FunctionFailure &failure)
{
    if (!failure.data)
        return std::nullopt;
    return jsonText(*failure.data);
}

// Splits on UTF-8 character boundaries: every chunk must be valid text on its own.
std::vector<std::string> splitUtf8(const std::string &text, std::size_t size)
{
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A UTF-8 character has at most 4 bytes, so with pieces of at least 4 the loop below steps
        // back 3 at most and each round still moves forward. With size 4, "aaaé" (5 bytes) would
        // be cut inside the é; the end moves from 4 to 3 and the pieces are "aaa" and "é".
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
    QWebSocket *socket = nullptr;
    // Set by Connect. Until then any other message is fatal, and neither pings nor Transitions go
    // out.
    bool connected = false;
    // Once set, frames that still arrive are ignored and send does nothing, though the entry stays
    // in the map until drop removes it.
    bool closing = false;
    std::string sessionId;
    // The end version of the last Transition built for this client. The next one starts here, so
    // the versions form an unbroken chain.
    StateVersion version;
    std::optional<Identity> identity;
    bool expiryReported = false;
    struct Query {
        std::string udfPath;
        std::string argsJson;
        std::optional<std::string> lastResult; // what the client was last sent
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
    , m_server(std::make_unique<QWebSocketServer>(QStringLiteral("fenlark-local"), QWebSocketServer::NonSecureMode))
    , m_nowSeconds([] { return QDateTime::currentSecsSinceEpoch(); })
{
    connect(m_server.get(), &QWebSocketServer::newConnection, this, &LocalSyncServer::onNewConnection);
    // Only the interval is set here; the timer starts once listen succeeds.
    m_pingTimer.setInterval(15000);
    connect(&m_pingTimer, &QTimer::timeout, this, &LocalSyncServer::ping);
}

LocalSyncServer::~LocalSyncServer()
{
    for (auto &[socket, conn] : m_connections) {
        // Signals are cut first, because abort can emit disconnected, which must not call back
        // into a server that is being destroyed.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_connections.clear();
}

bool LocalSyncServer::listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        qCWarning(lcLocalBackend) << "cannot listen on 127.0.0.1:" << port << m_server->errorString();
        return false;
    }
    m_pingTimer.start();
    return true;
}

quint16 LocalSyncServer::port() const { return m_server->serverPort(); }

QUrl LocalSyncServer::deploymentUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    return url;
}

void LocalSyncServer::setPingInterval(int ms) { m_pingTimer.setInterval(ms); }

// Applies to connections already open and is kept for those accepted later.
void LocalSyncServer::setMaxMessageBytes(qint64 bytes)
{
    m_maxMessageBytes = bytes;
    for (auto &[socket, conn] : m_connections)
        socket->setMaxAllowedIncomingMessageSize(quint64(bytes));
}

int LocalSyncServer::activeQueryCount() const
{
    int n = 0;
    for (const auto &[socket, conn] : m_connections)
        n += int(conn->queries.size());
    return n;
}

void LocalSyncServer::onNewConnection()
{
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        auto conn = std::make_unique<Connection>();
        conn->socket = socket;
        // The lambdas hold this plain pointer. It stays good while the map owns the Connection,
        // and drop cuts the socket's signals before it erases the entry.
        Connection *raw = conn.get();
        m_connections.emplace(socket, std::move(conn));
        socket->setMaxAllowedIncomingMessageSize(quint64(m_maxMessageBytes));
        connect(socket, &QWebSocket::textMessageReceived, this, [this, raw](const QString &text) { onText(raw, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, raw](const QByteArray &) { fatal(*raw, "binary frames are not part of the protocol"); });
        // Dropped later: `disconnected` can come from inside a loop over the connections.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            QMetaObject::invokeMethod(this, [this, socket] { drop(socket); }, Qt::QueuedConnection);
        });
    }
}

// Runs from the event loop, after any loop over the connections has ended. The entry may already
// be gone by then, so a socket that is not found is no error.
void LocalSyncServer::drop(QWebSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    socket->disconnect(this);
    socket->deleteLater();
    m_connections.erase(it);
}

void LocalSyncServer::onText(Connection *conn, const QString &text)
{
    if (conn->closing)
        return;
    // Frames are held unparsed, so even a malformed one has no effect until the stall ends.
    if (m_stalled) {
        conn->held.push_back(text);
        return;
    }
    const std::string utf8 = text.toStdString();
    auto message = parseClientMessage(utf8);
    if (!message) {
        fatal(*conn, "Malformed message: " + message.error());
        return;
    }
    handle(*conn, *message);
}

void LocalSyncServer::receiveFrame(QWebSocket *socket, const QString &text)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end()) {
        it = m_connections.emplace(socket, std::make_unique<Connection>()).first;
        it->second->socket = socket;
    }
    onText(it->second.get(), text);
}

void LocalSyncServer::fatal(Connection &conn, const std::string &reason)
{
    if (conn.closing)
        return;
    qCInfo(lcLocalBackend) << "closing a connection:" << QString::fromStdString(reason);
    // The error has to go out before closing is set, since send drops everything for a closing
    // connection.
    send(conn, FatalError{reason});
    conn.closing = true;
    conn.socket->close(QWebSocketProtocol::CloseCodeProtocolError, QStringLiteral("FatalError"));
}

void LocalSyncServer::send(Connection &conn, const ServerMessage &message)
{
    if (conn.closing)
        return;
    const std::string text = encode(message);
    // The limit counts bytes of the encoded Transition, not of the frames that wrap the pieces.
    // With a limit of 10, a plain ASCII text of 25 bytes becomes pieces of 10, 10 and 5, numbered
    // 0 to 2 with a count of 3 and one shared id. Other message types are sent whole whatever
    // their size.
    if (m_chunkBytes > 0 && std::holds_alternative<Transition>(message) && text.size() > std::size_t(m_chunkBytes)) {
        const auto parts = splitUtf8(text, std::size_t(m_chunkBytes));
        const std::string id = std::to_string(++m_transitionIds);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            conn.socket->sendTextMessage(QString::fromStdString(
                encode(TransitionChunk{parts[i], std::uint32_t(i), std::uint32_t(parts.size()), id})));
            // The cut needs a second piece to leave out, so the hook stays armed until a
            // Transition really splits. It then clears itself and fires once.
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

// Runs each query of the connection again and sends those whose outcome differs from the last one
// sent, after the modifications passed in. The two version arguments are the ones the client will
// hold afterwards; the timestamp is taken from the store.
void LocalSyncServer::sendTransition(Connection &conn, std::vector<StateModification> mods, QuerySetVersion querySet,
                                     IdentityVersion identity)
{
    if (conn.closing || !conn.connected)
        return;
    CallContext ctx{m_db, m_tokens, conn.identity, {}, {}, qint64(m_db.clock()())};
    for (auto &[id, query] : conn.queries) {
        auto result = m_functions.call(FunctionKind::Query, QString::fromStdString(query.udfPath), query.argsJson, ctx);
        // One string stands for the whole outcome. The leading "v" or "e" keeps a value and an
        // error with the same text apart, and the error's data is part of the key, so a change in
        // the data alone is pushed too.
        std::string key;
        StateModification mod;
        if (result) {
            std::string value = jsonText(*result);
            key = "v" + value;
            mod = QueryUpdated{id, std::move(value), {}, std::nullopt};
        } else {
            const auto data = errorData(result.error());
            key = "e" + result.error().message.toStdString() + "\n" + data.value_or("");
            mod = QueryFailed{id, result.error().message.toStdString(), {}, data, std::nullopt};
        }
        // A query just added has no last result, which equals no key, so its first outcome is
        // always sent.
        if (query.lastResult == key)
            continue;
        query.lastResult = std::move(key);
        mods.push_back(std::move(mod));
    }
    const StateVersion end{querySet, m_db.timestamp(), identity};
    // No changed result is not enough to stay silent: if a commit moved the timestamp from 7 to 8,
    // an empty Transition still goes out to bring the client's version to 8.
    if (mods.empty() && end == conn.version)
        return;
    Transition transition{conn.version, end, std::move(mods)};
    conn.version = end;
    send(conn, transition);
}

void LocalSyncServer::broadcast()
{
    for (auto &[socket, conn] : m_connections)
        sendTransition(*conn, {}, conn->version.querySet, conn->version.identity);
    Q_EMIT committed();
}

// The work always counts as successful here. If it wrote nothing, transact returns no timestamp,
// so nothing is pushed and committed is not emitted.
void LocalSyncServer::write(const std::function<void()> &work)
{
    if (m_db.transact([&] {
            work();
            return true;
        }))
        broadcast();
}

void LocalSyncServer::ping()
{
    if (m_stalled)
        return;
    for (auto &[socket, conn] : m_connections)
        if (conn->connected)
            send(*conn, Ping{});
}

void LocalSyncServer::setStalled(bool stalled)
{
    m_stalled = stalled;
    if (stalled)
        return;
    // Work through what arrived meanwhile; a connection may go away while doing so.
    std::vector<QWebSocket *> sockets;
    for (auto &[socket, conn] : m_connections)
        sockets.push_back(socket);
    // The entry is looked up again for every frame, since handling one may remove the connection
    // or start a new stall. In that case the remaining frames stay held, in the order they
    // arrived.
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
}

// Bypasses encode and the Connect check, so the text reaches clients exactly as given, even those
// that have not yet introduced themselves.
void LocalSyncServer::sendRawFrame(const QString &text)
{
    for (auto &[socket, conn] : m_connections)
        if (!conn->closing)
            socket->sendTextMessage(text);
}

void LocalSyncServer::dropAllConnections()
{
    std::vector<QWebSocket *> sockets;
    // All connections are marked before the first socket closes, so nothing is sent to or read
    // from any of them while the others shut down.
    for (auto &[socket, conn] : m_connections) {
        conn->closing = true;
        sockets.push_back(socket);
    }
    for (QWebSocket *socket : sockets)
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("server going away"));
}

void LocalSyncServer::handle(Connection &conn, const ClientMessage &message)
{
    if (!conn.connected && !std::holds_alternative<Connect>(message)) {
        fatal(conn, "The first message must be Connect");
        return;
    }
    // Events are accepted and ignored, but only after Connect, because the check above comes
    // first.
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
        // The client must build on the version it was last given: at version 3, a change from 3 to
        // 4 is taken, while one from 2 or one that stays at 3 is fatal.
        if (m->baseVersion != conn.version.querySet || m->newVersion <= m->baseVersion) {
            fatal(conn, "Query set version out of order");
            return;
        }
        // Removals are collected and reported ahead of the results. If one message removes an id
        // and adds it again, the client sees the removal first and then the new query's outcome.
        std::vector<StateModification> removed;
        for (const auto &change : m->modifications) {
            if (auto *add = std::get_if<AddQuery>(&change)) {
                if (conn.queries.count(add->queryId) || conn.queries.size() >= kMaxQueriesPerConnection) {
                    fatal(conn, "Query added twice or too many queries");
                    return;
                }
                conn.queries.emplace(add->queryId, Connection::Query{add->udfPath, add->argsJson, std::nullopt});
            } else {
                const QueryId id = std::get<RemoveQuery>(change).queryId;
                if (!conn.queries.erase(id)) {
                    fatal(conn, "Removed a query that is not in the set");
                    return;
                }
                removed.emplace_back(std::in_place_type<QueryRemoved>, QueryRemoved{id});
            }
        }
        sendTransition(conn, std::move(removed), m->newVersion, conn.version.identity);
        return;
    }

    if (auto *m = std::get_if<Authenticate>(&message)) {
        if (m->baseVersion != conn.version.identity) {
            fatal(conn, "Identity version out of order");
            return;
        }
        if (m->tokenType == Authenticate::TokenType::None) {
            conn.identity.reset();
        } else {
            auto claims = m_tokens.verify(QByteArray::fromStdString(m->value), QStringLiteral("convex"));
            // A refused token leaves the former identity and its version as they were, so the
            // client can try again from the same base version.
            if (!claims) {
                qCInfo(lcLocalBackend) << "token refused:" << claims.error();
                send(conn, AuthError{claims.error().toStdString(), m->baseVersion, true});
                return;
            }
            conn.identity = Identity{claims->subject, claims->expiresAt};
            conn.expiryReported = false;
        }
        // The identity version rises by one even when no result changes, so a Transition always
        // confirms the new identity.
        sendTransition(conn, {}, conn.version.querySet, m->baseVersion + 1);
        return;
    }

    // Calls: a token that ran out since it was checked no longer counts.
    if (conn.identity && conn.identity->expiresAt <= m_nowSeconds()) {
        if (!conn.expiryReported)
            send(conn, AuthError{"Token expired", conn.version.identity, false});
        conn.expiryReported = true;
        conn.identity.reset();
    }
    CallContext ctx{m_db, m_tokens, conn.identity, {}, {}, qint64(m_db.clock()())};

    if (auto *m = std::get_if<Mutation>(&message)) {
        // Keyed by the client's session id, not by the connection, so a client that reconnects
        // under the same id finds its earlier answers.
        auto &done = m_completed[QString::fromStdString(conn.sessionId)];
        if (auto it = done.find(m->requestId); it != done.end()) {
            send(conn, it->second); // sent again after a reconnect: answer, do not apply again
            sendTransition(conn, {}, conn.version.querySet, conn.version.identity);
            return;
        }
        std::optional<FunctionResult> result;
        const auto ts = m_db.transact([&] {
            result = m_functions.call(FunctionKind::Mutation, QString::fromStdString(m->udfPath), m->argsJson, ctx);
            // Returning false for a failed call makes transact undo what it wrote before failing.
            return result->has_value();
        });
        MutationResponse response;
        response.requestId = m->requestId;
        response.success = result->has_value();
        if (response.success) {
            ++m_mutationsApplied;
            response.resultJson = jsonText(result->value());
            // A mutation that wrote nothing has no commit of its own and reports the store's
            // current timestamp.
            response.ts = ts.value_or(m_db.timestamp());
            // Room is made before the new response goes in, so it cannot be the one dropped; the
            // smallest request id goes. Failed calls are not remembered, so sending one again runs
            // it again.
            if (done.size() >= kRememberedMutationsPerSession)
                done.erase(done.begin());
            done.emplace(m->requestId, response);
        } else {
            response.errorMessage = result->error().message.toStdString();
            response.errorDataJson = errorData(result->error());
        }
        // The response goes out before the Transition that shows its effect. The hook below closes
        // the connection between the two; the other clients still get the broadcast.
        send(conn, response);
        if (m_closeAfterMutationResponse && response.success) {
            m_closeAfterMutationResponse = false;
            conn.closing = true;
            conn.socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("fault: closed after response"));
        }
        if (ts)
            broadcast();
        else
            sendTransition(conn, {}, conn.version.querySet, conn.version.identity);
        return;
    }

    if (auto *m = std::get_if<Action>(&message)) {
        std::optional<FunctionResult> result;
        // The whole action is one transaction: its writes become visible together, or not at all
        // if it fails. Its response is not remembered, so the same request sent again runs again.
        const auto ts = m_db.transact([&] {
            result = m_functions.call(FunctionKind::Action, QString::fromStdString(m->udfPath), m->argsJson, ctx);
            return result->has_value();
        });
        ActionResponse response;
        response.requestId = m->requestId;
        response.success = result->has_value();
        if (response.success) {
            response.resultJson = jsonText(result->value());
        } else {
            response.errorMessage = result->error().message.toStdString();
            response.errorDataJson = errorData(result->error());
        }
        send(conn, response);
        if (ts)
            broadcast();
        return;
    }
}

} // namespace fenlark::localbackend
