// The bank-link sheet in Chromium on the embedded backend's stand-in page: the page talks to the
// bridge over its channel through success, exit, close, an open error and a sign-in in a window
// of its own; a subframe and a pop-up reach nothing. Renders of the sheet on the stand-in page,
// light and dark, are left in the build folder to be looked at.
#include "features/bankconnections/PlaidLinkSheetMaker.h"
#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"
#include "features/bankconnections/store/PlaidConnectionsStore.h"
#include "localbackend/functions/bankconnections/LinkResponder.h"
#include "support/MemberLoopback.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJSValue>
#include <QQuickWindow>
#include <QTcpServer>

#include <memory>
#include <optional>
#include <variant>

namespace fenlark::bankconnections {
namespace {

using testing::QuickViewWindow;
using testing::waitFor;

// The page runs script asynchronously, so run() stores the result first and raises `answers` after
// it. C++ waits for the counter and not for the value, since a result may be undefined or equal to
// the one before.
constexpr auto kScene = R"QML(
import QtQuick
import Fenlark.LedgerKit.BankLink

// The sheet at its ideal size in the middle of the window, and a way to run script in a page.
Item {
    id: root
    required property PlaidLinkBridge bridge
    property var answer
    property int answers: 0

    function run(view: var, script: string) {
        view.runJavaScript(script, result => {
            root.answer = result;
            root.answers += 1;
        });
    }

    PlaidLinkSheet {
        objectName: "sheet"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width)
        height: Math.min(implicitHeight, parent.height)
        bridge: root.bridge
    }
}
)QML";

// What the stand-in's chooser shows once the page has opened the flow.
constexpr auto kChooserShown = R"JS(!!document.querySelector('[role=dialog]') &&
    document.querySelector('[role=dialog] strong').textContent === 'Select your bank')JS";

// Clicks the stand-in's button of that text or accessible name.
QString click(const char *label)
{
    // The label fills both places of %1 inside single quotes, so it must not contain a single
    // quote itself. The script returns false when no button matches, which lets the caller's
    // assertion fail at the click instead of at a later timeout.
    return QStringLiteral("(function () { var b = Array.from(document.querySelectorAll('button')).find(function (b) {"
                          " return b.textContent === '%1' || b.getAttribute('aria-label') === '%1'; });"
                          " if (b) b.click(); return !!b; })()")
        .arg(QString::fromUtf8(label));
}

QString signIn(const char *user, const char *password)
{
    return QStringLiteral("(function () { var f = document.querySelector('form'); if (!f) return false;"
                          " f.querySelector('[name=username],#username').value = '%1';"
                          " f.querySelector('[type=password]').value = '%2'; f.requestSubmit(); return true; })()")
        .arg(QString::fromUtf8(user), QString::fromUtf8(password));
}

// Posts `message` through a channel of the page's own, then marks the body once the bridge has
// answered a call made after it, so the post has been handled by then.
QString postThroughChannel(const char *message)
{
    // The message is inserted without quotes, so it has to be a JavaScript expression such as
    // {event: 'exit'}. The script returns true at once, before the channel is open, so a caller
    // must wait for the effect of the post.
    return QStringLiteral("(function () { new QWebChannel(qt.webChannelTransport, function (c) {"
                          " c.objects.fenlarkPlaid.post(%1);"
                          " c.objects.fenlarkPlaid.allowsPopup('https://bank.test/', function () {"
                          " document.body.setAttribute('data-posted', '1'); }); }); return true; })()")
        .arg(QString::fromUtf8(message));
}
constexpr auto kPosted = "document.body.getAttribute('data-posted') === '1'";

// Turns a table's null into an absent value, so a row can tell "not sent" from an empty text when
// compared with the exit's optional fields.
std::optional<std::string> text(const char *value) { return value ? std::optional<std::string>(value) : std::nullopt; }

class PlaidLinkSheetViewTest : public ::testing::Test
{
protected:
    // The loopback has to be running and signed in before the store is bound to it, as the link
    // tokens the tests ask for come through that store. The responder's origin is read last, from
    // the running backend.
    void SetUp() override
    {
        ASSERT_TRUE(loop.start());
        ASSERT_TRUE(loop.signIn());
        store.bind(loop.facade.get());
        responder = loop.local->linkResponder().origin();
    }

    // The window goes first, and the loop then settles while the bridge and the backend still
    // exist, so cleanup the window left queued does not run after they are gone.
    void TearDown() override
    {
        view.reset();
        QuickViewWindow::settle();
    }

    std::string linkToken()
    {
        std::optional<std::string> token;
        // The subscription is held in a variable until the wait is over, and the callback writes
        // into a local, so neither may outlive this function. On a timeout the test is marked
        // failed and an empty token is returned.
        auto call = store.createLinkToken().subscribe([&](std::string value) { token = std::move(value); });
        EXPECT_TRUE(waitFor([&] { return token.has_value(); })) << "no link token";
        return token.value_or(std::string());
    }

    // The sheet on a fresh link token, with the app's settings on the embedded backend.
    void show(QSize size = {1440, 900}, std::optional<PlaidLinkBridge::Settings> settings = std::nullopt)
    {
        // The old window is dropped before its bridge, because its QML holds a plain pointer to
        // it. Clearing the outcomes lets a test show the sheet several times and count each flow
        // on its own.
        view.reset();
        bridge.reset();
        outcomes.clear();
        PlaidLinkSheetMaker maker(settings.value_or(PlaidLinkSheetMaker::settingsFor(QUrl("https://fenlark.app"), responder)));
        // Made without a parent, so this pointer is its only owner.
        bridge.reset(maker.makeBridge(linkToken(), nullptr));
        // Connected before the window loads the page, so even an outcome that comes at once, such
        // as a script that fails to load, is recorded.
        QObject::connect(bridge.get(), &PlaidLinkBridge::succeeded, [this](const PlaidLinkSuccess &s) { outcomes.emplace_back(s); });
        QObject::connect(bridge.get(), &PlaidLinkBridge::exited, [this](const PlaidLinkExitDetails &d) { outcomes.emplace_back(d); });
        view = std::make_unique<QuickViewWindow>(kScene, QVariantMap{{"bridge", QVariant::fromValue(bridge.get())}}, size,
                                                 QStringLiteral(BANKCONNECTIONS_RENDER_DIR));
        ASSERT_TRUE(view->root());
        // Both items belong to the window and are looked up again on each show; pointers kept from
        // an earlier one are dangling.
        sheet = view->find(QStringLiteral("sheet"));
        page = view->find(QStringLiteral("plaidLinkWebView"));
        ASSERT_TRUE(sheet && page);
    }

    // Runs a script in a page and waits for its result. The counter is read before the call, so an
    // answer that comes back quickly is still seen as new.
    QVariant run(QObject *target, const QString &script)
    {
        const int before = view->root()->property("answers").toInt();
        QMetaObject::invokeMethod(view->root(), "run", Q_ARG(QVariant, QVariant::fromValue(target)), Q_ARG(QString, script));
        EXPECT_TRUE(waitFor([&] { return view->root()->property("answers").toInt() > before; })) << script.toStdString();
        QVariant answer = view->root()->property("answer");
        // Values that pass through a QML `var` can arrive wrapped as a QJSValue; unwrapping them
        // lets callers use toBool() and toString() directly.
        if (answer.canConvert<QJSValue>())
            answer = answer.value<QJSValue>().toVariant();
        return answer;
    }

    // The script is run again on every poll, so it should only look at the page. A click in it
    // could be repeated several times.
    bool until(QObject *target, const QString &script)
    {
        return waitFor([&] { return run(target, script).toBool(); });
    }

    // Shows the sheet and waits for the stand-in's bank chooser.
    void showChooser(QSize size = {1440, 900})
    {
        show(size);
        ASSERT_TRUE(until(page, QString::fromLatin1(kChooserShown)));
    }

    // The pop-up's web view once its sign-in page is up.
    QQuickItem *openPopup()
    {
        // This bank signs in through a window of its own, unlike "Lakeside Bank", whose form
        // appears inside the sheet.
        EXPECT_TRUE(run(page, click("Ridgeline Bank")).toBool());
        // Waits for the window and for the sheet's own count, which need not change at the same
        // moment.
        EXPECT_TRUE(waitFor([&] { return popupWindow() && popupCount() == 1; })) << "no pop-up";
        QQuickWindow *popup = popupWindow();
        // An EXPECT does not stop the function, so a missing pop-up has to pass through as null.
        // Callers assert on the returned view.
        QQuickItem *popupPage = popup ? pageOf(popup) : nullptr;
        EXPECT_TRUE(popupPage && until(popupPage, QStringLiteral("!!document.getElementById('sign-in')")));
        return popupPage;
    }

    // True once the sheet counts no pop-up and no visible window is left, so neither a stale count
    // nor a forgotten window passes.
    bool popupsClosed() { return waitFor([&] { return popupCount() == 0 && !popupWindow(); }); }

    int popupCount() const { return sheet->property("popupCount").toInt(); }

    std::vector<QQuickWindow *> popupWindows() const
    {
        std::vector<QQuickWindow *> shown;
        // Looks through the application's windows instead of asking the sheet, which gives a
        // second source to check its count against. A window that is hidden but not yet deleted is
        // not taken as shown.
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (window->objectName() == QLatin1String("plaidLinkPopup") && window->isVisible())
                shown.push_back(qobject_cast<QQuickWindow *>(window));
        return shown;
    }
    QQuickWindow *popupWindow() const
    {
        const auto shown = popupWindows();
        return shown.empty() ? nullptr : shown.front();
    }
    static QQuickItem *pageOf(QQuickWindow *popup) { return testing::findItem(popup->contentItem(), u"plaidLinkPopupView"); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes before its bridge, and both before the store and the backend they work with.
    testing::MemberLoopback loop;
    PlaidConnectionsStore store;
    std::optional<QUrl> responder;
    std::unique_ptr<PlaidLinkBridge> bridge;
    std::unique_ptr<QuickViewWindow> view;
    QQuickItem *sheet = nullptr;
    QQuickItem *page = nullptr;
    // Successes and exits in the order they came. A size of 1 shows that the flow ended once, and
    // the front is what ended it.
    std::vector<std::variant<PlaidLinkSuccess, PlaidLinkExitDetails>> outcomes;
};


TEST_F(PlaidLinkSheetViewTest, EachWayThroughTheStandInEndsTheFlowOnce)
{
    // What the bridge should hand over. A null text expects the field to be absent, and a row with
    // no error type and no code expects an exit without any error.
    struct Ending
    {
        const char *event;
        const char *errorType;
        const char *errorCode;
        const char *status;
        const char *institutionName;
    };
    const struct
    {
        const char *name;
        std::vector<QString> steps;
        Ending ending;
    } cases[] = {
        {"a sign-in", {click("Lakeside Bank"), signIn("user_good", "pass_good")}, {"success", nullptr, nullptr, nullptr, "Lakeside Bank"}},
        {"a bank it cannot link",
         {click("Pinecrest Credit Union")},
         {"exit", "INSTITUTION_ERROR", "INSTITUTION_NOT_SUPPORTED", "institution_not_supported", "Pinecrest Credit Union"}},
        {"closed", {click("Close")}, {"exit", nullptr, nullptr, nullptr, nullptr}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new link token, bridge and window, since a finished flow cannot be used
        // again for the next one.
        showChooser();
        for (const QString &step : c.steps)
            ASSERT_TRUE(run(page, step).toBool()) << step.toStdString();
        ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
        EXPECT_TRUE(bridge->finished());
        if (std::string(c.ending.event) == "success") {
            const auto *success = std::get_if<PlaidLinkSuccess>(&outcomes.front());
            ASSERT_TRUE(success);
            // Fixed here and not in the table, because "a sign-in" is the only row that succeeds.
            EXPECT_EQ(success->institutionId, std::optional<std::string>("ins_lakeside"));
            EXPECT_EQ(success->institutionName, text(c.ending.institutionName));
            // The public token is the backend's: it exchanges for the new link.
            std::optional<ExchangeResult> exchanged;
            auto call = store.exchangePublicToken(success->publicToken, success->institutionId, success->institutionName, false)
                            .subscribe([&](ExchangeResult result) { exchanged = std::move(result); });
            ASSERT_TRUE(waitFor([&] { return exchanged.has_value(); }));
            EXPECT_FALSE(exchanged->itemId.empty());
        } else {
            const auto *exit = std::get_if<PlaidLinkExitDetails>(&outcomes.front());
            ASSERT_TRUE(exit);
            EXPECT_EQ(exit->input.error ? exit->input.error->errorType : std::nullopt, text(c.ending.errorType));
            EXPECT_EQ(exit->input.error ? exit->input.error->errorCode : std::nullopt, text(c.ending.errorCode));
            EXPECT_EQ(exit->input.status, text(c.ending.status));
            EXPECT_EQ(exit->input.institutionName, text(c.ending.institutionName));
            // The session id comes with a plain close as well, although such an exit has neither
            // an error nor a status.
            EXPECT_TRUE(exit->linkSessionId && !exit->linkSessionId->empty());
        }
        // Checked last, so on a success a second outcome that arrived during the exchange would be
        // counted too.
        EXPECT_EQ(outcomes.size(), 1u);
    }
}

// A wrong sign-in is said where it was typed and the flow goes on, in the sheet and in a bank's
// own window alike; only closing ends it.
TEST_F(PlaidLinkSheetViewTest, AWrongSignInStaysOnTheFormForAnotherTry)
{
    // Looks at the computed style as well as the text, because a message can be in the document
    // while it is hidden.
    const QString problemShown = QStringLiteral(
        "(function () { var p = document.querySelector('[role=alert]'); return !!p && getComputedStyle(p).display !== 'none'"
        " && p.textContent === 'The provided credentials were not correct. Please try again.'; })()");
    showChooser();
    ASSERT_TRUE(run(page, click("Lakeside Bank")).toBool());
    ASSERT_TRUE(run(page, signIn("user_good", "wrong")).toBool());
    ASSERT_TRUE(until(page, problemShown));
    // Gives an outcome that is already on its way the time to arrive, so that the empty list below
    // means something.
    QuickViewWindow::settle();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(bridge->finished());
    EXPECT_TRUE(view->save(QStringLiteral("plaid-link-wrong-password-light-1440x900.png")));
    // Typed into the same form without showing the sheet again, which proves that the failed try
    // left the flow usable.
    ASSERT_TRUE(run(page, signIn("user_good", "pass_good")).toBool());
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    EXPECT_TRUE(std::holds_alternative<PlaidLinkSuccess>(outcomes.front()));

    // A new sheet with an empty outcome list, so the success of the first half cannot satisfy the
    // second.
    showChooser();
    QQuickItem *popupPage = openPopup();
    ASSERT_TRUE(popupPage);
    ASSERT_TRUE(run(popupPage, signIn("user_good", "wrong")).toBool());
    ASSERT_TRUE(until(popupPage, problemShown));
    EXPECT_TRUE(popupWindow()) << "the bank's window stays for another try";
    EXPECT_TRUE(outcomes.empty());
    ASSERT_TRUE(run(popupPage, signIn("user_good", "pass_good")).toBool());
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    EXPECT_TRUE(std::holds_alternative<PlaidLinkSuccess>(outcomes.front()));
    EXPECT_TRUE(popupsClosed());
}

TEST_F(PlaidLinkSheetViewTest, AScriptThatCannotLoadEndsWithAnOpenError)
{
    // Listening on a port the system picks and closing it again gives an address where nothing
    // answers, so the script's load is refused at once instead of waiting for a timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    // Only the script host points nowhere. The page itself still comes from the responder, so it
    // loads and can report that the script's global is missing.
    show({1440, 900}, PlaidLinkBridge::Settings{*responder, nowhere});
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    const auto *exit = std::get_if<PlaidLinkExitDetails>(&outcomes.front());
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->input.error, (PlaidLinkExitError{"INTERNAL", "LINK_OPEN_FAILED", std::nullopt}));
    EXPECT_EQ(exit->errorMessage.value_or(""), "ReferenceError: Plaid is not defined");
}

TEST_F(PlaidLinkSheetViewTest, ABankThatSignsInInAWindowOfItsOwn)
{
    showChooser();
    QQuickItem *popupPage = openPopup();
    ASSERT_TRUE(popupPage);
    QQuickWindow *popup = popupWindow();
    // Title and size are set by the app and not by the bank's page, which the next lines rely on
    // for the picture's name as well.
    EXPECT_EQ(popup->title(), QStringLiteral("Connect your bank"));
    EXPECT_EQ(popup->size(), QSize(520, 720)) << "whatever size its page asked for";
    EXPECT_EQ(run(popupPage, QStringLiteral("typeof qt + ' ' + typeof QWebChannel")).toString(), QStringLiteral("undefined undefined"))
        << "a pop-up gets no channel";
    EXPECT_TRUE(QuickViewWindow::save(*popup, QStringLiteral(BANKCONNECTIONS_RENDER_DIR "/plaid-link-popup-light-520x720.png")));

    // Its page closes it: cancelled, the chooser is back and the flow goes on.
    ASSERT_TRUE(run(popupPage, click("Cancel")).toBool());
    ASSERT_TRUE(popupsClosed());
    ASSERT_TRUE(until(page, QString::fromLatin1(kChooserShown)));
    EXPECT_FALSE(bridge->finished());

    // The helper waits for exactly one pop-up, so opening a second time also shows that the
    // cancelled one no longer counts.
    popupPage = openPopup();
    ASSERT_TRUE(popupPage);
    ASSERT_TRUE(run(popupPage, signIn("user_good", "pass_good")).toBool());
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    const auto *success = std::get_if<PlaidLinkSuccess>(&outcomes.front());
    ASSERT_TRUE(success);
    EXPECT_EQ(success->institutionName, std::optional<std::string>("Ridgeline Bank"));
    EXPECT_TRUE(popupsClosed());
}

TEST_F(PlaidLinkSheetViewTest, TheFlowsEndAndTheSheetsRemovalCloseItsWindows)
{
    // Two windows, each at the one size whatever the page asked for; the second's page closes
    // it, and the first stays until the flow ends.
    showChooser();
    ASSERT_TRUE(run(page, QStringLiteral("(function () { var url = location.origin + '/link/v2/stable/sandbox-sign-in.html';"
                                         " window.open(url, 'first', 'width=300,height=200');"
                                         " window.open(url, 'second', 'width=900,height=900'); return true; })()"))
                    .toBool());
    // Both counts have to reach two before the loop, or it could run over a list that lacks the
    // second window.
    ASSERT_TRUE(waitFor([&] { return popupWindows().size() == 2 && popupCount() == 2; }));
    QQuickWindow *second = nullptr;
    for (QQuickWindow *popup : popupWindows()) {
        EXPECT_EQ(popup->size(), QSize(520, 720));
        ASSERT_TRUE(until(pageOf(popup), QStringLiteral("!!document.getElementById('sign-in')")));
        // The order of the application's windows says nothing about which opened first, so the
        // name given to window.open() tells them apart.
        if (run(pageOf(popup), QStringLiteral("window.name")).toString() == QLatin1String("second"))
            second = popup;
    }
    ASSERT_TRUE(second);
    run(pageOf(second), QStringLiteral("window.close(), true"));
    ASSERT_TRUE(waitFor([&] { return popupWindows().size() == 1 && popupCount() == 1; }));
    // Makes sure that the right one stayed: closing one pop-up must not take its sibling along.
    EXPECT_EQ(run(pageOf(popupWindow()), QStringLiteral("window.name")).toString(), QStringLiteral("first"));
    // The page ends the flow while the first is open.
    ASSERT_TRUE(run(page, postThroughChannel("{event: 'exit', status: 'requires_oauth'}")).toBool());
    // The exit was posted from the main page while the first pop-up was still open, so it is the
    // end of the flow that has to close it.
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    EXPECT_TRUE(popupsClosed());

    // The sheet goes before the flow ends: its window goes with it, and no outcome comes.
    showChooser();
    ASSERT_TRUE(openPopup());
    // Removes only the window. The bridge and its connections stay alive, so an outcome caused by
    // the removal would still be recorded and fail the last check.
    view.reset();
    EXPECT_TRUE(waitFor([&] { return !popupWindow(); }));
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(PlaidLinkSheetViewTest, ASubframeReachesNothing)
{
    // The frame's script borrows the nonce of the page's own script, since a srcdoc frame inherits
    // the page's content policy. It marks the parent's body whether or not it finds a transport,
    // so the test can tell "ran and found nothing" from "did not run".
    showChooser();
    // A frame of the page's own origin, which the web view gives no channel transport.
    ASSERT_TRUE(run(page, QStringLiteral(R"JS((function () {
      var nonce = document.querySelector('script[nonce]').nonce;
      var frame = document.createElement('iframe');
      frame.srcdoc = '<script nonce="' + nonce + '">' +
        'var reached = !!(window.qt && qt.webChannelTransport);' +
        'if (reached) new parent.QWebChannel(qt.webChannelTransport, function (c) {' +
        '  c.objects.fenlarkPlaid.post({event: "exit", errorCode: "FROM_A_FRAME"}); });' +
        'parent.document.body.setAttribute("data-frame", reached ? "reached" : "none");<\/script>';
      document.body.appendChild(frame);
      return true; })())JS")).toBool());
    ASSERT_TRUE(until(page, QStringLiteral("document.body.hasAttribute('data-frame')")));
    // "none" is written by the frame's script itself, so it proves that the script ran and saw no
    // transport.
    EXPECT_EQ(run(page, QStringLiteral("document.body.getAttribute('data-frame')")).toString(), QStringLiteral("none"));
    // The main frame still ends the flow, once.
    ASSERT_TRUE(run(page, click("Close")).toBool());
    ASSERT_TRUE(waitFor([&] { return !outcomes.empty(); }));
    const auto *exit = std::get_if<PlaidLinkExitDetails>(&outcomes.front());
    ASSERT_TRUE(exit);
    // The first outcome has no error, so it came from the Close click; one posted by the frame
    // would carry the code FROM_A_FRAME.
    EXPECT_FALSE(exit->input.error);
}

TEST_F(PlaidLinkSheetViewTest, RendersTheSheetOnTheStandInPage)
{
    for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
        for (const char *scheme : {"light", "dark"}) {
            // Set before the sheet is shown, so the page is loaded under the scheme that its
            // picture is named after.
            testing::QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
            showChooser(size);
            EXPECT_GE(sheet->width(), 480);
            // The scene caps the sheet at the window's size. In the 960x640 window a height of 640
            // is therefore the full height, and the sheet just meets this bound.
            EXPECT_GE(sheet->height(), 640);
            const QString suffix = QStringLiteral("%1-%2x%3.png").arg(QString::fromLatin1(scheme)).arg(size.width()).arg(size.height());
            EXPECT_TRUE(view->save(QStringLiteral("plaid-link-sheet-") + suffix));
            // The stand-in's own sign-in.
            ASSERT_TRUE(run(page, click("Lakeside Bank")).toBool());
            // The form appears some time after the click, so the picture has to wait for its
            // password field.
            ASSERT_TRUE(until(page, QStringLiteral("!!document.querySelector('form [type=password]')")));
            EXPECT_TRUE(view->save(QStringLiteral("plaid-link-sheet-sign-in-") + suffix));
        }
    }
    // The environment is shared, and other tests here save pictures with "light" in their names
    // without setting the theme, so it is put back after the dark round.
    testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
}

} // namespace
} // namespace fenlark::bankconnections
