// The sync server over loopback: who may connect, how long a connection may idle, what a token
// and a sign-in session are good for, whose remembered answer is whose, and how sign-in guessing
// is slowed. Time is the test's: the server's and the token authority's clocks are injected.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "SyncWire.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/sync/LoopbackPeer.h"
#include "localbackend/sync/MutationMemory.h"
#include "localbackend/auth/SignInThrottle.h"
#include "localbackend/auth/TokenAuthority.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLoggingCategory>
#include <QTcpSocket>

#include <atomic>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/rtnetlink.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace fenlark::localbackend;
using wire::WireClient;

namespace {

using fixture::s;

class SyncServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalBackend::Options options;
        options.seedDemo = false;
        backend = std::make_unique<LocalBackend>(options);
        ASSERT_TRUE(backend->start());
        server().setPingInterval(3600 * 1000);
        server().setClock([this] { return now; });
        backend->tokens().setClock([this] { return now; });
        server().write([&] {
            for (const char *name : {"ada", "bo"})
                users[name] = backend->store().insert(s("users"), {{s("email"), s(name) + s("@example.com")}});
        });
    }

    LocalSyncServer &server() { return backend->server(); }

    QByteArray token(const char *user, qint64 lifetime = 3600)
    {
        return backend->tokens().issueAt(users.at(user), s("convex"), now, now + lifetime);
    }

    // A connection of session `session` signed in with `authToken` and watching its profile.
    std::unique_ptr<WireClient> signedIn(const QByteArray &authToken, const char *session = "session-1")
    {
        auto client = std::make_unique<WireClient>(backend->deploymentUrl());
        EXPECT_TRUE(client->open());
        client->sendConnect(s(session));
        client->sendAuthenticate(authToken, 0);
        client->sendQuerySet(0, {wire::addQuery(0, s("users:getCurrentProfile"))});
        EXPECT_EQ(client->nextType(), s("Transition"));
        EXPECT_EQ(client->nextType(), s("Transition"));
        return client;
    }

    // Calls `udfPath` on `client` and returns the response; a successful mutation's Transition
    // is taken as well.
    QJsonObject call(WireClient &client, const char *type, int requestId, const char *udfPath, const QJsonObject &args = {})
    {
        client.sendCall(type, requestId, s(udfPath), args);
        const auto response = client.next();
        EXPECT_TRUE(response);
        if (response && s(type) == s("Mutation") && response->value(s("success")).toBool()) {
            EXPECT_EQ(client.nextType(), s("Transition"));
        }
        return response.value_or(QJsonObject());
    }

    void expectWellFormed(WireClient &client)
    {
        for (const auto &problem : client.checker.problems)
            ADD_FAILURE() << "protocol: " << problem;
    }

    qint64 now = 1'765'962'000;
    std::unique_ptr<LocalBackend> backend;
    std::map<std::string, QString> users;
};

// The lines the backend writes about refusals, from whichever thread writes them.
struct RefusalCapture {
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && QLatin1String(context.category) == QLatin1String("fenlark.localbackend")) {
            const std::lock_guard lock(mutex);
            if (message.startsWith(QLatin1String("refused")))
                lines.append(message);
            return;
        }
        previous(type, context, message);
    }
    static QStringList taken()
    {
        const std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }
    static inline std::mutex mutex;
    static inline QStringList lines;
    static inline QtMessageHandler previous = nullptr;
};

// Every line the backend writes, from whichever thread writes it.
struct BackendLines {
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && QLatin1String(context.category) == QLatin1String("fenlark.localbackend")) {
            const std::lock_guard lock(mutex);
            lines.append(message);
            return;
        }
        previous(type, context, message);
    }
    static QStringList taken()
    {
        const std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }
    static inline std::mutex mutex;
    static inline QStringList lines;
    static inline QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(SyncServerTest, AdmitsOnlyPeersOfItsOwnUser)
{
    struct Case {
        const char *name;
        std::optional<uint> peerUid;
        bool admitted;
    };
    const uint own = ::getuid();
    const std::vector<Case> cases = {
        {"own user", own, true},
        {"another user", own + 1000, false},
        {"owner unknown", std::nullopt, false},
    };
    for (const auto &c : cases) {
        std::optional<LoopbackPeer::Endpoint> askedPeer, askedServer;
        server().setPeerUidLookup([&](const LoopbackPeer::Endpoint &peer, const LoopbackPeer::Endpoint &at) {
            askedPeer = peer;
            askedServer = at;
            return c.peerUid;
        });
        const int refusedBefore = server().refusedConnections();
        WireClient client(backend->deploymentUrl());
        EXPECT_EQ(client.open(), c.admitted) << c.name;
        EXPECT_EQ(server().refusedConnections() - refusedBefore, c.admitted ? 0 : 1) << c.name;
        ASSERT_TRUE(askedPeer && askedServer) << c.name;
        EXPECT_EQ(askedServer->port, server().port()) << c.name;
        EXPECT_TRUE(askedPeer->address.isLoopback()) << c.name;
        if (c.admitted) {
            EXPECT_EQ(askedPeer->port, client.localPort()) << c.name;
        }
    }
}

// Really another uid: a child process that gives up root connects and tries the handshake.
TEST_F(SyncServerTest, RefusesAProcessOfAnotherUid)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can become another user";
    const quint16 port = server().port();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit 0: refused before the upgrade; 1: upgraded; 2: could not try.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            ::_exit(2);
        const char request[] = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        if (::write(fd, request, sizeof request - 1) < 0)
            ::_exit(0);
        char reply[64] = {};
        const ssize_t n = ::read(fd, reply, sizeof reply - 1);
        ::_exit(n > 0 && std::strstr(reply, " 101 ") ? 1 : 0);
    }
    int status = -1;
    ASSERT_TRUE(wire::waitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(server().refusedConnections(), 1);
    // The user running the server still gets in.
    auto own = signedIn(token("ada"));
    expectWellFormed(*own);
}

TEST(LoopbackPeer, FindsTheOwnerOfTheSocketFacingTheServer)
{
    // The server at 127.0.0.1:8080 (1F90) and two clients at ports 40000 (9C40) and 40001 (9C41);
    // each connection is listed from both ends, the server's end owned by 1000.
    const QByteArray tcp =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1 1 0000000000000000 100 0 0 10 0\n"
        "   1: 0100007F:1F90 0100007F:9C40 01 00000000:00000000 00:00000000 00000000  1000        0 2 1 0000000000000000 20 4 30 10 -1\n"
        "   2: 0100007F:9C40 0100007F:1F90 01 00000000:00000000 00:00000000 00000000  1001        0 3 1 0000000000000000 20 4 30 10 -1\n"
        "   3: 0100007F:9C41 0100007F:1F90 01 00000000:00000000 00:00000000 00000000     0        0 4 1 0000000000000000 20 4 30 10 -1\n"
        "   4: garbage\n";
    const QByteArray tcp6 =
        "  sl  local_address                         remote_address                        st tx_queue rx_queue tr tm->when retrnsmt   uid\n"
        "   0: 0000000000000000FFFF00000100007F:9C42 0000000000000000FFFF00000100007F:1F90 01 00000000:00000000 00:00000000 00000000  1002        0 5\n"
        "   1: 00000000000000000000000001000000:9C43 00000000000000000000000001000000:1F90 01 00000000:00000000 00:00000000 00000000  1003        0 6\n";
    const LoopbackPeer::Endpoint server{QHostAddress(s("127.0.0.1")), 8080};
    struct Case {
        const char *name;
        const QByteArray &table;
        LoopbackPeer::Endpoint peer;
        std::optional<uint> owner;
    };
    const std::vector<Case> cases = {
        {"a client of another user", tcp, {QHostAddress(s("127.0.0.1")), 40000}, 1001u},
        {"a client of root", tcp, {QHostAddress(s("127.0.0.1")), 40001}, 0u},
        {"no such client", tcp, {QHostAddress(s("127.0.0.1")), 40009}, std::nullopt},
        {"an IPv4 client in the IPv6 table", tcp6, {QHostAddress(s("127.0.0.1")), 40002}, 1002u},
        {"an IPv6 client", tcp6, {QHostAddress(s("::1")), 40003}, std::nullopt}, // connected to ::1, not 127.0.0.1
    };
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackPeer::findOwner(c.table, c.peer, server), c.owner) << c.name;
    // The server's own end of a connection is not mistaken for the client's.
    EXPECT_EQ(LoopbackPeer::findOwner(tcp, server, {QHostAddress(s("127.0.0.1")), 40000}), 1000u);
    EXPECT_EQ(LoopbackPeer::findOwner(tcp6, {QHostAddress(s("::1")), 40003}, {QHostAddress(s("::1")), 8080}), 1003u);
}

namespace {

// One reply message of the kernel's socket diagnostics, as the kernel lays it out.
QByteArray diagnosticsMessage(quint16 type, quint32 sequence, quint16 localPort, quint16 remotePort, uint uid)
{
    struct {
        nlmsghdr header;
        inet_diag_msg socket;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = type;
    message.header.nlmsg_seq = sequence;
    message.socket.idiag_family = AF_INET;
    message.socket.id.idiag_sport = htons(localPort);
    message.socket.id.idiag_dport = htons(remotePort);
    message.socket.idiag_uid = uid;
    return QByteArray(reinterpret_cast<const char *>(&message), sizeof message);
}

QByteArray errorMessage(quint32 sequence, int error)
{
    struct {
        nlmsghdr header;
        nlmsgerr body;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = NLMSG_ERROR;
    message.header.nlmsg_seq = sequence;
    message.body.error = -error;
    return QByteArray(reinterpret_cast<const char *>(&message), sizeof message);
}

} // namespace

TEST(LoopbackPeer, AsksTheKernelForTheOneSocketByItsEnds)
{
    const LoopbackPeer::Endpoint client{QHostAddress(s("127.0.0.1")), 40000};
    const LoopbackPeer::Endpoint server{QHostAddress(s("127.0.0.1")), 8080};
    const QByteArray v4 = LoopbackPeer::diagnosticsRequest(AF_INET, client, server, 7);
    struct Request {
        nlmsghdr header;
        inet_diag_req_v2 body;
    } request;
    ASSERT_EQ(v4.size(), qsizetype(sizeof request));
    std::memcpy(&request, v4.constData(), sizeof request);
    EXPECT_EQ(request.header.nlmsg_len, sizeof request);
    EXPECT_EQ(request.header.nlmsg_type, SOCK_DIAG_BY_FAMILY);
    EXPECT_EQ(request.header.nlmsg_flags, NLM_F_REQUEST); // one socket, not a dump of all
    EXPECT_EQ(request.header.nlmsg_seq, 7u);
    EXPECT_EQ(request.body.sdiag_family, AF_INET);
    EXPECT_EQ(request.body.sdiag_protocol, IPPROTO_TCP);
    EXPECT_EQ(ntohs(request.body.id.idiag_sport), 40000);
    EXPECT_EQ(ntohs(request.body.id.idiag_dport), 8080);
    EXPECT_EQ(ntohl(request.body.id.idiag_src[0]), INADDR_LOOPBACK);
    EXPECT_EQ(ntohl(request.body.id.idiag_dst[0]), INADDR_LOOPBACK);
    EXPECT_EQ(request.body.id.idiag_cookie[0], INET_DIAG_NOCOOKIE);
    EXPECT_EQ(request.body.id.idiag_cookie[1], INET_DIAG_NOCOOKIE);

    const LoopbackPeer::Endpoint v6Client{QHostAddress(s("::1")), 40001};
    const LoopbackPeer::Endpoint v6Server{QHostAddress(s("::1")), 8080};
    const QByteArray v6 = LoopbackPeer::diagnosticsRequest(AF_INET6, v6Client, v6Server, 8);
    ASSERT_EQ(v6.size(), qsizetype(sizeof request));
    std::memcpy(&request, v6.constData(), sizeof request);
    EXPECT_EQ(request.body.sdiag_family, AF_INET6);
    const quint32 ipv6Loopback[4] = {0, 0, 0, htonl(1)};
    EXPECT_EQ(std::memcmp(request.body.id.idiag_src, ipv6Loopback, sizeof ipv6Loopback), 0);
    EXPECT_EQ(std::memcmp(request.body.id.idiag_dst, ipv6Loopback, sizeof ipv6Loopback), 0);
    // An IPv6 end cannot be asked for as IPv4.
    EXPECT_TRUE(LoopbackPeer::diagnosticsRequest(AF_INET, v6Client, server, 9).isEmpty());
}

TEST(LoopbackPeer, ReadsTheOwnerFromTheKernelsReply)
{
    const LoopbackPeer::Endpoint client{QHostAddress(s("127.0.0.1")), 40000};
    const LoopbackPeer::Endpoint server{QHostAddress(s("127.0.0.1")), 8080};
    const QByteArray answer = diagnosticsMessage(SOCK_DIAG_BY_FAMILY, 1, 40000, 8080, 1001);
    struct Case {
        const char *name;
        QByteArray reply;
        std::optional<uint> owner;
    };
    const std::vector<Case> cases = {
        {"the socket", answer, 1001u},
        {"after a message of another request", diagnosticsMessage(SOCK_DIAG_BY_FAMILY, 2, 40000, 8080, 0) + answer, 1001u},
        {"no such socket", errorMessage(1, ENOENT), std::nullopt},
        {"a reply to another request", diagnosticsMessage(SOCK_DIAG_BY_FAMILY, 2, 40000, 8080, 1001), std::nullopt},
        {"a listener on the client's port", diagnosticsMessage(SOCK_DIAG_BY_FAMILY, 1, 40000, 0, 1001), std::nullopt},
        {"the server's end", diagnosticsMessage(SOCK_DIAG_BY_FAMILY, 1, 8080, 40000, 1001), std::nullopt},
        {"cut short", answer.left(answer.size() - 4), std::nullopt},
        {"a header claiming less than itself", QByteArray(sizeof(nlmsghdr), '\0'), std::nullopt},
        {"nothing", QByteArray(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackPeer::ownerInDiagnosticsReply(c.reply, 1, client, server), c.owner) << c.name;
}

// The kernel, asked about a real loopback connection, names the same owner as its socket table.
TEST_F(SyncServerTest, TheKernelNamesTheOwnerOfALiveConnection)
{
    WireClient client(backend->deploymentUrl());
    ASSERT_TRUE(client.open());
    const LoopbackPeer::Endpoint peer{QHostAddress(QHostAddress::LocalHost), client.localPort()};
    const LoopbackPeer::Endpoint at{QHostAddress(QHostAddress::LocalHost), server().port()};
    EXPECT_EQ(LoopbackPeer::askSocketDiagnostics(peer, at), ::getuid());
    EXPECT_EQ(LoopbackPeer::ownerUid(peer, at), ::getuid());
    QFile table(s("/proc/net/tcp"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_EQ(LoopbackPeer::findOwner(table.readAll(), peer, at), ::getuid());
    // No connection between these ends.
    const LoopbackPeer::Endpoint nobody{QHostAddress(QHostAddress::LocalHost), quint16(client.localPort() ^ 1)};
    EXPECT_EQ(LoopbackPeer::askSocketDiagnostics(nobody, at), std::nullopt);
}

TEST_F(SyncServerTest, CapsConnectionsAndQueries)
{
    server().setMaxConnections(2);
    std::vector<std::unique_ptr<WireClient>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(std::make_unique<WireClient>(backend->deploymentUrl()));
        EXPECT_EQ(clients.back()->open(), i < 2) << i;
        // A connection holds its place once it has sent a message (one that has not makes way).
        if (i < 2) {
            clients.back()->sendConnect(s("capped-%1").arg(i));
            ASSERT_TRUE(wire::waitFor([&] { return server().connectsReceived() == i + 1; }));
        }
    }
    EXPECT_EQ(server().refusedConnections(), 1);
    // A place frees up when a connection ends.
    clients.front()->close();
    ASSERT_TRUE(wire::waitFor([&] { return server().openSocketCount() == 1; }));
    WireClient late(backend->deploymentUrl());
    EXPECT_TRUE(late.open());

    server().setMaxQueriesPerConnection(2);
    late.sendConnect(s("capped"));
    late.sendQuerySet(0, {wire::addQuery(0, s("users:getCurrentProfile")), wire::addQuery(1, s("tags:getTags"))});
    EXPECT_EQ(late.nextType(), s("Transition"));
    late.sendQuerySet(1, {wire::addQuery(2, s("accounts:getAccounts"))});
    EXPECT_EQ(late.nextType(), s("FatalError"));
    EXPECT_TRUE(late.waitClosed());
}

// Sockets that never finish their WebSocket handshake (silent, or with half a request line)
// cannot keep the app's client out, and each is closed at its own deadline.
// Long work on the server's thread is told when a client waits for it: a frame it has not read
// yet, or a new connection; an idle connection is no reason to stop.
TEST_F(SyncServerTest, TellsLongWorkWhenAClientWaits)
{
    auto client = signedIn(token("ada"));
    bool idle = false;
    server().write([&] { idle = !server().inputWaits(); });
    EXPECT_TRUE(idle) << "a signed-in connection that sends nothing";

    const auto heldWhile = [&](const std::function<void()> &arrive) {
        std::atomic<bool> holding = false, told = false;
        std::thread holder([&] {
            server().write([&] {
                holding = true;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!told && std::chrono::steady_clock::now() < until)
                    told = server().inputWaits();
            });
        });
        while (!holding)
            std::this_thread::yield();
        arrive();
        wire::waitFor([&] { return told.load(); });
        holder.join();
        return told.load();
    };
    EXPECT_TRUE(heldWhile([&] { client->sendQuerySet(1, {wire::addQuery(1, s("users:getCurrentProfile"))}); })) << "a frame";
    EXPECT_EQ(client->nextType(), s("Transition")) << "answered once the work is done";
    QTcpSocket newcomer;
    EXPECT_TRUE(heldWhile([&] { newcomer.connectToHost(QHostAddress(QHostAddress::LocalHost), server().port()); })) << "a connection";
}

TEST_F(SyncServerTest, SocketsThatNeverFinishTheirHandshakeKeepNoClientOut)
{
    const auto flood = [&](int count) {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < count; ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(QHostAddress(QHostAddress::LocalHost), server().port());
            // One after the other: a burst would overflow the listen queue and wait for the
            // kernel's retries.
            EXPECT_TRUE(sockets.back()->waitForConnected(15000)) << i;
            if (i % 2)
                sockets.back()->write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgr");
        }
        return sockets;
    };
    const auto closedOf = [](const std::vector<std::unique_ptr<QTcpSocket>> &sockets) {
        return std::count_if(sockets.begin(), sockets.end(),
                             [](const auto &socket) { return socket->state() == QAbstractSocket::UnconnectedState; });
    };
    // Of the 256 places, sockets in their handshake hold at most 192; the oldest make way.
    server().setHandshakeDeadline(std::chrono::hours(1));
    auto silent = flood(300);
    // A socket the server has closed reads closed here before the server lets go of it, so the
    // two counts settle only once both are final.
    ASSERT_TRUE(wire::waitFor([&] { return closedOf(silent) == 300 - 192 && server().openSocketCount() == 192; }))
        << closedOf(silent) << " closed, " << server().openSocketCount() << " open";
    EXPECT_EQ(server().openSocketCount(), 192);

    fixture::LoopbackMember app(backend->deploymentUrl(), backend->tokens(), users.at("ada"));
    ASSERT_TRUE(app.signIn());
    const auto profile = app.query("users:getCurrentProfile");
    ASSERT_TRUE(profile && *profile);
    EXPECT_EQ((**profile).toObject().value(s("email")), s("ada@example.com"));

    // Past its deadline a socket is closed, whatever it sent; the finished one stays.
    silent.clear();
    server().setHandshakeDeadline(std::chrono::milliseconds(1));
    auto late = flood(20);
    EXPECT_TRUE(wire::waitFor([&] { return closedOf(late) == 20 && server().openSocketCount() == 1; }))
        << closedOf(late) << " closed, " << server().openSocketCount() << " open";
    EXPECT_TRUE(app.query("users:getCurrentProfile").value_or(QJsonValue()));
}

// Sockets that finish their handshake and then say nothing, reopened as soon as they are closed,
// cannot keep the app's client out: they share the places of sockets in their handshake, the
// one waiting longest making way for the next, and the rest are kept for connections that have
// sent a message. Past its deadline, a silent one is closed.
TEST_F(SyncServerTest, HandshakenSilentSocketsKeepNoClientOut)
{
    server().setMaxConnections(20); // 15 places for sockets that have sent nothing
    server().setConnectDeadline(10);
    std::deque<std::unique_ptr<WireClient>> silent;
    const auto flood = [&](int count) {
        for (int i = 0; i < count; ++i) {
            silent.push_back(std::make_unique<WireClient>(backend->deploymentUrl()));
            (void)silent.back()->open(); // one that is refused, or made way, comes back as the next
        }
        std::erase_if(silent, [](const auto &client) { return client->closed(); });
    };
    flood(60);
    EXPECT_TRUE(wire::waitFor([&] { return server().connectionCount() <= 15; })) << server().connectionCount();

    fixture::LoopbackMember app(backend->deploymentUrl(), backend->tokens(), users.at("ada"));
    ASSERT_TRUE(app.signIn());
    ASSERT_TRUE(app.query("users:getCurrentProfile").value_or(QJsonValue()));
    // Once it has spoken, newer silent sockets make way for each other, never for it.
    flood(40);
    const auto profile = app.query("users:getCurrentProfile");
    ASSERT_TRUE(profile && *profile);
    EXPECT_EQ((**profile).toObject().value(s("email")), s("ada@example.com"));
    EXPECT_TRUE(wire::waitFor([&] { return server().connectionCount() <= 16; })) << server().connectionCount();

    // Ten seconds after its handshake a silent socket is closed; the app's connection stays.
    now += 10;
    server().checkDeadlines();
    EXPECT_TRUE(wire::waitFor([&] { return server().connectionCount() == 1; })) << server().connectionCount();
    EXPECT_TRUE(app.query("users:getCurrentProfile").value_or(QJsonValue()));
}

namespace {

// Sockets of the test's own user that reconnect the moment they are closed, on a thread of their
// own: each connects, asks for the WebSocket upgrade and, answered or not, is closed and comes
// back. `width` of them are under way at once.
class ReconnectingFlood
{
public:
    ReconnectingFlood(quint16 port, int width)
        : m_thread([this, port, width] { run(port, width); })
    {
    }
    ~ReconnectingFlood()
    {
        m_stop = true;
        m_thread.join();
    }
    long connects() const { return m_connects; }

private:
    void run(quint16 port, int width)
    {
        static const char request[] = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::vector<pollfd> sockets(std::size_t(width), pollfd{-1, 0, 0});
        std::vector<bool> asked(std::size_t(width), false);
        while (!m_stop) {
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                if (sockets[i].fd >= 0)
                    continue;
                sockets[i].fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                // Closed with a reset, so that the churn leaves no ports waiting.
                const linger reset{1, 0};
                ::setsockopt(sockets[i].fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                (void)::connect(sockets[i].fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
                sockets[i].events = POLLOUT;
                asked[i] = false;
                ++m_connects;
            }
            if (::poll(sockets.data(), nfds_t(sockets.size()), 20) <= 0)
                continue;
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                pollfd &p = sockets[i];
                if (!p.revents)
                    continue;
                if (!asked[i] && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP))) {
                    asked[i] = ::send(p.fd, request, sizeof request - 1, MSG_NOSIGNAL) > 0;
                    p.events = POLLIN;
                    if (asked[i])
                        continue;
                }
                ::close(p.fd);
                p = pollfd{-1, 0, 0};
            }
        }
        for (const pollfd &p : sockets)
            if (p.fd >= 0)
                ::close(p.fd);
    }

    std::atomic<bool> m_stop = false;
    std::atomic<long> m_connects = 0;
    std::thread m_thread;
};

// How many segments the kernel sent again on the loopback connection from `local` to `remote`,
// its opening SYN included; nothing when it cannot be asked.
std::optional<quint32> retransmissionsOf(const LoopbackPeer::Endpoint &local, const LoopbackPeer::Endpoint &remote)
{
    QByteArray request = LoopbackPeer::diagnosticsRequest(AF_INET, local, remote, 1);
    struct Request {
        nlmsghdr header;
        inet_diag_req_v2 body;
    } message;
    if (request.size() != qsizetype(sizeof message))
        return std::nullopt;
    std::memcpy(&message, request.constData(), sizeof message);
    message.body.idiag_ext |= 1 << (INET_DIAG_INFO - 1);
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0)
        return std::nullopt;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    alignas(nlmsghdr) char reply[8192];
    ssize_t received = -1;
    if (::sendto(fd, &message, sizeof message, 0, reinterpret_cast<sockaddr *>(&kernel), sizeof kernel) == ssize_t(sizeof message))
        received = ::recv(fd, reply, sizeof reply, 0);
    ::close(fd);
    for (auto *h = reinterpret_cast<nlmsghdr *>(reply); received > 0 && NLMSG_OK(h, quint32(received)); h = NLMSG_NEXT(h, received)) {
        if (h->nlmsg_type != SOCK_DIAG_BY_FAMILY)
            continue;
        auto *diag = static_cast<inet_diag_msg *>(NLMSG_DATA(h));
        int left = int(h->nlmsg_len - NLMSG_LENGTH(sizeof *diag));
        for (auto *a = reinterpret_cast<rtattr *>(diag + 1); RTA_OK(a, left); a = RTA_NEXT(a, left)) {
            if (a->rta_type != INET_DIAG_INFO || RTA_PAYLOAD(a) < offsetof(tcp_info, tcpi_total_retrans) + sizeof(quint32))
                continue;
            tcp_info info{};
            std::memcpy(&info, RTA_DATA(a), std::min<std::size_t>(RTA_PAYLOAD(a), sizeof info));
            return info.tcpi_total_retrans;
        }
    }
    return std::nullopt;
}

} // namespace

// A flood of the user's own sockets that reconnect as soon as they are closed keeps no client
// out: the queue of connections waiting to be taken never overflows, so no client's connection
// waits for the kernel to try again, and every client is served.
TEST_F(SyncServerTest, AReconnectingFloodKeepsEveryClientServed)
{
    ReconnectingFlood flood(server().port(), 600);
    ASSERT_TRUE(wire::waitFor([&] { return flood.connects() > 3000; }));
    const LoopbackPeer::Endpoint at{QHostAddress(QHostAddress::LocalHost), server().port()};
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        WireClient probe(backend->deploymentUrl());
        ASSERT_TRUE(probe.open());
        probe.sendConnect(s("probe-%1").arg(i));
        probe.sendQuerySet(0, {wire::addQuery(0, s("users:getCurrentProfile"))});
        EXPECT_EQ(probe.nextType(), s("Transition"));
        const auto again = retransmissionsOf({QHostAddress(QHostAddress::LocalHost), probe.localPort()}, at);
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, 0u) << "the probe's connection had to be tried again";
    }
}

// A page in the user's browser runs as the user: a handshake that carries an Origin is refused
// with a 403 unless the origin is allowed; clients outside a browser send none.
TEST_F(SyncServerTest, RefusesHandshakesOfWebPagesUnlessTheirOriginIsAllowed)
{
    const auto statusOf = [&](const QByteArray &originHeader) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), server().port());
        socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                     + originHeader + "\r\n");
        wire::waitFor([&] { return socket.canReadLine() || socket.state() == QAbstractSocket::UnconnectedState; });
        return QString::fromLatin1(socket.readLine()).trimmed();
    };
    struct Case {
        const char *name;
        QStringList allowed;
        QByteArray header;
        const char *status;
    };
    const QStringList none;
    const QStringList app{s("https://fenlark.example")};
    const std::vector<Case> cases = {
        {"no Origin", none, "", "HTTP/1.1 101 Switching Protocols"},
        {"a web page", none, "Origin: https://evil.example\r\n", "HTTP/1.1 403 Access Forbidden"},
        {"a sandboxed page or a file", none, "Origin: null\r\n", "HTTP/1.1 403 Access Forbidden"},
        {"an allowed origin", app, "Origin: https://fenlark.example\r\n", "HTTP/1.1 101 Switching Protocols"},
        {"another origin beside an allowed one", app, "Origin: https://fenlark.example.evil.example\r\n",
         "HTTP/1.1 403 Access Forbidden"},
        {"no Origin beside an allowed one", app, "", "HTTP/1.1 101 Switching Protocols"},
    };
    for (const auto &c : cases) {
        server().setAllowedOrigins(c.allowed);
        EXPECT_EQ(statusOf(c.header), s(c.status)) << c.name;
    }

    // A browser's socket cannot reach the sign-up either.
    server().setAllowedOrigins({});
    QWebSocket page(s("https://evil.example"));
    bool closed = false;
    QObject::connect(&page, &QWebSocket::disconnected, [&] { closed = true; });
    QUrl url = backend->deploymentUrl();
    url.setScheme(s("ws"));
    page.open(url);
    ASSERT_TRUE(wire::waitFor([&] { return closed || page.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_NE(page.state(), QAbstractSocket::ConnectedState);
}

TEST_F(SyncServerTest, DropsConnectionsThatNeverSendConnect)
{
    server().setConnectDeadline(10);
    WireClient idle(backend->deploymentUrl());
    WireClient prompt(backend->deploymentUrl());
    ASSERT_TRUE(idle.open());
    ASSERT_TRUE(prompt.open());
    prompt.sendConnect(s("prompt"));
    ASSERT_TRUE(wire::waitFor([&] { return server().connectsReceived() == 1; }));

    now += 9;
    server().checkDeadlines();
    now += 1;
    server().checkDeadlines();
    EXPECT_TRUE(idle.waitClosed());
    // The one that connected in time is served.
    prompt.sendQuerySet(0, {});
    EXPECT_EQ(prompt.nextType(), s("Transition"));
    EXPECT_FALSE(prompt.closed());
    EXPECT_TRUE(wire::waitFor([&] { return server().connectionCount() == 1; }));
}

// Each refused connection does not write a line: the first of a kind does, then a count once
// a minute while they keep coming.
TEST_F(SyncServerTest, RefusalsAreLoggedOnceThenCountedByTheMinute)
{
    QLoggingCategory::setFilterRules(s("fenlark.localbackend.info=true"));
    RefusalCapture::previous = qInstallMessageHandler(&RefusalCapture::handle);
    const auto refuse = [&](int count) {
        server().setPeerUidLookup([](const LoopbackPeer::Endpoint &, const LoopbackPeer::Endpoint &) {
            return std::optional<uint>(::getuid() + 1000);
        });
        const int before = server().refusedConnections();
        for (int i = 0; i < count; ++i)
            EXPECT_FALSE(WireClient(backend->deploymentUrl()).open());
        EXPECT_EQ(server().refusedConnections() - before, count);
    };
    refuse(20);
    EXPECT_EQ(RefusalCapture::taken(), QStringList{s("refused a connection: the peer is another user")});
    now += 59;
    server().checkDeadlines();
    EXPECT_EQ(RefusalCapture::taken(), QStringList());
    refuse(5);
    now += 1;
    server().checkDeadlines();
    EXPECT_EQ(RefusalCapture::taken(), QStringList{s("refused 24 more connections in the last minute: the peer is another user")});
    // A quiet minute ends the count; the next refusal is written again.
    now += 60;
    server().checkDeadlines();
    EXPECT_EQ(RefusalCapture::taken(), QStringList());
    refuse(1);
    EXPECT_EQ(RefusalCapture::taken(), QStringList{s("refused a connection: the peer is another user")});
    qInstallMessageHandler(RefusalCapture::previous);
    QLoggingCategory::setFilterRules(QString());
}

// What a peer can cause over and over goes through the same limit: a flood of malformed
// frames, each closing its connection, and of refused tokens on one connection writes a line per
// kind, then a count a minute.
TEST_F(SyncServerTest, FloodsOfRefusedFramesAndTokensWriteAFewLines)
{
    QLoggingCategory::setFilterRules(s("fenlark.localbackend.info=true"));
    BackendLines::previous = qInstallMessageHandler(&BackendLines::handle);
    constexpr int kTokens = 4'900;
    constexpr int kMalformed = 100;
    WireClient guesser(backend->deploymentUrl());
    ASSERT_TRUE(guesser.open());
    guesser.sendConnect(s("guesser"));
    for (int i = 0; i < kTokens; ++i)
        guesser.sendAuthenticate("not-a-token-" + QByteArray::number(i), 0);
    for (int i = 0; i < kTokens; ++i)
        ASSERT_EQ(guesser.nextType(), s("AuthError")) << i;
    // In rounds below the connection cap, each connection closing while the next ones send.
    for (int round = 0; round < kMalformed / 100; ++round) {
        std::vector<std::unique_ptr<WireClient>> garbled;
        for (int i = 0; i < 100; ++i) {
            garbled.push_back(std::make_unique<WireClient>(backend->deploymentUrl()));
            ASSERT_TRUE(garbled.back()->open()) << i;
            garbled.back()->send({{s("type"), s("Garbled")}, {s("n"), i}});
        }
        for (auto &client : garbled)
            ASSERT_EQ(client->nextType(), s("FatalError"));
        for (auto &client : garbled)
            ASSERT_TRUE(client->waitClosed());
    }
    const QStringList first = BackendLines::taken();
    EXPECT_EQ(first.size(), 2) << first.join(u'\n').left(2000).toStdString();
    EXPECT_TRUE(first.contains(s("refused a token: Token is not a JWT"))) << first.join(u'\n').left(2000).toStdString();
    now += 60;
    server().checkDeadlines();
    const QStringList counts = BackendLines::taken();
    EXPECT_TRUE(counts.contains(s("refused %1 more tokens in the last minute: Token is not a JWT").arg(kTokens - 1)))
        << counts.join(u'\n').toStdString();
    EXPECT_TRUE(counts.contains(s("closed %1 more connections in the last minute: Malformed message").arg(kMalformed - 1)))
        << counts.join(u'\n').toStdString();
    EXPECT_EQ(counts.size(), 2) << counts.join(u'\n').toStdString();
    qInstallMessageHandler(BackendLines::previous);
    QLoggingCategory::setFilterRules(QString());
}

TEST_F(SyncServerTest, ExpiredTokenEndsItsQueriesWithAnAuthError)
{
    auto client = signedIn(token("ada", 60));
    now += 60;
    server().checkDeadlines();
    const auto error = client->next();
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, (QJsonObject{{s("type"), s("AuthError")}, {s("error"), s("Token expired")},
                                   {s("baseVersion"), 1}, {s("authUpdateAttempted"), false}}));

    // A change to what the query read is not pushed, and calls no longer count as the user's.
    server().write([&] { backend->store().patch(s("users"), users.at("ada"), {{s("themePreference"), s("dark")}}); });
    const QJsonObject refused = call(*client, "Mutation", 0, "users:setThemePreference", {{s("themePreference"), s("light")}});
    EXPECT_EQ(refused.value(s("errorData")).toObject().value(s("code")), s("UNAUTHENTICATED"));

    // A fresh token brings the query back, starting from the version the client was last sent.
    client->sendAuthenticate(token("ada"), 1);
    const auto resumed = client->next();
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->value(s("endVersion")).toObject().value(s("identity")), 2);
    const QJsonObject profile = resumed->value(s("modifications")).toArray().at(0).toObject().value(s("value")).toObject();
    EXPECT_EQ(profile.value(s("themePreference")), s("dark"));
    expectWellFormed(*client);
}

TEST_F(SyncServerTest, SigningOutEndsTheSessionsTokens)
{
    WireClient account(backend->deploymentUrl());
    ASSERT_TRUE(account.open());
    account.sendConnect(s("account"));
    const QJsonObject session = call(account, "Action", 0, "auth:signUp",
                                     {{s("email"), s("cy@example.com")}, {s("password"), s("correct horse")}})
                                    .value(s("result")).toObject();
    const QJsonObject secret{{s("sessionId"), session.value(s("sessionId"))}, {s("sessionSecret"), session.value(s("sessionSecret"))}};
    QJsonObject tokenArgs = secret;
    tokenArgs.insert(s("template"), s("convex"));
    const QByteArray jwt = call(account, "Action", 1, "auth:getToken", tokenArgs).value(s("result")).toObject().value(s("jwt")).toString().toLatin1();
    ASSERT_FALSE(jwt.isEmpty());
    auto app = signedIn(jwt, "app");

    EXPECT_TRUE(call(account, "Action", 2, "auth:signOut", secret).value(s("success")).toBool());
    // The connection using the session's token loses it at once...
    const auto ended = app->next();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->value(s("type")), s("AuthError"));
    EXPECT_EQ(ended->value(s("authUpdateAttempted")), false);
    // ...the token is refused from now on, and no new one is issued for the session.
    app->sendAuthenticate(jwt, 1);
    const auto refused = app->next();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->value(s("type")), s("AuthError"));
    EXPECT_EQ(refused->value(s("authUpdateAttempted")), true);
    EXPECT_EQ(call(account, "Action", 3, "auth:getToken", tokenArgs).value(s("errorData")).toObject().value(s("code")), s("SESSION_INVALID"));
    expectWellFormed(*app);
    expectWellFormed(account);
}

TEST_F(SyncServerTest, RememberedAnswersBelongToTheirCaller)
{
    const QJsonObject dark{{s("themePreference"), s("dark")}};
    const QJsonObject light{{s("themePreference"), s("light")}};
    auto ada = signedIn(token("ada"), "shared-session");
    auto bo = signedIn(token("bo"), "shared-session");
    const QJsonObject first = call(*ada, "Mutation", 7, "users:setThemePreference", dark);
    ASSERT_TRUE(first.value(s("success")).toBool());
    // Another user with the same session id and request id gets an answer of their own.
    const QJsonObject other = call(*bo, "Mutation", 7, "users:setThemePreference", light);
    ASSERT_TRUE(other.value(s("success")).toBool());
    EXPECT_NE(other.value(s("ts")), first.value(s("ts")));
    EXPECT_EQ(server().mutationsApplied(), 2);
    EXPECT_EQ(backend->store().get(s("users"), users.at("bo"))->value(s("themePreference")), s("light"));

    struct Case {
        const char *name;
        const char *udfPath;
        QJsonObject args;
        bool answeredAgain;
    };
    const std::vector<Case> cases = {
        {"the same call again", "users:setThemePreference", dark, true},
        {"another function", "activity:heartbeat", {}, false},
        {"other arguments", "users:setThemePreference", light, false},
    };
    for (const auto &c : cases) {
        auto again = signedIn(token("ada"), "shared-session");
        again->checker.replies = ada->checker.replies; // the same client, reconnected
        const QJsonObject reply = call(*again, "Mutation", 7, c.udfPath, c.args);
        EXPECT_EQ(reply.value(s("success")).toBool(), c.answeredAgain) << c.name;
        if (c.answeredAgain) {
            EXPECT_EQ(reply.value(s("ts")), first.value(s("ts"))) << c.name;
        } else {
            EXPECT_TRUE(reply.value(s("result")).toString().contains(s("already used"))) << c.name;
        }
        expectWellFormed(*again);
    }
    EXPECT_EQ(server().mutationsApplied(), 2);
    EXPECT_EQ(backend->store().get(s("users"), users.at("ada"))->value(s("themePreference")), s("dark"));
    expectWellFormed(*ada);
    expectWellFormed(*bo);
}

TEST(MutationMemory, KeepsTheLatestAnswersOfRecentSessions)
{
    LocalDocumentStore db;
    MutationMemory memory(db, {/*answersPerSession*/ 2, /*sessions*/ 2, /*idleSeconds*/ 100});
    const MutationMemory::Call call{"m:f", "{}"};
    const MutationMemory::Caller a{"u1", "s"}, b{"u2", "s"}, c{"u1", "t"};
    const auto remember = [&](const MutationMemory::Caller &caller, fenlark::realtime::sync::RequestId id, qint64 now) {
        fenlark::realtime::sync::MutationResponse r;
        r.requestId = id;
        r.success = true;
        r.resultJson = "\"answer " + std::to_string(id) + "\"";
        r.ts = 100 + id;
        db.transact([&] {
            db.insert(s("marks"), {});
            return true;
        }, 0, [&](LocalDocumentStore::Timestamp) { return memory.remember(caller, call, r, now); });
    };
    for (fenlark::realtime::sync::RequestId id : {1u, 2u, 3u})
        remember(a, id, 0);
    remember(b, 1, 10);
    EXPECT_EQ(memory.find(a, call, 1).match, MutationMemory::Match::Unknown); // the oldest of a's three
    const auto found = memory.find(a, call, 3);
    ASSERT_EQ(found.match, MutationMemory::Match::Same);
    EXPECT_EQ(found.response->resultJson, "\"answer 3\"");
    EXPECT_EQ(found.response->ts, 103u);
    EXPECT_EQ(memory.find(a, {"m:f", "{\"x\":1}"}, 3).match, MutationMemory::Match::Different);
    // A third session pushes out the one used least recently (a).
    remember(c, 1, 30);
    memory.prune(30);
    EXPECT_EQ(memory.sessionCount(), 2u);
    EXPECT_EQ(memory.find(a, call, 3).match, MutationMemory::Match::Unknown);
    // Sessions idle past the limit are forgotten.
    memory.prune(125);
    EXPECT_EQ(memory.sessionCount(), 1u);
    memory.prune(131);
    EXPECT_EQ(memory.answerCount(), 0u);
}

TEST(SignInThrottle, WaitsGrowAfterTheFreeFailures)
{
    SignInThrottle throttle({/*freeFailures*/ 3, /*firstWaitSeconds*/ 1, /*longestWaitSeconds*/ 8});
    const QString account = s("cy@example.com");
    // The wait after 1, 2, ... failures, each failure made as soon as the wait before allowed.
    const std::vector<std::optional<qint64>> waits = {std::nullopt, std::nullopt, 1, 2, 4, 8, 8};
    qint64 t = 0;
    for (std::size_t i = 0; i < waits.size(); ++i) {
        throttle.failed(account, 1, t);
        EXPECT_EQ(throttle.wait(account, 1, t), waits[i]) << i + 1 << " failures";
        t += waits[i].value_or(0);
    }
    // The account waits on any connection, the connection for any account.
    EXPECT_TRUE(throttle.wait(account, 2, t - 1));
    EXPECT_TRUE(throttle.wait(s("dee@example.com"), 1, t - 1));
    EXPECT_FALSE(throttle.wait(s("dee@example.com"), 2, t - 1));
    throttle.succeeded(account, 1);
    EXPECT_FALSE(throttle.wait(account, 1, t - 1));
}

TEST_F(SyncServerTest, SignInGuessesAreSlowed)
{
    WireClient guesser(backend->deploymentUrl());
    ASSERT_TRUE(guesser.open());
    guesser.sendConnect(s("guesser"));
    int requestId = 0;
    const auto signIn = [&](WireClient &client, const char *email, const char *password) {
        return call(client, "Action", requestId++, "auth:signIn", {{s("email"), s(email)}, {s("password"), s(password)}})
            .value(s("errorData"))
            .toObject()
            .value(s("code"))
            .toString();
    };
    ASSERT_TRUE(call(guesser, "Action", requestId++, "auth:signUp",
                     {{s("email"), s("cy@example.com")}, {s("password"), s("correct horse")}})
                    .value(s("success"))
                    .toBool());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(signIn(guesser, "cy@example.com", "guess"), s("INVALID_CREDENTIALS")) << i;
    // Refused before the password is looked at, even the right one.
    EXPECT_EQ(signIn(guesser, "Cy@Example.com ", "correct horse"), s("TOO_MANY_ATTEMPTS"));
    // Another connection meets the account's wait, and this connection waits for other accounts.
    WireClient other(backend->deploymentUrl());
    ASSERT_TRUE(other.open());
    other.sendConnect(s("other"));
    EXPECT_EQ(signIn(other, "cy@example.com", "correct horse"), s("TOO_MANY_ATTEMPTS"));
    EXPECT_EQ(signIn(guesser, "ada@example.com", "guess"), s("TOO_MANY_ATTEMPTS"));
    // Once the wait is over the right password gets in, and the count starts over.
    now += 1;
    EXPECT_EQ(signIn(other, "cy@example.com", "correct horse"), QString());
    EXPECT_EQ(signIn(other, "cy@example.com", "guess"), s("INVALID_CREDENTIALS"));
    expectWellFormed(guesser);
    expectWellFormed(other);
}

// Someone holding a session cannot guess its password faster through a change of password than
// through sign-in: the guesses count against the account, for both.
TEST_F(SyncServerTest, PasswordChangeGuessesAreSlowedAsSignInsAre)
{
    WireClient holder(backend->deploymentUrl());
    ASSERT_TRUE(holder.open());
    holder.sendConnect(s("holder"));
    int requestId = 0;
    const QJsonObject session = call(holder, "Action", requestId++, "auth:signUp", {{s("email"), s("dee@example.com")}, {s("password"), s("correct horse")}})
                                    .value(s("result"))
                                    .toObject();
    const auto change = [&](const char *current, const char *next) {
        return call(holder, "Action", requestId++, "auth:changePassword",
                    {{s("sessionId"), session.value(s("sessionId"))}, {s("sessionSecret"), session.value(s("sessionSecret"))},
                     {s("currentPassword"), s(current)}, {s("newPassword"), s(next)}})
            .value(s("errorData"))
            .toObject()
            .value(s("code"))
            .toString();
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(change("guess", "new password"), s("WRONG_PASSWORD")) << i;
    EXPECT_EQ(change("correct horse", "new password"), s("TOO_MANY_ATTEMPTS"));
    WireClient other(backend->deploymentUrl());
    ASSERT_TRUE(other.open());
    other.sendConnect(s("other"));
    EXPECT_EQ(call(other, "Action", requestId++, "auth:signIn", {{s("email"), s("dee@example.com")}, {s("password"), s("correct horse")}})
                  .value(s("errorData"))
                  .toObject()
                  .value(s("code"))
                  .toString(),
              s("TOO_MANY_ATTEMPTS"));
    now += 1;
    EXPECT_EQ(change("correct horse", "new password"), QString());
    expectWellFormed(holder);
}
