#pragma once

#include "platform/realtime/SyncMessages.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUrl>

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
// the version it has seen; after every commit the queries of every connection are run again and
// those whose result changed are pushed in one Transition. Mutations are remembered per session
// and request id, so a mutation that a client sends again after a reconnect is applied once.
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
    void setClock(std::function<qint64()> nowSeconds) { m_nowSeconds = std::move(nowSeconds); }

    // Fault hooks.
    void closeAfterNextMutationResponse() { m_closeAfterMutationResponse = true; }
    void cutInsideNextChunkedTransition() { m_cutInsideChunkedTransition = true; }
    void setStalled(bool stalled);
    void sendRawFrame(const QString &text);
    void dropAllConnections();

    // For tests: what the server holds now.
    int connectionCount() const { return int(m_connections.size()); }
    int activeQueryCount() const;
    int connectsReceived() const { return m_connectsReceived; }
    int mutationsApplied() const { return m_mutationsApplied; }

    // One text frame handled as if it came over `socket`, which becomes a connection of its own
    // the first time; its answers go to the socket. A plain entry point for fuzzing.
    void receiveFrame(QWebSocket *socket, const QString &text);

    // Runs `work` as one write and pushes what changed; for tools and tests that change data
    // outside a function call.
    void write(const std::function<void()> &work);

Q_SIGNALS:
    void committed();

private:
    struct Connection;

    void onNewConnection();
    void onText(Connection *conn, const QString &text);
    void handle(Connection &conn, const realtime::sync::ClientMessage &message);
    void fatal(Connection &conn, const std::string &reason);
    void send(Connection &conn, const realtime::sync::ServerMessage &message);
    void sendTransition(Connection &conn, std::vector<realtime::sync::StateModification> removed,
                        realtime::sync::QuerySetVersion querySet, realtime::sync::IdentityVersion identity);
    void broadcast();
    void ping();
    void drop(QWebSocket *socket);

    LocalDocumentStore &m_db;
    TokenAuthority &m_tokens;
    FunctionTable &m_functions;
    std::unique_ptr<QWebSocketServer> m_server;
    std::map<QWebSocket *, std::unique_ptr<Connection>> m_connections;
    // Completed mutations per session id: request id -> response.
    QHash<QString, std::map<realtime::sync::RequestId, realtime::sync::MutationResponse>> m_completed;
    QTimer m_pingTimer;
    std::function<qint64()> m_nowSeconds;
    qsizetype m_chunkBytes = 0;
    qint64 m_maxMessageBytes = 8 * 1024 * 1024;
    bool m_closeAfterMutationResponse = false;
    bool m_cutInsideChunkedTransition = false;
    bool m_stalled = false;
    int m_connectsReceived = 0;
    int m_mutationsApplied = 0;
    quint64 m_transitionIds = 0;
};

} // namespace fenlark::localbackend
