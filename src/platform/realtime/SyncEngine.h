#pragma once

#include "platform/realtime/ClientError.h"
#include "platform/realtime/ClientOptions.h"
#include "platform/core/Expected.h"
#include "platform/realtime/ReconnectBackoff.h"
#include "platform/realtime/SyncMessages.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebSocket>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace fenlark::realtime {

enum class WebSocketState { Connecting, Connected };

// One session of the sync protocol on the client's own thread: the connection and its
// reconnects, the query set, in-flight mutations and actions, and the identity token. Every
// method runs on the thread the engine lives on; callbacks are called there too.
//
// The protocol's guarantees are kept here: after a drop the session reconnects with the same
// session id, re-adds every query and re-sends every mutation still in flight with its request
// id; an action in flight fails; a mutation's result is handed over only once the query values
// include its write; a Transition that does not start where the last one ended is a protocol
// error that reconnects; a value that did not change is not delivered twice.
class SyncEngine : public QObject
{
    Q_OBJECT

public:
    using QueryToken = std::uint64_t;
    // A query's new value (its JSON text) or its failure.
    using QueryCallback = std::function<void(const Expected<std::string, ClientError> &)>;
    using ResultCallback = std::function<void(Expected<std::string, ClientError>)>;

    struct Callbacks {
        std::function<void(WebSocketState)> webSocketState;
        std::function<void(std::uint64_t authSerial)> authConfirmed;
        std::function<void(std::uint64_t authSerial, std::string error)> authRefused;
        std::function<void(std::uint64_t authSerial)> refreshDue;
        // A connection attempt ended before the server answered it.
        std::function<void()> unreachable;
    };

    // The message of calls that failed because the server could not be reached, translated.
    static std::string unreachableMessage();

    // `syncUrl` is the WebSocket address (ws:// or wss://); see `syncUrlFor`.
    SyncEngine(QUrl syncUrl, ClientOptions options, Callbacks callbacks, QObject *parent = nullptr);
    ~SyncEngine() override;

    // The protocol's WebSocket address of a deployment URL (http → ws, https → wss).
    static std::optional<QUrl> syncUrlFor(const QUrl &deploymentUrl);

    void start();
    void stop();

    QueryToken addQuery(std::string udfPath, std::string argsJson, QueryCallback callback);
    void removeQuery(QueryToken token);
    void mutation(std::string udfPath, std::string argsJson, ResultCallback callback);
    void action(std::string udfPath, std::string argsJson, ResultCallback callback);

    // A new identity token (or none). `serial` names it in the auth callbacks.
    void setAuthToken(std::optional<std::string> token, std::uint64_t serial);

    // One text frame from the server, handled as if it came over the connection; the socket
    // delivers its frames here, and so can a fuzzer.
    void receiveText(std::string_view text);

    // For tests.
    std::string sessionId() const { return m_sessionId; }
    std::uint32_t connectionCount() const { return m_connectionCount; }
    std::size_t queryCount() const { return m_queries.size(); }
    std::size_t inflightRequestCount() const { return m_requests.size(); }

private:
    enum class SocketState { Disconnected, Connecting, Ready, Stopped };

    struct LocalQuery {
        std::string udfPath;
        std::string argsJson;
        QueryCallback callback;
        std::optional<std::string> journal;
        std::optional<std::string> lastDelivered; // value or failure, as delivered
    };

    struct Request {
        bool isMutation = true;
        sync::ClientMessage message;
        ResultCallback callback;
        bool sent = false;
        std::optional<sync::Timestamp> completedTs; // mutation answered, waiting for its Transition
        std::optional<Expected<std::string, ClientError>> result;
    };

    void connectSocket();
    void onConnected();
    void onDisconnected();
    void handle(const sync::ServerMessage &message);
    void handleTransition(const sync::Transition &transition);
    void completeMutationsThrough(sync::Timestamp ts);
    void protocolError(const std::string &reason);
    void closeAndReconnect(const std::string &reason, ReconnectBackoff::Reason why);
    void attemptFailed();
    void scheduleReconnect(ReconnectBackoff::Reason why);
    void resetInactivityTimer();
    void scheduleTokenRefresh(const std::string &token);
    bool send(const sync::ClientMessage &message);
    // A mutation or an action under the next request id; one too large to send fails (queued).
    void request(sync::ClientMessage message, const std::string &udfPath, ResultCallback callback);
    void sendQuerySetChange(sync::QuerySetChange change);
    void sendAuthenticate();
    void setWebSocketState(WebSocketState state);
    void dropSocket();
    void markSynced();

    QUrl m_url;
    ClientOptions m_options;
    Callbacks m_callbacks;
    ReconnectBackoff m_backoff;

    QPointer<QWebSocket> m_socket;
    SocketState m_state = SocketState::Disconnected;
    std::optional<WebSocketState> m_reportedState;
    std::string m_sessionId;
    std::uint32_t m_connectionCount = 0;
    std::optional<std::string> m_lastCloseReason;
    std::optional<sync::Timestamp> m_maxObservedTs;
    std::int64_t m_connectedAtMs = 0;
    int m_protocolErrorStreak = 0;
    bool m_closingByClient = false;

    // Query set, as the server knows it after the last restart.
    std::map<sync::QueryId, LocalQuery> m_queries;
    std::map<QueryToken, sync::QueryId> m_queryIds;
    sync::QueryId m_nextQueryId = 0;
    QueryToken m_nextToken = 1;
    sync::QuerySetVersion m_querySetVersion = 0;
    std::set<sync::QueryId> m_queriesOlderThanRestart;

    // Identity.
    std::optional<std::string> m_token;
    std::int64_t m_tokenReceivedAtMs = 0;
    std::uint64_t m_authSerial = 0;
    sync::IdentityVersion m_identityVersion = 0;
    bool m_awaitingAuthConfirmation = false;
    bool m_restartForAuth = false;

    // Requests.
    std::map<sync::RequestId, Request> m_requests;
    sync::RequestId m_nextRequestId = 0;
    std::set<sync::RequestId> m_requestsOlderThanRestart;

    sync::StateVersion m_remoteVersion;
    struct ChunkBuffer {
        std::string transitionId;
        std::uint32_t nextPart = 0;
        std::uint32_t totalParts = 0;
        std::string text;
    };
    std::optional<ChunkBuffer> m_chunks;

    std::unique_ptr<TimerSource::Handle> m_reconnectTimer;
    std::unique_ptr<TimerSource::Handle> m_inactivityTimer;
    std::unique_ptr<TimerSource::Handle> m_refreshTimer;
};

} // namespace fenlark::realtime
