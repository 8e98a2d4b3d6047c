#pragma once

#include "localbackend/store/DocumentAccess.h"
#include "localbackend/sync/LoopbackPeer.h"
#include "localbackend/sync/MutationMemory.h"
#include "localbackend/sync/RefusalLog.h"
#include "localbackend/auth/SignInThrottle.h"
#include "platform/realtime/SyncMessages.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketCorsAuthenticator;
class QWebSocketServer;

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;
class TokenAuthority;

// The sync-protocol server on 127.0.0.1. Each connection keeps its query set, its identity and
// the version it has seen. Each query run records what it read; a commit marks the queries whose
// reads meet its writes, and they run again once, for the newest commit, when the connection's
// last Transition has left and the re-runs before took no more than their share of the thread
// (frames that keep coming hold them back 50 ms at most), or at once when the writer of a run of
// commits says it paused; a writer that says its next commit follows keeps them for its pause: a
// burst of commits costs each query a few runs, not one per commit. A connection whose mutation was answered does not wait for that
// share: it completes the mutation only with the Transition, which comes on the next turn. Those whose result changed
// are pushed in one Transition, which reaches the latest commit, so a client that sent a mutation
// sees its write in the Transition that completes it. Mutations are remembered per caller, session and request id, so a mutation
// that a client sends again after a reconnect is applied once.
//
// Protocol timestamps are the server's own: they grow strictly with every commit and every
// Transition, and every successful MutationResponse is followed by a Transition that reaches its
// timestamp, since a standard client completes a mutation only then. A commit is stored under
// its timestamp, and a new server starts past the latest stored one, so they keep growing across
// restarts even when the wall clock goes back.
//
// Only the user running the server may connect: a socket whose peer belongs to another uid is
// closed before its handshake, and a handshake that carries an Origin (a web page in the user's
// browser, which would run as the user) is refused with a 403 unless the origin is allowed. The
// app's client and other clients outside a browser send none. Connections are capped; a socket
// must finish its handshake within a deadline, and a share of the places is kept for sockets that
// have sent their first message, so that sockets that never finish a handshake, or finish one and
// then say nothing, cannot keep a client out: when they hold all of theirs, the one waiting
// longest makes way for the next. Connections must send Connect within a deadline, and their
// queries are capped. Refusals are logged once per kind, then counted by
// the minute. A token that runs out, or whose session signs out, ends the
// connection's identity with an AuthError; its queries are not run again until it authenticates.
// Failed sign-ins make the next ones wait, per account and per connection.
//
// The server lives on the backend's thread, which must also be the thread that makes it (its
// sockets and timers have no parent to move with it); its settings, hooks and counters may be
// used from any thread.
//
// The fault hooks exist for tests of the client's recovery: close right after the next mutation
// response (before its Transition), cut the connection inside the next large Transition (sent in
// chunks), cut right after a commit before its response, refuse tokens, stall (neither answer nor
// ping), and send any raw frame.
class LocalSyncServer : public QObject
{
    Q_OBJECT

public:
    // The uid owning the peer's socket; nothing when it cannot be told (then it is refused).
    using PeerUidLookup =
        std::function<std::optional<uint>(const LoopbackPeer::Endpoint &peer, const LoopbackPeer::Endpoint &server)>;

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

    // Admission.
    void setPeerUidLookup(PeerUidLookup lookup);
    void setMaxConnections(int count);
    void setMaxQueriesPerConnection(int count);
    // Time a socket has to finish its WebSocket handshake.
    void setHandshakeDeadline(std::chrono::milliseconds deadline);
    // Browser origins whose pages may connect (exact "scheme://host[:port]"); none by default.
    void setAllowedOrigins(const QStringList &origins);
    // Seconds a connection has to send Connect once its handshake is done.
    void setConnectDeadline(int seconds);
    // Drops connections past their Connect deadline, ends identities whose token ran out and
    // forgets old answers. Runs on the server's timers; tests call it after moving the clock.
    void checkDeadlines();

    // Fault hooks.
    void closeAfterNextMutationResponse() { m_closeAfterMutationResponse = true; }
    // The next mutation that commits loses its connection before its answer goes out, as when
    // the process is killed right after the commit.
    void cutBeforeNextMutationResponse() { m_cutBeforeMutationResponse = true; }
    // The process is killed (SIGKILL) right after the `count`-th commit of `function`, before
    // its answer goes out: as when it dies between two batches of an import. For a backend run
    // as a process of its own; set before clients connect.
    void killAfterCommits(const QString &function, int count);
    // The next `count` tokens a client authenticates with are refused, good ones included.
    void refuseNextTokens(int count) { m_refuseTokens = count; }
    void cutInsideNextChunkedTransition() { m_cutInsideChunkedTransition = true; }
    void setStalled(bool stalled);
    void sendRawFrame(const QString &text);
    void dropAllConnections();

    // For tests: what the server holds now.
    int connectionCount() const;
    // Admitted sockets, those still in their handshake included.
    int openSocketCount() const { return m_openSockets; }
    int refusedConnections() const { return m_refusedConnections; }
    int activeQueryCount() const;
    // Query runs since the start: what invalidation saves shows here.
    int queryRuns() const { return m_queryRuns; }
    int connectsReceived() const { return m_connectsReceived; }
    // Frames held while stalled, not handled yet.
    int heldFrames() const;
    int mutationsApplied() const { return m_mutationsApplied; }

    // One text frame handled as if it came over `socket`, which becomes a connection of its own
    // the first time; its answers go to the socket. A plain entry point for fuzzing.
    void receiveFrame(QWebSocket *socket, const QString &text);

    // Runs `work` as one write and pushes what changed; for tools and tests that change data
    // outside a function call, and for the backend's own background work. Returns whether the
    // database kept it.
    bool write(const std::function<void()> &work);
    // The same, keeping nothing when `work` answers false.
    bool writeAll(const std::function<bool()> &work);
    // The caller of `write` has no further commit to make at once (its run of them ended, or it
    // waits): what they made stale goes out now, not after the rest the re-runs leave the thread
    // for the next commit of a run.
    void writesPaused();
    // The caller of `write` makes its next commit right behind this one (a background run of
    // steps that came due): what the run makes stale waits for its writesPaused, since each commit
    // would make it stale again, but kLongestRunWaitNs at most. A mutation's answer does not wait.
    void writesFollow();

    // Whether something waits for the server's thread: a frame or a connection not read yet, or
    // a Transition owed to an answered mutation. For long work on the thread (a refile run's
    // batch) that goes on only while nothing does; on the server's thread only.
    bool inputWaits() const;

Q_SIGNALS:
    // After each commit, once its changes went out: what it wrote.
    void committed(const WriteSet &writes);

public:

private:
    struct Connection;

    void onServerThread(const std::function<void()> &work) const;
    void runDeadlines();
    void onNewTcpConnection();
    const char *admissionRefusal(const QTcpSocket &socket) const;
    void onHandshakeDeadline(QTcpSocket *socket);
    void closeInHandshake(QTcpSocket *socket);
    void checkOrigin(QWebSocketCorsAuthenticator *authenticator);
    void refused(const char *kind);
    void onNewConnection();
    void onText(Connection *conn, const QString &text);
    void handle(Connection &conn, const realtime::sync::ClientMessage &message);
    void handleMutation(Connection &conn, const realtime::sync::Mutation &m);
    void handleAction(Connection &conn, const realtime::sync::Action &m);
    void handleAuthenticate(Connection &conn, const realtime::sync::Authenticate &m);
    void checkIdentity(Connection &conn);
    // Ends the connection with a FatalError: `kind` says why, `detail` what in particular.
    void fatal(Connection &conn, const char *kind, const std::string &detail = {});
    void send(Connection &conn, const realtime::sync::ServerMessage &message);
    // Runs the connection's queries that a commit made stale and those that never ran (every one
    // with `rerunAll`) and sends what differs.
    void sendTransition(Connection &conn, std::vector<realtime::sync::StateModification> removed,
                        realtime::sync::QuerySetVersion querySet, realtime::sync::IdentityVersion identity,
                        bool rerunAll = false);
    // After a commit: marks the queries whose reads it met and schedules their runs.
    void broadcast(const WriteSet &writes);
    bool owesTransition(const Connection &conn) const;
    // The stale queries of every connection run at the next flush, which waits while the runs
    // before it would take more than their share of the thread.
    void scheduleFlush();
    void flush();
    // The connections whose mutation was answered get their Transition, not waiting for the flush.
    void flushAnswers();
    // Sends what the connections owe (only those that owe a mutation's completion, with
    // `answersOnly`) and sets when the next flush may run.
    void sendOwed(bool answersOnly);
    // A Transition is owed (a commit made queries stale, or a mutation was answered): flushes at
    // once when one has been owed too long, else schedules one.
    void owe();
    // The socket has sent what waited: a flush held back for it may go.
    void onDrained(Connection &conn);
    void ping();
    void drop(QWebSocket *socket);
    void applyStalled(bool stalled);

    LocalDocumentStore &m_db;
    TokenAuthority &m_tokens;
    FunctionTable &m_functions;
    std::unique_ptr<QTcpServer> m_tcp;
    std::unique_ptr<QWebSocketServer> m_server;
    std::map<QWebSocket *, std::unique_ptr<Connection>> m_connections;
    // Admitted sockets still in their handshake, by order of arrival.
    std::map<QTcpSocket *, quint64> m_handshaking;
    // Every admitted socket, handed on or not, until it goes.
    std::vector<QTcpSocket *> m_admitted;
    // Connections the kernel may hold before the server takes them, and how many it takes at once.
    static constexpr int kListenBacklog = 4096;
    static constexpr int kAcceptsPerTurn = 16;
    bool m_acceptQueued = false; // a take of the waiting connections is on its way
    quint64 m_arrivals = 0;
    std::chrono::milliseconds m_handshakeDeadline = std::chrono::seconds(10);
    QStringList m_allowedOrigins;
    RefusalLog m_refusals;
    MutationMemory m_answers;
    SignInThrottle m_signIns;
    QTimer m_pingTimer;
    std::function<qint64()> m_nowSeconds;
    PeerUidLookup m_peerUid;
    uint m_ownUid = 0;
    int m_maxConnections = 256;
    std::size_t m_maxQueries = 1000;
    int m_connectDeadlineSeconds = 10;
    std::atomic<int> m_openSockets = 0;
    std::atomic<int> m_refusedConnections = 0;
    quint64 m_connectionIds = 0;
    realtime::sync::Timestamp m_ts = 0; // the latest timestamp handed out
    std::atomic<qsizetype> m_chunkBytes = 0;
    qint64 m_maxMessageBytes = 8 * 1024 * 1024;
    std::atomic<bool> m_closeAfterMutationResponse = false;
    std::atomic<bool> m_cutBeforeMutationResponse = false;
    std::string m_killAfterFunction; // the server's thread's alone
    int m_killAfterCommits = 0;
    std::atomic<int> m_refuseTokens = 0;
    std::atomic<bool> m_cutInsideChunkedTransition = false;
    bool m_stalled = false;
    std::atomic<int> m_connectsReceived = 0;
    std::atomic<int> m_mutationsApplied = 0;
    std::atomic<int> m_queryRuns = 0;
    quint64 m_transitionIds = 0;
    // Re-runs under a run of commits take at most this share of the thread.
    static constexpr qint64 kRerunSharePercent = 20;
    QElapsedTimer m_clock;
    qint64 m_nextFlushNs = 0; // on m_clock: the earliest the next flush runs
    // The longest a Transition waits behind frames that keep coming.
    static constexpr qint64 kLongestWaitNs = 50'000'000;
    qint64 m_owedSinceNs = -1; // on m_clock: since when one is owed; -1 for none
    // The longest a run of commits keeps its re-runs back: a client sees it move twice a second.
    static constexpr qint64 kLongestRunWaitNs = 500'000'000;
    bool m_writesFollow = false; // a writer said its next commit comes right behind
    bool m_flushScheduled = false;
    QTimer m_flushTimer; // a flush that waits for the share of the re-runs
    bool m_answersScheduled = false;
};

} // namespace fenlark::localbackend
