// The bank-link page's stand-in provider over loopback, as a browser would ask it: its script,
// the sign-in window's page, the public token a sign-in gives for a live link token, and what it
// refuses.
#include "InboxBackendTest.h"

#include "localbackend/functions/bankconnections/LinkResponder.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace fenlark::localbackend;
using fixture::s;

namespace {

// Plain copies of what a reply held, so the answer outlives the network object. A request that got
// no HTTP answer keeps status 0, which no check below mistakes for a refusal such as 403 or 404.
struct Answer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    // A body that is not a JSON object gives an empty object here, so a lookup finds nothing
    // instead of stopping the test.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

class LinkResponderTest : public fixture::InboxBackendTest
{
protected:
    void SetUp() override
    {
        // The base class goes first: the backend used on the next line is inherited from it.
        InboxBackendTest::SetUp();
        // The store reads the time from nowMs at each call, so a test ages tokens by adding to
        // nowMs and never sleeps.
        backend->store().setClock([this] { return double(nowMs); });
        // Requests go straight to loopback even on a machine with a system proxy.
        network.setProxy(QNetworkProxy::NoProxy);
    }

    // The path is appended to the origin as text, so it must begin with a slash, and a query
    // written in it becomes the URL's query.
    QUrl url(const char *path) const
    {
        return QUrl(backend->linkResponder().origin().toString() + QString::fromLatin1(path));
    }

    // Takes over the reply: waits for it, copies it into an Answer and schedules its deletion, so
    // callers must not touch it afterwards. The nested event loop keeps network events running
    // while the test waits.
    Answer finish(QNetworkReply *reply)
    {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A reply that has already finished will not signal again, and entering the loop for it
        // would wait forever.
        if (!reply->isFinished())
            loop.exec();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
        reply->deleteLater();
        return answer;
    }

    Answer get(const char *path) { return finish(network.get(QNetworkRequest(url(path)))); }

    // The defaults are a well-formed JSON post to the token path, so a test changes only the part
    // it wants refused.
    Answer post(const QByteArray &body, const QByteArray &contentType = "application/json", const char *path = LinkResponder::kPublicTokenPath)
    {
        QNetworkRequest request(url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        return finish(network.post(request, body));
    }

    // Ends a link session as the sign-in page does. The whole answer comes back, not just the
    // token, so refusals can be checked too.
    Answer mint(const QString &linkToken, const char *bank = "ins_lakeside")
    {
        return post(QJsonDocument(QJsonObject{{s("linkToken"), linkToken}, {s("institutionId"), s(bank)}}).toJson());
    }

    // Asks as the owner for a fresh link token. Entries in extra are inserted last and replace a
    // default of the same name; an itemId makes the session an update of that linked item.
    QString linkToken(const QJsonObject &extra = {})
    {
        QJsonObject args{{s("platform"), s("web")}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            args.insert(it.key(), it.value());
        return ok(owner->act("plaid:createLinkToken", args), "link token").toString();
    }

    // Id of the demo household's first item at the institution, or an empty string when there is
    // none.
    QString itemOf(const char *institutionId)
    {
        for (const auto &item : backend->store().select(DocumentQuery::from(s("plaidItems")).inHousehold(demo)))
            if (item.value(s("institutionId")).toString() == s(institutionId))
                return item.value(s("_id")).toString();
        return {};
    }

    qint64 nowMs = QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch();
    QNetworkAccessManager network;
};

TEST_F(LinkResponderTest, ServesTheScriptAndTheSignInWindowAsTheirKinds)
{
    const Answer script = get(LinkResponder::kScriptPath);
    EXPECT_EQ(script.status, 200);
    EXPECT_EQ(script.contentType, "text/javascript; charset=utf-8");
    EXPECT_TRUE(script.body.contains("window.Plaid = { create: create }"));
    EXPECT_TRUE(script.body.contains("Lakeside Bank")) << "the chooser offers the sandbox banks";
    // The placeholder must have been replaced by the bank list before the script was sent.
    EXPECT_FALSE(script.body.contains("@BANKS@"));

    const Answer page = get(LinkResponder::kSignInPagePath);
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    EXPECT_TRUE(page.body.contains("Ridgeline Bank"));
    EXPECT_FALSE(page.body.contains("@NONCE@"));
}

TEST_F(LinkResponderTest, ALiveLinkTokenGivesOnePublicTokenForItsMember)
{
    const QString link = linkToken();
    const Answer first = mint(link);
    ASSERT_EQ(first.status, 200) << first.body.constData();
    const QString publicToken = first.json().value(s("publicToken")).toString();
    ASSERT_FALSE(publicToken.isEmpty());
    EXPECT_FALSE(publicToken.contains(link));

    const Answer again = mint(link);
    EXPECT_EQ(again.status, 403) << "a link token's session ends once";
    EXPECT_EQ(again.json().value(s("error")).toObject().value(s("error_code")).toString(), s("INVALID_LINK_TOKEN"));

    // The public token is its member's: a neighbour cannot exchange it, the owner can.
    const auto foreign = neighbour->act("plaid:exchangePublicToken", {{s("publicToken"), publicToken}});
    // Two layers: the optional says an answer arrived, its content says whether the call was
    // accepted. The neighbour must get an answer, and it must be a refusal.
    ASSERT_TRUE(foreign);
    EXPECT_FALSE(*foreign);
    // Runs after the neighbour's attempt, so it also shows that a refused exchange does not use
    // the token up.
    const auto exchanged = ok(owner->act("plaid:exchangePublicToken", {{s("publicToken"), publicToken}}), "exchange");
    EXPECT_EQ(exchanged.toObject().value(s("status")).toString(), s("linked"));
}

TEST_F(LinkResponderTest, RefusesTokensThatAreNotLiveLinkTokens)
{
    const QString expired = linkToken();
    // Minted from a link token of its own, so the expired case's token stays unspent and age is
    // its only flaw.
    const QString published = mint(linkToken()).json().value(s("publicToken")).toString();
    ASSERT_FALSE(published.isEmpty());
    // Thirty-one minutes pass for the tokens above. The next one is requested after the jump and
    // is still live, so only its bank can be the reason for refusal.
    nowMs += 31 * 60'000;
    const QString unsupportedBank = linkToken();
    const struct {
        const char *name;
        QString token;
        const char *bank;
    } cases[] = {
        {"made up", s("link-local-0123456789abcdef"), "ins_lakeside"},
        {"empty", QString(), "ins_lakeside"},
        {"a public token", published, "ins_lakeside"},
        {"run out", expired, "ins_lakeside"},
        {"for a bank the page cannot link", unsupportedBank, "ins_pinecrest"},
    };
    // Counted after the setup's own mint, so the baseline already includes that token.
    const qint64 minted = backend->store().count(DocumentQuery::from(s("plaidPublicTokens")));
    for (const auto &c : cases) {
        const Answer answer = mint(c.token, c.bank);
        EXPECT_EQ(answer.status, 403) << c.name;
        EXPECT_FALSE(answer.json().contains(s("publicToken"))) << c.name;
    }
    EXPECT_EQ(backend->store().count(DocumentQuery::from(s("plaidPublicTokens"))), minted) << "nothing minted";
}

TEST_F(LinkResponderTest, EndingAnUpdateSessionRepairsTheLink)
{
    const QString harbor = itemOf("ins_harbor");
    // Puts the item into the state of a lost bank login directly in the store, for the update
    // session to repair.
    backend->store().patch(s("plaidItems"), harbor, {{s("status"), s("login_required")}, {s("error"), s("ITEM_LOGIN_REQUIRED")}});
    const Answer answer = mint(linkToken({{s("itemId"), harbor}}), "ins_harbor");
    ASSERT_EQ(answer.status, 200);
    const auto item = backend->store().get(s("plaidItems"), harbor);
    EXPECT_EQ(item->value(s("status")).toString(), s("active"));
    // Passes whether the error was removed or set to null; only a remaining text counts as
    // unrepaired.
    EXPECT_FALSE(item->value(s("error")).isString());
}

TEST_F(LinkResponderTest, RefusesPostsThatAreNotSmallJson)
{
    const QString link = linkToken();
    const QByteArray good = QJsonDocument(QJsonObject{{s("linkToken"), link}, {s("institutionId"), s("ins_lakeside")}}).toJson();
    QByteArray oversized = good;
    // Inserted right after the opening brace, so the body is still valid JSON with both real
    // fields. The padding alone has kMaxBodyBytes characters, which puts the whole over the limit
    // and leaves size as the only reason for 413.
    oversized.insert(1, QByteArray(" \"padding\": \"") + QByteArray(LinkResponder::kMaxBodyBytes, 'x') + "\",");
    const struct {
        const char *name;
        QByteArray body;
        QByteArray contentType;
        int status;
    } cases[] = {
        {"over 4 KiB", oversized, "application/json", 413},
        {"not JSON", "linkToken=" + link.toUtf8(), "application/json", 400},
        {"a JSON list", "[]", "application/json", 400},
        {"a form", good, "application/x-www-form-urlencoded", 415},
        {"plain text", good, "text/plain", 415},
    };
    for (const auto &c : cases)
        EXPECT_EQ(post(c.body, c.contentType).status, c.status) << c.name;
    // The same link token was in the oversized, form and plain-text bodies; it still mints because
    // those were refused before it was spent.
    EXPECT_EQ(mint(link).status, 200) << "the refusals spent nothing";
}

TEST_F(LinkResponderTest, AnswersOtherPathsAndMethodsWithNotFound)
{
    // Near misses count as other paths: a trailing slash, capital letters or an added query on the
    // script's path is not the script.
    for (const char *path : {"/", "/link/v2/stable/", "/link/v2/stable/link-initialize.js/", "/link/v2/stable/LINK-INITIALIZE.JS",
                             "/link/v2/stable/link-initialize.js?token=x", "/favicon.ico", "/api/sync"})
        EXPECT_EQ(get(path).status, 404) << path;
    EXPECT_EQ(post("{}", "application/json", LinkResponder::kScriptPath).status, 404);
    // The token path exists for posts only; a GET gets the same 404 as an unknown path.
    EXPECT_EQ(finish(network.get(QNetworkRequest(url(LinkResponder::kPublicTokenPath)))).status, 404);
}

TEST_F(LinkResponderTest, RefusesAForeignOriginOrHost)
{
    const QString link = linkToken();
    QNetworkRequest request(url(LinkResponder::kPublicTokenPath));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QByteArray body = QJsonDocument(QJsonObject{{s("linkToken"), link}, {s("institutionId"), s("ins_lakeside")}}).toJson();

    request.setRawHeader("Origin", "https://elsewhere.example");
    EXPECT_EQ(finish(network.post(request, body)).status, 403);
    QNetworkRequest script(url(LinkResponder::kScriptPath));
    // The connection still goes to loopback; only the host name the request claims is different.
    script.setRawHeader("Host", "rebound.example:80");
    EXPECT_EQ(finish(network.get(script)).status, 403);

    // Replaces the foreign Origin on the same request. Body and link token are unchanged, so the
    // 200 shows that the header alone caused the earlier 403 and that the refusal left the token
    // unspent.
    request.setRawHeader("Origin", backend->linkResponder().origin().toString().toLatin1());
    EXPECT_EQ(finish(network.post(request, body)).status, 200) << "its own page's post";
}

} // namespace
