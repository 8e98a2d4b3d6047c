#pragma once

#include "localbackend/sync/RefusalLog.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace fenlark::localbackend {

class LocalDocumentStore;
class LocalSyncServer;

// The bank-link page's stand-in provider, on 127.0.0.1 beside the sync server. There is no
// provider here, so this serves a script at the provider's path that offers the sandbox banks
// (SandboxBanks.h) through the same `Plaid.create` calls and callbacks, a sign-in page for the
// bank that signs in through a window of its own, and one POST that turns a live link token into
// the public token a sign-in gives (completeLinkSession). An update-mode token repairs its link.
//
// It answers fixed paths only; anything else is 404. It sends no CORS headers: the link page is
// loaded at this responder's origin, so its posts are same-origin and pages elsewhere cannot read
// an answer. A post carries JSON of at most 4 KiB; a foreign Origin or Host is refused. Only the
// user running it may connect, as with the sync server. Tokens are never logged.
class LinkResponder : public QObject
{
    Q_OBJECT

public:
    static constexpr auto kScriptPath = "/link/v2/stable/link-initialize.js";
    static constexpr auto kSignInPagePath = "/link/v2/stable/sandbox-sign-in.html";
    static constexpr auto kPublicTokenPath = "/link/v2/stable/sandbox-public-token";
    static constexpr qsizetype kMaxBodyBytes = 4 * 1024;

    LinkResponder(LocalSyncServer &server, LocalDocumentStore &db, QObject *parent = nullptr);
    ~LinkResponder() override;

    // Listens on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:port": the script host and the link page's origin.
    QUrl origin() const;

private:
    struct Request;

    void onNewConnection();
    void onReadable(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Request &request);
    void mint(QTcpSocket *socket, const Request &request);
    void drop(QTcpSocket *socket);

    LocalSyncServer &m_server;
    LocalDocumentStore &m_db;
    std::unique_ptr<QTcpServer> m_tcp;
    std::map<QTcpSocket *, QByteArray> m_pending; // bytes read so far, by socket
    RefusalLog m_refusals;
    uint m_ownUid = 0;
};

} // namespace fenlark::localbackend
