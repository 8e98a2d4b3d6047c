#pragma once

#include "localbackend/DocumentAccess.h"
#include "platform/realtime/SyncMessages.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QWebSocket;
class QWebSocketServer;

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;
class TokenAuthority;

// The sync-protocol server on 127.0.0.1. Each connection keeps its query set, its identity and
// the version it has seen. Each query run records what it read; after a commit only the queries
// whose reads meet the commit's writes run again, and those whose result changed are pushed in
// one Transition. Mutations are remembered per session and request id, so a mutation that a
// client sends again after a reconnect is applied once.
//
// The server lives on the backend's thread; its hooks and counters may be used from any thread.
//
// The fault hooks exist for tests of the client's recovery: close right after the next mutation
// response (before its Transition), cut the connection inside the next large Transition (sent in
// chunks), stall (neither answer nor ping), and send any raw frame.
class LocalSyncServer : public QObject
{
    Q_OBJECT

public:
    LocalSyncServer(LocalDocumentStore &db, TokenAuthority &tokens, FunctionTable &functions,
                    QObject *parent = nullptr);
    ~LocalSyncServer() override;

    // Listens on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // The deployment URL a client is configured with (http://127.0.0.1:port).
    QUrl deploymentUrl() const;

    void setPingInterval(int ms);
    void setMaxMessageBytes(qint64 bytes);
    // Transitions larger than this go out as TransitionChunks (0: never).
    void setTransitionChunkBytes(qsizetype bytes) { m_chunkBytes = bytes; }
    void setClock(std::function<qint64()> nowSeconds);

    // Fault hooks.
    void closeAfterNextMutationResponse() { m_closeAfterMutationResponse = true; }
    void cutInsideNextChunkedTransition() { m_cutInsideChunkedTransition = true; }
    void setStalled(bool stalled);
    void sendRawFrame(const QString &text);
    void dropAllConnections();

    // For tests: what the server holds now.
    int connectionCount() const;
    int activeQueryCount() const;
    // Query runs since the start: what invalidation saves shows here.
    int queryRuns() const { return m_queryRuns; }
    int connectsReceived() const { return m_connectsReceived; }
    int mutationsApplied() const { return m_mutationsApplied; }

    // Runs `work` as one write and pushes what changed; for tools and tests that change data
    // outside a function call.
    void write(const std::function<void()> &work);

private:
    struct Connection;

    void onNewConnection();
    void onText(Connection *conn, const QString &text);
    void handle(Connection &conn, const realtime::sync::ClientMessage &message);
    void fatal(Connection &conn, const std::string &reason);
    void send(Connection &conn, const realtime::sync::ServerMessage &message);
    // Runs the connection's queries that `changed` may have touched (all of them without it;
    // queries that never ran, always) and sends what differs. `evenIfUnchanged` sends the new
    // version when no value changed.
    void sendTransition(Connection &conn, std::vector<realtime::sync::StateModification> removed,
                        realtime::sync::QuerySetVersion querySet, realtime::sync::IdentityVersion identity,
                        const WriteSet *changed = nullptr, bool evenIfUnchanged = true);
    // After a commit: to the connection that made it always, to the others when a value changed.
    void broadcast(const WriteSet &writes, Connection *origin);
    void onServerThread(const std::function<void()> &work) const;
    void ping();
    void drop(QWebSocket *socket);
    void applyStalled(bool stalled);

    LocalDocumentStore &m_db;
    TokenAuthority &m_tokens;
    FunctionTable &m_functions;
    std::unique_ptr<QWebSocketServer> m_server;
    std::map<QWebSocket *, std::unique_ptr<Connection>> m_connections;
    // Completed mutations per session id: request id -> response.
    QHash<QString, std::map<realtime::sync::RequestId, realtime::sync::MutationResponse>> m_completed;
    QTimer m_pingTimer;
    std::function<qint64()> m_nowSeconds;
    std::atomic<qsizetype> m_chunkBytes = 0;
    qint64 m_maxMessageBytes = 8 * 1024 * 1024;
    std::atomic<bool> m_closeAfterMutationResponse = false;
    std::atomic<bool> m_cutInsideChunkedTransition = false;
    bool m_stalled = false;
    std::atomic<int> m_connectsReceived = 0;
    std::atomic<int> m_mutationsApplied = 0;
    std::atomic<int> m_queryRuns = 0;
    quint64 m_transitionIds = 0;
};

} // namespace fenlark::localbackend
