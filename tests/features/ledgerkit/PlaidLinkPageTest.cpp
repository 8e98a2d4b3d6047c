// The bank-link page as text, what each posted message means, the first outcome winning, and
// where the page and its pop-ups may go; no web engine needed.
#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"
#include "features/ledgerkit/banklink/rules/PlaidLinkPage.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace fenlark::bankconnections::linkpage {
namespace {

using Opt = std::optional<std::string>;

// A null from the page arrives as a valid QVariant that holds no text, which differs from a
// missing key. Both must read as absent.
QVariant null() { return QVariant::fromValue(nullptr); }

// Builds the expected exit. An error is attached only when a type or a code is given, so a display
// message passed alone is dropped, which is the rule the cases below check.
PlaidLinkExitDetails exitOf(Opt type, Opt code, Opt display, Opt status, Opt name, Opt message, Opt request, Opt session, Opt id)
{
    PlaidLinkExitDetails d;
    if (type || code)
        d.input.error = PlaidLinkExitError{type, code, display};
    d.input.status = status;
    d.input.institutionName = name;
    d.errorMessage = message;
    d.requestId = request;
    d.linkSessionId = session;
    d.institutionId = id;
    return d;
}

TEST(PlaidLinkPage, EachMessageMeansNothingASuccessOrAnExit)
{
    const QVariantMap fullExit{{"event", "exit"},           {"errorType", "ITEM_ERROR"},      {"errorCode", "INVALID_CREDENTIALS"},
                               {"errorMessage", "bad"},     {"displayMessage", "Try again"},  {"status", "requires_credentials"},
                               {"requestId", "req"},        {"linkSessionId", "ls"},          {"institutionId", "ins_1"},
                               {"institutionName", "Harbor"}};
    // A message must be a map whose event is text, otherwise it means nothing and the page keeps
    // waiting. Text other than "success" counts as an exit, even the misspelt "exti", so the flow
    // can still end. A success needs a text token: an empty one passes, a null one turns into a
    // synthetic exit. Fields of another kind, such as the number 7 for a name, read as absent.
    const struct
    {
        const char *name;
        QVariant message;
        Outcome outcome;
    } cases[] = {
        {"success", QVariantMap{{"event", "success"}, {"publicToken", "public-1"}, {"institutionId", "ins_1"}, {"institutionName", "Harbor"}},
         PlaidLinkSuccess{"public-1", "ins_1", "Harbor"}},
        {"an empty token counts; other kinds read as absent",
         QVariantMap{{"event", "success"}, {"publicToken", ""}, {"institutionId", null()}, {"institutionName", 7}},
         PlaidLinkSuccess{"", std::nullopt, std::nullopt}},
        {"success without a token", QVariantMap{{"event", "success"}, {"publicToken", null()}},
         syntheticExit("Link finished without a token.")},
        {"an open error wins over error fields",
         QVariantMap{{"event", "exit"}, {"openError", "ReferenceError: Plaid is not defined"}, {"errorCode", "X"}},
         syntheticExit("ReferenceError: Plaid is not defined")},
        {"a full exit", fullExit,
         exitOf("ITEM_ERROR", "INVALID_CREDENTIALS", "Try again", "requires_credentials", "Harbor", "bad", "req", "ls", "ins_1")},
        {"a display message alone is no error",
         QVariantMap{{"event", "exit"}, {"displayMessage", "only"}, {"status", "requires_credentials"}, {"errorMessage", "m"}},
         exitOf({}, {}, {}, "requires_credentials", {}, "m", {}, {}, {})},
        {"a misspelt event is an exit", QVariantMap{{"event", "exti"}, {"errorCode", "X"}}, exitOf({}, "X", {}, {}, {}, {}, {}, {}, {})},
        {"a text", QVariant(QStringLiteral("success")), std::monostate{}},
        {"a list", QVariantList{QStringLiteral("success")}, std::monostate{}},
        {"an event that is no text", QVariantMap{{"event", 5}, {"publicToken", "p"}}, std::monostate{}},
        {"no event", QVariantMap{{"publicToken", "p"}}, std::monostate{}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(outcomeOf(c.message), c.outcome) << c.name;
    const auto synthetic = syntheticExit("x");
    // A synthetic exit keeps its text out of the error's display message, which stays empty.
    EXPECT_EQ(synthetic.input.error, (PlaidLinkExitError{"INTERNAL", "LINK_OPEN_FAILED", std::nullopt}));
    EXPECT_FALSE(synthetic.sdkVersion);
}

TEST(PlaidLinkPage, TheFirstOutcomeWinsAndLaterPostsAreIgnored)
{
    PlaidLinkBridge bridge("link-sandbox", {QUrl("https://app.fenlark.test"), std::nullopt});
    std::vector<std::string> heard;
    QObject::connect(&bridge, &PlaidLinkBridge::succeeded, [&](const PlaidLinkSuccess &s) {
        // Posting from inside the handler checks that the bridge marks itself finished before it
        // announces the outcome. If it did so afterwards, this nested post would be taken as a
        // second outcome and "exit" would be heard.
        heard.push_back("success " + s.publicToken);
        // The page posting again while the owner handles the first outcome.
        bridge.post(QVariantMap{{"event", "exit"}});
    });
    QObject::connect(&bridge, &PlaidLinkBridge::exited, [&](const PlaidLinkExitDetails &) { heard.push_back("exit"); });
    QObject::connect(&bridge, &PlaidLinkBridge::finishedChanged, [&] { heard.push_back("finished"); });

    // Neither post has a text event, so the bridge must stay open for the success that follows.
    bridge.post(QVariantMap{{"event", 1}});
    bridge.post(QStringLiteral("noise"));
    EXPECT_FALSE(bridge.finished()) << "a message without a text event leaves the page waiting";
    bridge.post(QVariantMap{{"event", "success"}, {"publicToken", "public-1"}});
    bridge.post(QVariantMap{{"event", "exit"}, {"errorCode", "X"}});
    bridge.post(QVariantMap{{"event", "success"}, {"publicToken", "public-2"}});
    EXPECT_TRUE(bridge.finished());
    // The change of finished is announced before the outcome, and the nested post and the two
    // later ones leave no trace.
    EXPECT_EQ(heard, (std::vector<std::string>{"finished", "success public-1"}));
    // The same address is accepted by the popup rule on its own, so the refusal here comes from
    // the finished state.
    EXPECT_FALSE(bridge.allowsPopup(QUrl("https://secure.harbor.test/oauth"))) << "no window opens once the flow has ended";
}

TEST(PlaidLinkPage, TheTokenEntersOnlyAsAnEscapedStringLiteral)
{
    // Holds what could end a string or a script element early: a closing tag, a comment opening, a
    // quote, a backslash, and the UTF-8 bytes of the line separators U+2028 and U+2029.
    const std::string hostile = "link-</script><script>alert(1)</script>\xE2\x80\xA8\xE2\x80\xA9\"\\<!--";
    const QString literal = scriptStringLiteral(hostile);
    for (const QString &forbidden : {QStringLiteral("<"), QStringLiteral(">"), QString(QChar(0x2028)), QString(QChar(0x2029))})
        EXPECT_FALSE(literal.contains(forbidden)) << literal.toStdString();
    // The literal is wrapped in an array because QJsonDocument reads an array or an object at the
    // top level, not a bare string.
    const auto parsed = QJsonDocument::fromJson(("[" + literal + "]").toUtf8());
    ASSERT_TRUE(parsed.isArray()) << literal.toStdString();
    EXPECT_EQ(parsed.array().at(0).toString().toStdString(), hostile) << "the literal reads back as the token";
    EXPECT_EQ(scriptStringLiteral("\xFF\xFE"), QStringLiteral("\"\"")) << "not UTF-8: an empty token";

    const QString html = pageHtml({hostile, QUrl("http://127.0.0.1:4711/ignored"), QStringLiteral("n0nce")});
    // The token may appear once and in its escaped form. If it got in raw, its own closing tag
    // would raise the count of script ends above two.
    EXPECT_EQ(html.count(literal), 1);
    EXPECT_EQ(html.count(QStringLiteral("</script>")), 2) << "only the page's own two script elements end";
    EXPECT_FALSE(html.contains(QStringLiteral("alert(1)</script>")));
    // The path "/ignored" is dropped: the script address is made from the scheme, host and port
    // plus a fixed path.
    EXPECT_TRUE(html.contains(QStringLiteral(R"(src="http://127.0.0.1:4711/link/v2/stable/link-initialize.js")")));
    EXPECT_EQ(html.count(QStringLiteral("nonce=\"n0nce\"")), 3);
    EXPECT_TRUE(html.contains(QStringLiteral("channel.objects.fenlarkPlaid")));
    EXPECT_TRUE(html.contains(QStringLiteral("html, body { margin: 0; background: transparent; }")));
}

TEST(PlaidLinkPage, OnlyTheScriptHostAndTheNoncedScriptsMayRun)
{
    EXPECT_EQ(scriptOriginFor(std::nullopt), QUrl("https://cdn.plaid.com"));
    // An embedded address is reduced to its origin, and with none given the public script host is
    // used.
    EXPECT_EQ(scriptOriginFor(QUrl("http://127.0.0.1:4711/link/v2")), QUrl("http://127.0.0.1:4711"));
    const QString csp = contentSecurityPolicy(QUrl("https://cdn.plaid.com"), QStringLiteral("n0nce"));
    // Everything is refused by default, and scripts run by nonce or from the given host. An
    // "unsafe" keyword or a wildcard would open the policy to scripts the page did not write.
    EXPECT_TRUE(csp.startsWith(QStringLiteral("default-src 'none'; script-src 'nonce-n0nce' https://cdn.plaid.com;"))) << csp.toStdString();
    EXPECT_FALSE(csp.contains(QStringLiteral("unsafe"))) << csp.toStdString();
    EXPECT_FALSE(csp.contains(QStringLiteral("*")));
    const QString html = pageHtml({"t", QUrl("https://cdn.plaid.com"), QStringLiteral("n0nce")});
    // The page carries the same policy text, escaped for HTML, so the function checked above and
    // the page cannot drift apart.
    EXPECT_TRUE(html.contains(csp.toHtmlEscaped()));

    const QString a = newNonce();
    EXPECT_EQ(a.size(), 22);
    // Each call must give a fresh value, as a nonce that repeats could be known before the page is
    // made.
    EXPECT_NE(a, newNonce());
}

TEST(PlaidLinkPage, WhereThePageAndItsPopupsMayGo)
{
    const QUrl origin("https://app.fenlark.test");
    // The main frame stays on the origin, where scheme, host and port all count: port 443 equals
    // the https default, while 8443 or plain http is refused. A frame inside the page may load the
    // script host's address.
    const struct
    {
        const char *target;
        bool mainFrame;
        bool allowed;
    } navigations[] = {
        {"https://app.fenlark.test/link", true, true},
        {"https://app.fenlark.test:443/", true, true},
        {"https://evil.test/", true, false},
        {"http://app.fenlark.test/", true, false},
        {"https://app.fenlark.test:8443/", true, false},
        {"https://cdn.plaid.com/link/v2/stable/link.html", false, true},
    };
    for (const auto &n : navigations)
        EXPECT_EQ(allowsNavigation(QUrl(n.target), origin, n.mainFrame), n.allowed) << n.target;

    const QUrl responder("http://127.0.0.1:4711");
    // An https target may open whether or not a responder is embedded. Plain http is accepted for
    // the embedded responder alone, port included, so 9999 is refused where 4711 passes. Other
    // schemes and an empty address are refused.
    const struct
    {
        const char *target;
        std::optional<QUrl> embedded;
        bool allowed;
    } popups[] = {
        {"https://secure.harbor.test/oauth", std::nullopt, true},
        {"http://127.0.0.1:4711/link/sandbox/sign-in", responder, true},
        {"http://127.0.0.1:4711/link/sandbox/sign-in", std::nullopt, false},
        {"http://127.0.0.1:9999/", responder, false},
        {"http://harbor.test/", responder, false},
        {"javascript:alert(1)", responder, false},
        {"file:///etc/passwd", responder, false},
        {"data:text/html,hi", responder, false},
        {"", responder, false},
    };
    for (const auto &p : popups)
        EXPECT_EQ(allowsPopup(QUrl(p.target), p.embedded), p.allowed) << p.target;

    // The bridge applies the same rules with the origin and responder it was built with, so
    // callers pass just the target.
    PlaidLinkBridge bridge("t", {origin, responder});
    EXPECT_TRUE(bridge.allowsPopup(QUrl("http://127.0.0.1:4711/x")));
    EXPECT_FALSE(bridge.allowsNavigation(QUrl("https://evil.test"), true));
    // The web view loads the page as a data URL of its text: that one, and no other, is the page.
    const auto dataUrl = [](const char *mediaType, const QString &html) {
        // The text is percent-encoded before it becomes a URL. Left raw, a "#" in the page would
        // start a fragment and a "%" would read as an escape, and the address would no longer hold
        // the whole page.
        return QUrl::fromEncoded("data:" + QByteArray(mediaType) + "," + html.toUtf8().toPercentEncoding());
    };
    // The load is accepted by its exact content and kind. One added script, a plain-text type or a
    // base64 form of the same text is refused. This also needs pageHtml to return the same text on
    // every call, so a bridge must keep one nonce for its lifetime.
    const struct
    {
        const char *name;
        QUrl target;
        bool allowed;
    } loads[] = {
        {"the page itself", dataUrl("text/html;charset=UTF-8", bridge.pageHtml()), true},
        {"another page", dataUrl("text/html;charset=UTF-8", bridge.pageHtml() + QStringLiteral("<script>1</script>")), false},
        {"the page's text as another kind", dataUrl("text/plain", bridge.pageHtml()), false},
        {"the page's text in base64", QUrl::fromEncoded("data:text/html;base64," + bridge.pageHtml().toUtf8().toBase64()), false},
    };
    for (const auto &l : loads)
        EXPECT_EQ(bridge.allowsNavigation(l.target, true), l.allowed) << l.name;
    // With a responder embedded, the page loads its script from there instead of the public host.
    EXPECT_TRUE(bridge.pageHtml().contains(QStringLiteral("http://127.0.0.1:4711/link/v2/stable/link-initialize.js")));
}

} // namespace
} // namespace fenlark::bankconnections::linkpage
