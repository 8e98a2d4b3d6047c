#include "localbackend/functions/bankconnections/LinkResponder.h"

#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/LocalBackendLogging.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/sync/LoopbackPeer.h"
#include "localbackend/functions/bankconnections/SandboxBanks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Counts the request line and headers up to, but not including, the blank line that ends them.
constexpr qsizetype kMaxHeaderBytes = 8 * 1024;
// An oversized body of up to this much is read and dropped before the refusal goes out: closing
// on unread bytes resets the connection, and the client would lose the answer.
constexpr qsizetype kMaxDrainBytes = 64 * 1024;
// Limits only the sockets still sending their request; one being answered has already left
// m_pending and no longer counts.
constexpr std::size_t kMaxSockets = 64;
// Runs from the moment the connection is accepted and is not restarted by arriving data, so a
// client that trickles bytes still has ten seconds in total.
constexpr int kRequestDeadlineMs = 10'000;

// The bank that signs in through a window of its own, and one the page lists but cannot link.
const auto kPopupBank = u"ins_ridgeline"_s;
// Kept apart from sandboxBanks(): chooserBanks adds it by hand, and the script ends the flow with
// INSTITUTION_NOT_SUPPORTED when it is picked, before any token is asked for.
const auto kUnsupportedBankId = u"ins_pinecrest"_s;
const auto kUnsupportedBankName = u"Pinecrest Credit Union"_s;

// A JSON value as a script literal: "<" and the two line separators escaped too, so no text of
// it can end the script element or a line of the script.
QByteArray scriptLiteral(const QJsonValue &value)
{
    QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    json = json.mid(1, json.size() - 2);
    // In compact JSON this character and the two separators below can occur only inside strings,
    // where the escape stands for the same character, so the script reads back the value
    // unchanged.
    json.replace("<", "\\u003c");
    // The three bytes are U+2028 in UTF-8, the encoding toJson writes; the next line does the same
    // for U+2029.
    json.replace("\xE2\x80\xA8", "\\u2028");
    json.replace("\xE2\x80\xA9", "\\u2029");
    return json;
}

// Sixteen random bytes from the system generator, as 24 base64 characters. It has to be drawn anew
// for each page, since a nonce that repeats could be known in advance.
QByteArray nonce()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toBase64();
}

// Builds the list the script reads as BANKS. The key names are a contract with that script: it
// shows name, branches on supported and popup, posts institutionId back, and copies accounts into
// the metadata handed to onSuccess.
QJsonArray chooserBanks()
{
    QJsonArray banks;
    for (const auto &bank : sandboxBanks()) {
        QJsonArray accounts;
        for (const auto &account : bank.accounts)
            accounts.append(QJsonObject{{u"id"_s, account.key}, {u"name"_s, account.name}, {u"mask"_s, account.mask},
                                        {u"type"_s, account.type}});
        // Exactly the bank whose id equals kPopupBank signs in through its own window; the others
        // use the form inside the chooser card.
        banks.append(QJsonObject{{u"institutionId"_s, bank.institutionId},
                                 {u"name"_s, bank.institutionName},
                                 {u"popup"_s, bank.institutionId == kPopupBank},
                                 {u"supported"_s, true},
                                 {u"accounts"_s, accounts}});
    }
    // Comes last in the chooser. Its empty account list is never read, because choosing this bank
    // exits before a success can be reported.
    banks.append(QJsonObject{{u"institutionId"_s, kUnsupportedBankId},
                             {u"name"_s, kUnsupportedBankName},
                             {u"popup"_s, false},
                             {u"supported"_s, false},
                             {u"accounts"_s, QJsonArray()}});
    return banks;
}

// The stand-in of the provider's script: `Plaid.create` with the token and callbacks, a handler
// with `open`, `exit` and `destroy`, a chooser drawn over the page, and the provider's callback
// arguments (snake_case error and metadata).
constexpr auto kScript = R"JS((function () {
  "use strict";
  var ORIGIN = @ORIGIN@;
  var BANKS = @BANKS@;
  var MINT_URL = ORIGIN + @MINT_PATH@;
  var SIGN_IN_URL = ORIGIN + @SIGN_IN_PATH@;
  var SANDBOX_USER = "user_good";
  var SANDBOX_PASSWORD = "pass_good";
  var WRONG_SIGN_IN = "The provided credentials were not correct. Please try again.";

  function randomId(prefix) {
    var bytes = new Uint8Array(8);
    window.crypto.getRandomValues(bytes);
    return prefix + Array.prototype.map.call(bytes, function (b) { return ("0" + b.toString(16)).slice(-2); }).join("");
  }
  function error(type, code, message, display) {
    return { error_type: type, error_code: code, error_message: message, display_message: display };
  }
  function el(tag, attrs, children) {
    var node = document.createElement(tag);
    Object.keys(attrs || {}).forEach(function (key) {
      if (key === "text") node.textContent = attrs[key];
      else if (key === "style") node.style.cssText = attrs[key];
      else node.setAttribute(key, attrs[key]);
    });
    (children || []).forEach(function (child) { node.appendChild(child); });
    return node;
  }
  var BUTTON = "display:block;box-sizing:border-box;width:100%;margin:6px 0;padding:10px 12px;border:1px solid #d0d4dc;border-radius:8px;" +
               "background:#fff;color:#111;font:14px system-ui,sans-serif;text-align:left;cursor:pointer";

  function create(options) {
    options = options || {};
    var token = typeof options.token === "string" ? options.token : "";
    var onSuccess = typeof options.onSuccess === "function" ? options.onSuccess : function () {};
    var onExit = typeof options.onExit === "function" ? options.onExit : function () {};
    var linkSessionId = randomId("link-session-");
    var root = null, card = null, popup = null, popupBank = null, finished = false, status = null, bank = null;

    function metadata() {
      return {
        institution: bank ? { name: bank.name, institution_id: bank.institutionId } : null,
        status: status, link_session_id: linkSessionId, request_id: randomId("req-")
      };
    }
    function teardown() {
      window.removeEventListener("message", onMessage);
      if (popup && !popup.closed) popup.close();
      popup = null;
      if (root && root.parentNode) root.parentNode.removeChild(root);
      root = card = null;
    }
    function finishExit(err) {
      if (finished) return;
      finished = true;
      var meta = metadata();
      teardown();
      onExit(err, meta);
    }
    function finishSuccess(publicToken) {
      if (finished) return;
      finished = true;
      var meta = metadata();
      meta.accounts = bank.accounts.map(function (a) {
        return { id: a.id, name: a.name, mask: a.mask, type: a.type, subtype: null };
      });
      teardown();
      onSuccess(publicToken, meta);
    }
    function screen(title, children) {
      if (!card) return;
      card.textContent = "";
      card.appendChild(el("div", { style: "display:flex;align-items:center;justify-content:space-between;margin-bottom:12px" }, [
        el("strong", { text: title, style: "font-size:17px" }),
        (function () {
          var close = el("button", { type: "button", "aria-label": "Close", text: "\u00d7",
                                     style: "border:0;background:none;font-size:20px;cursor:pointer;color:#555" });
          close.addEventListener("click", function () { finishExit(null); });
          return close;
        })()
      ]));
      children.forEach(function (child) { card.appendChild(child); });
    }
    function button(label, action) {
      var b = el("button", { type: "button", text: label, style: BUTTON });
      b.addEventListener("click", action);
      return b;
    }
    function chooser() {
      if (popup && !popup.closed) popup.close();
      popup = null;
      bank = null;
      status = null;
      screen("Select your bank", BANKS.map(function (candidate) {
        return button(candidate.name, function () { choose(candidate); });
      }));
    }
    function choose(candidate) {
      bank = candidate;
      if (!candidate.supported) {
        status = "institution_not_supported";
        finishExit(error("INSTITUTION_ERROR", "INSTITUTION_NOT_SUPPORTED",
                         "this institution is not currently supported", null));
      } else if (candidate.popup) {
        status = "requires_oauth";
        popupBank = candidate;
        popup = window.open(SIGN_IN_URL, "_blank", "width=520,height=720");
        screen(candidate.name, [
          el("p", { text: "Continue signing in to " + candidate.name + " in the window that opened." }),
          button("Back", chooser)
        ]);
      } else {
        status = "requires_credentials";
        signIn(candidate);
      }
    }
    function signIn(candidate) {
      var user = el("input", { type: "text", name: "username", autocomplete: "off", "aria-label": "Username",
                               placeholder: "Username", style: BUTTON });
      var password = el("input", { type: "password", name: "password", "aria-label": "Password", placeholder: "Password",
                                   style: BUTTON });
      // As the provider does, a wrong sign-in is said on the form and the person tries again;
      // the flow ends only when they close it.
      var problem = el("p", { role: "alert", style: "display:none;color:#b42318;font-size:13px" });
      var form = el("form", {}, [
        el("p", { text: "Sandbox sign-in: " + SANDBOX_USER + " / " + SANDBOX_PASSWORD, style: "color:#555;font-size:13px" }),
        problem, user, password,
        el("button", { type: "submit", text: "Submit", style: BUTTON + ";background:#111;color:#fff;text-align:center" })
      ]);
      form.addEventListener("submit", function (event) {
        event.preventDefault();
        if (user.value === SANDBOX_USER && password.value === SANDBOX_PASSWORD) return mint();
        problem.textContent = WRONG_SIGN_IN;
        problem.style.display = "block";
        password.value = "";
        password.focus();
      });
      screen(candidate.name, [form, button("Back", chooser)]);
    }
    function mint() {
      screen(bank.name, [el("p", { text: "Connecting\u2026" })]);
      fetch(MINT_URL, {
        method: "POST", credentials: "omit", cache: "no-store",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ linkToken: token, institutionId: bank.institutionId })
      }).then(function (response) {
        return response.json().then(function (body) { return { ok: response.ok, body: body || {} }; });
      }).then(function (answer) {
        if (answer.ok && typeof answer.body.publicToken === "string") finishSuccess(answer.body.publicToken);
        else finishExit(answer.body.error || error("INVALID_INPUT", "INVALID_LINK_TOKEN", "link token is invalid", null));
      }, function () {
        finishExit(error("API_ERROR", "INTERNAL_SERVER_ERROR", "the sandbox could not be reached", null));
      });
    }
    function onMessage(event) {
      if (finished || !popup || event.source !== popup || event.origin !== ORIGIN) return;
      var data = event.data;
      if (!data || data.type !== "fenlark-sandbox-sign-in" || bank !== popupBank) return;
      popup = null;
      if (data.result === "signed-in") mint();
      else chooser();
    }

    return {
      open: function () {
        if (finished || root) return;
        window.addEventListener("message", onMessage);
        card = el("div", { role: "dialog", "aria-label": "Connect your bank",
                           style: "width:min(360px,90vw);max-height:90vh;overflow:auto;padding:20px;border-radius:14px;" +
                                  "background:#f7f8fa;color:#111;font:14px system-ui,sans-serif;box-shadow:0 8px 30px rgba(0,0,0,.25)" });
        // No backdrop of its own: the page is transparent and the sheet that holds it shows through.
        root = el("div", { style: "position:fixed;inset:0;display:flex;align-items:center;justify-content:center;" +
                                  "z-index:2147483647" }, [card]);
        document.body.appendChild(root);
        chooser();
      },
      exit: function () { finishExit(null); },
      destroy: function () { finished = true; teardown(); }
    };
  }

  window.Plaid = { create: create };
})();
)JS";

// The sign-in window of the bank that signs in through a window of its own: it tells the page
// that opened it how the sign-in went, then closes. It carries no token.
constexpr auto kSignInPage = R"HTML(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Connect your bank</title>
<style nonce="@NONCE@">body{margin:0;font:14px system-ui,sans-serif;background:#f7f8fa;color:#111}
main{max-width:360px;margin:48px auto;padding:20px}input,button{display:block;width:100%;box-sizing:border-box;margin:6px 0;
padding:10px 12px;border:1px solid #d0d4dc;border-radius:8px;font:inherit}button{background:#111;color:#fff;cursor:pointer}
button.secondary{background:#fff;color:#111}p{color:#555}#problem{color:#b42318}</style></head>
<body><main><h1>@BANK@</h1><p>Sandbox sign-in: user_good / pass_good</p>
<p id="problem" role="alert" hidden>The provided credentials were not correct. Please try again.</p>
<form id="sign-in"><input id="username" type="text" autocomplete="off" aria-label="Username" placeholder="Username">
<input id="password" type="password" aria-label="Password" placeholder="Password"><button type="submit">Sign in</button>
<button id="cancel" class="secondary" type="button">Cancel</button></form></main>
<script nonce="@NONCE@">(function () {
  "use strict";
  function tell(result) {
    if (window.opener) window.opener.postMessage({ type: "fenlark-sandbox-sign-in", result: result }, "*");
    window.close();
  }
  document.getElementById("sign-in").addEventListener("submit", function (event) {
    event.preventDefault();
    var password = document.getElementById("password");
    if (document.getElementById("username").value === "user_good" && password.value === "pass_good")
      return tell("signed-in");
    // A wrong sign-in stays in this window, said on the page, for another try.
    document.getElementById("problem").hidden = false;
    password.value = "";
    password.focus();
  });
  document.getElementById("cancel").addEventListener("click", function () { tell("cancelled"); });
})();</script></body></html>
)HTML";

// A status without a case here reads "Service Unavailable", which is right for the 503 that mint
// sends. Any other new status needs its own case, or both its status line and its plain-text body
// will be wrong.
const char *reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 431: return "Request Header Fields Too Large";
    default: return "Service Unavailable";
    }
}

// Builds the whole answer, head and body, as one byte string. extraHeaders must be complete header
// lines that each end in CRLF, because the blank line that ends the head follows directly after
// them.
QByteArray response(int status, const QByteArray &contentType, const QByteArray &body, const QByteArray &extraHeaders = {})
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    out += "Content-Type: " + contentType + "\r\n";
    // The size is in bytes, not characters, because the body is already encoded; a bank name with
    // an accented letter still gets the right length.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    // "Connection: close" tells the client what sendAndClose does anyway: a second request needs a
    // new connection.
    out += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n";
    out += extraHeaders;
    out += "\r\n";
    return out + body;
}

QByteArray jsonResponse(int status, const QJsonObject &body)
{
    return response(status, "application/json; charset=utf-8", QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QByteArray plainResponse(int status) { return response(status, "text/plain; charset=utf-8", reasonPhrase(status)); }

// Each connection carries one request: the answer goes out, then the socket closes and goes.
void sendAndClose(QTcpSocket *socket, const QByteArray &answer)
{
    // write only queues the bytes. disconnectFromHost waits until they are sent before it closes,
    // where abort would throw them away. The deleteLater connection is made before the close,
    // since the disconnected signal may come at once when nothing is left to send.
    socket->write(answer);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
}

// The same four fields as the script's own error() helper, wrapped in "error". The script passes
// that inner object straight to the app's onExit, so the field names must stay as they are.
QJsonObject linkError(const char *type, const char *code, const char *message)
{
    return {{u"error"_s, QJsonObject{{u"error_type"_s, QString::fromLatin1(type)},
                                     {u"error_code"_s, QString::fromLatin1(code)},
                                     {u"error_message"_s, QString::fromLatin1(message)},
                                     {u"display_message"_s, QJsonValue::Null}}}};
}

} // namespace

// One parsed request. The byte arrays are its own, so it stays usable after the buffer it was cut
// from has been erased from m_pending.
struct LinkResponder::Request {
    QByteArray method;
    // The target as sent, with any query string still on it. Paths are compared whole, so a known
    // path followed by "?x=1" matches none and gets 404.
    QByteArray target;
    QMap<QByteArray, QByteArray> headers; // names lower-cased
    // Filled only for a POST to kPublicTokenPath; for other requests it stays empty, whatever the
    // client sent.
    QByteArray body;
};

// Sets up the server object and notes the user this process runs as, which onNewConnection
// compares with the owner of each connection. Nothing is accepted until listen is called.
LinkResponder::LinkResponder(LocalSyncServer &server, LocalDocumentStore &db, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_db(db)
    , m_tcp(std::make_unique<QTcpServer>())
    , m_ownUid(::getuid())
{
    connect(m_tcp.get(), &QTcpServer::newConnection, this, &LinkResponder::onNewConnection);
}

LinkResponder::~LinkResponder()
{
    // Disconnecting from this object comes before abort: abort emits disconnected, and drop would
    // then erase the entry from the map this loop is walking. Sockets already being answered are
    // not in the map; they are children of the QTcpServer and go with it.
    for (auto &[socket, bytes] : m_pending) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_pending.clear();
}

// Binds the IPv4 loopback address only. Port 0 lets the system pick a free port, which port() then
// reports. A port that cannot be bound is logged and gives false.
bool LinkResponder::listen(quint16 port)
{
    if (!m_tcp->listen(QHostAddress::LocalHost, port)) {
        qCWarning(lcLocalBackend) << "link responder cannot listen on 127.0.0.1:" << port << m_tcp->errorString();
        return false;
    }
    return true;
}

quint16 LinkResponder::port() const { return m_tcp->serverPort(); }

QUrl LinkResponder::origin() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(port())); }

void LinkResponder::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = m_tcp->nextPendingConnection()) {
        // The client's end of the connection is given first and this server's end second, so the
        // user asked about is the one who owns the client's socket.
        const auto uid = LoopbackPeer::ownerUid({socket->peerAddress(), socket->peerPort()},
                                                {socket->localAddress(), socket->localPort()});
        // An owner that cannot be found counts as a stranger. A refused connection is cut without
        // an HTTP answer and never enters m_pending; with 64 requests still arriving, the 65th
        // connection ends here.
        if (!uid || *uid != m_ownUid || m_pending.size() >= kMaxSockets) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_pending.emplace(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
        // A request must arrive whole in time; a socket that dawdles loses its place.
        QTimer::singleShot(kRequestDeadlineMs, socket, [this, socket] { drop(socket); });
    }
}

// Gives up on a request that has not arrived whole, on a disconnect or at the deadline. The erase
// doubles as the test: a socket already answered or dropped is not in the map, so a late timer
// does not cut off an answer on its way out.
void LinkResponder::drop(QTcpSocket *socket)
{
    if (m_pending.erase(socket) == 0)
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

// Runs whenever bytes arrive and parses the buffer again from its start, so a request may be split
// at any point. Returning without an answer means waiting for more, with the deadline as the
// limit; the other ways out take the socket off m_pending and answer it.
void LinkResponder::onReadable(QTcpSocket *socket)
{
    const auto found = m_pending.find(socket);
    if (found == m_pending.end())
        return;
    QByteArray &bytes = found->second;
    // Caps the whole buffer at 8192 + 4 + 65536 = 73732 bytes. That is just enough for the longest
    // header allowed, its blank line and the longest body waited for, so a wait below can still be
    // met when the buffer is full.
    bytes += socket->read(kMaxHeaderBytes + 4 + kMaxDrainBytes - bytes.size());
    // Erasing the entry ends the life of the string that bytes refers to, so callers must return
    // at once after this and not touch bytes again.
    const auto finish = [&](const QByteArray &answer) {
        m_pending.erase(socket);
        socket->disconnect(this);
        sendAndClose(socket, answer);
    };
    const qsizetype headerEnd = bytes.indexOf("\r\n\r\n");
    // No blank line yet: up to 8192 bytes this is just an unfinished header, beyond that it is
    // refused without waiting for its end.
    if (headerEnd < 0) {
        if (bytes.size() > kMaxHeaderBytes)
            finish(plainResponse(431));
        return;
    }
    // Still needed when the end was found: one read can bring a 9000-byte header together with its
    // blank line, which the check above does not see.
    if (headerEnd > kMaxHeaderBytes)
        return finish(plainResponse(431));

    Request request;
    // Splitting on the line feed leaves a carriage return at the end of the lines, which trimmed()
    // takes off below.
    const QList<QByteArray> lines = bytes.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    // Exactly three parts are wanted, as in "GET /path HTTP/1.1". A doubled space yields an extra
    // empty part and so a 400.
    if (start.size() != 3 || !start[2].startsWith("HTTP/1."))
        return finish(plainResponse(400));
    request.method = start[0];
    request.target = start[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Refuses a line without a colon and one whose name is empty.
        if (colon <= 0)
            return finish(plainResponse(400));
        const QByteArray name = line.left(colon).trimmed().toLower();
        // A repeated header is refused rather than one of the two being chosen, so there is no
        // doubt which Host or Content-Length counts. Names are lower-cased first, so "Host" and
        // "host" are the same header.
        if (request.headers.contains(name))
            return finish(plainResponse(400));
        request.headers.insert(name, line.mid(colon + 1).trimmed());
    }
    // Only this responder's own host name: a page of another site that resolves its name to this
    // machine gets nothing.
    if (request.headers.value("host") != origin().authority().toLatin1())
        return finish(plainResponse(403));

    // Only this route has its body read. Other requests are answered as soon as their header is
    // complete.
    if (request.method == "POST" && request.target == kPublicTokenPath) {
        // A chunked body is not decoded here, so the client is told to send a length instead.
        if (request.headers.contains("transfer-encoding"))
            return finish(plainResponse(411));
        bool numeric = false;
        const QByteArray lengthText = request.headers.value("content-length");
        const qlonglong length = lengthText.toLongLong(&numeric);
        // A missing header gives an empty text, which is not a number, so it ends here as well.
        if (!numeric || length < 0)
            return finish(plainResponse(411));
        // Skips the four bytes of the blank line, CR LF CR LF.
        const qsizetype bodyStart = headerEnd + 4;
        // A body over the limit but within kMaxDrainBytes is first waited for in full; a longer
        // one is refused on its declared length alone.
        if (length > kMaxBodyBytes) {
            if (length <= kMaxDrainBytes && bytes.size() - bodyStart < length)
                return; // read to its end, then refused
            return finish(plainResponse(413));
        }
        if (bytes.size() - bodyStart < length)
            return; // more to come
        // Bytes beyond the declared length are left out, so a second request sent along on the
        // same connection is ignored.
        request.body = bytes.mid(bodyStart, qsizetype(length));
    }
    // From here the socket is no longer tracked: further data and the deadline do nothing to it,
    // and respond must see that it is answered and closed. bytes is no longer valid either, but
    // request has what it needs.
    m_pending.erase(socket);
    socket->disconnect(this);
    respond(socket, request);
}

// Picks the answer by exact method and target. The script and the page are built here and sent at
// the end; the token exchange sends its own answer from mint, hence the early return there.
void LinkResponder::respond(QTcpSocket *socket, const Request &request)
{
    QByteArray answer;
    if (request.method == "GET" && request.target == kScriptPath) {
        QByteArray script = kScript;
        // The placeholders stand in the script without quotes, because scriptLiteral supplies
        // them. They are filled per request, since the origin includes the port, which is known
        // only once the server listens.
        script.replace("@ORIGIN@", scriptLiteral(origin().toString()));
        script.replace("@BANKS@", scriptLiteral(chooserBanks()));
        script.replace("@MINT_PATH@", scriptLiteral(QString::fromLatin1(kPublicTokenPath)));
        script.replace("@SIGN_IN_PATH@", scriptLiteral(QString::fromLatin1(kSignInPagePath)));
        answer = response(200, "text/javascript; charset=utf-8", script);
    } else if (request.method == "GET" && request.target == kSignInPagePath) {
        // The same nonce must appear in the page's style and script tags and in the policy header;
        // if they differ, the browser applies neither.
        const QByteArray pageNonce = nonce();
        QByteArray page = kSignInPage;
        page.replace("@NONCE@", pageNonce);
        // Should the bank list not contain kPopupBank, the lookup gives null and the page shows an
        // empty heading.
        const SandboxBank *bank = sandboxBank(kPopupBank);
        page.replace("@BANK@", (bank ? bank->institutionName : QString()).toHtmlEscaped().toUtf8());
        // Everything not named is refused, so a new image, font or request on the page needs its
        // own entry here. form-action 'none' does not hinder the sign-in, whose submit handler
        // cancels the form's own sending.
        const QByteArray policy = "Content-Security-Policy: default-src 'none'; script-src 'nonce-" + pageNonce +
                                  "'; style-src 'nonce-" + pageNonce +
                                  "'; form-action 'none'; base-uri 'none'; frame-ancestors 'none'\r\n";
        answer = response(200, "text/html; charset=utf-8", page, policy);
    } else if (request.method == "POST" && request.target == kPublicTokenPath) {
        mint(socket, request);
        return;
    } else {
        // Also the answer to a known path with another method, such as a HEAD request or a
        // browser's OPTIONS preflight.
        answer = plainResponse(404);
    }
    sendAndClose(socket, answer);
}

// Checks the request from the outside in (origin, content type, JSON shape) before touching the
// store, and answers the socket exactly once on each way out. The early refusals are plain text,
// which the script cannot parse as JSON, so it reports them as INTERNAL_SERVER_ERROR; the 503 and
// the last 403 carry an error object that it passes on.
void LinkResponder::mint(QTcpSocket *socket, const Request &request)
{
    const auto send = [&](const QByteArray &answer) { sendAndClose(socket, answer); };
    // A page of this origin sends its Origin; one of any other is refused. Clients outside a
    // browser send none.
    if (request.headers.contains("origin") && request.headers.value("origin") != origin().toString().toLatin1())
        return send(plainResponse(403));
    // Parameters are cut off before the comparison: "application/json; charset=utf-8" counts as
    // "application/json".
    const QByteArray contentType = request.headers.value("content-type").split(';').value(0).trimmed().toLower();
    if (contentType != "application/json")
        return send(plainResponse(415));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(request.body, &parseError);
    // For text that is not an object this gives an empty one, so the two fields can be looked up
    // in the same condition that tests the parse.
    const QJsonObject body = doc.object();
    if (parseError.error != QJsonParseError::NoError || !doc.isObject() || !body.value(u"linkToken"_s).isString() ||
        !body.value(u"institutionId"_s).isString())
        return send(plainResponse(400));

    // Filled inside the write and read after it. It may hold a token even when the write was not
    // kept, so kept has to be tested first: a token whose session was not saved must not go out.
    std::optional<QString> publicToken;
    const bool kept = m_server.write([&] {
        publicToken = completeLinkSession(m_db, body.value(u"linkToken"_s).toString(),
                                          body.value(u"institutionId"_s).toString(), qint64(m_db.clock()()));
    });
    if (!kept)
        return send(jsonResponse(503, linkError("API_ERROR", "INTERNAL_SERVER_ERROR", "the sign-in could not be saved")));
    // An unknown, expired or used link token and a bank that is not offered all get the same
    // answer, so the client does not learn which it was. The log entry likewise names no token.
    if (!publicToken) {
        // The clock counts in milliseconds and the log is given seconds, so 1,700,000 becomes
        // 1,700.
        m_refusals.refused("no live link token, or a bank it cannot link", qint64(m_db.clock()()) / 1000,
                           RefusalLog::Subject::SignIn);
        return send(jsonResponse(403, linkError("INVALID_INPUT", "INVALID_LINK_TOKEN", "link token is invalid or expired")));
    }
    // The script takes the sign-in as done only if the status is OK and publicToken is a string,
    // so this key must match the one it reads.
    send(jsonResponse(200, {{u"publicToken"_s, *publicToken}}));
}

} // namespace fenlark::localbackend
