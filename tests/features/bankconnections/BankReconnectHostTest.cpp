// The app's reconnect as the accounts page and the detail screen ask for it: the link sheet on a
// bridge made from the update token, and one outcome per attempt for whoever asked.
#include "../../backend/facade/FacadeHarness.h"

#include "backend/facade/BackendCalls.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"
#include "features/bankconnections/exports/PlaidLinkSheets.h"
#include "features/bankconnections/page/BankReconnectHost.h"

#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using HostOutcome = BankReconnects::Outcome;
using HostState = BankReconnectModifier::State;

const char *kUpdateTokenCall = "plaid:createLinkToken";

class FakeSheets : public PlaidLinkSheets
{
public:
    // The real bridge type is returned, so a test can emit succeeded or exited on it just as the
    // link sheet would. Its owner is the parent passed in.
    PlaidLinkBridge *makeBridge(std::string linkToken, QObject *parent) override
    {
        // The token is copied into the list before the next line moves it away; in the other order
        // the list would record a moved-from string.
        tokens.push_back(linkToken);
        return new PlaidLinkBridge(std::move(linkToken), {QUrl(QStringLiteral("https://app.fenlark.test")), std::nullopt}, parent);
    }
    std::vector<std::string> tokens;
};

struct Host
{
    // The facade is marked connected before the first request goes out, and each started import is
    // kept in heard, so a test can count announcements as well as outcomes.
    Host()
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        QObject::connect(&announcements, &BackfillAnnouncements::started, [this](const BackfillSession &s) { heard.push_back(s); });
    }
    void reconnect(const char *itemId)
    {
        // Each request gets its own callback, but they all append to one list. A test that makes
        // two requests therefore tells them apart by clearing outcomes in between.
        host.reconnect(QString::fromLatin1(itemId), [this](HostOutcome o) { outcomes.push_back(o); });
        h.drain();
    }
    // The backend's answer is JSON, so the token is wrapped in quotes: link-update-1 goes out as
    // "link-update-1", a JSON string. The drain then lets the answer reach the host.
    void answerToken(const char *token) { h.call(kUpdateTokenCall)->answer(std::string("\"") + token + "\""), h.drain(); }
    BankReconnectModifier &modifier() { return *host.modifier(); }

    FacadeHarness h;
    BackfillAnnouncements announcements;
    FakeSheets sheets;
    // Built from the three members above it, so it must stay declared after them: members are
    // constructed in declaration order, and the host is destroyed before the announcements and
    // sheets it points to.
    BankReconnectHost host{{backend::callsOf(h.facade.get()), &announcements, &sheets}};
    std::vector<HostOutcome> outcomes;
    std::vector<BackfillSession> heard;
};

// An exit that carries an error is what earns a notice. Default-constructed details, as in the
// closed case below, carry none and stay silent.
PlaidLinkExitDetails wrongPassword()
{
    PlaidLinkExitDetails d;
    d.input.error = PlaidLinkExitError{std::string("ITEM_ERROR"), std::string("INVALID_CREDENTIALS"), std::nullopt};
    return d;
}

TEST(BankReconnectHost, TheSheetRunsOnTheUpdateTokenAndEachAttemptEndsOnce)
{
    // In each row, notice is the title expected once the sheet is gone, and announced is how many
    // imports must have been started. Only the repaired row expects one.
    const struct
    {
        const char *name;
        std::function<void(PlaidLinkBridge &)> outcome;
        HostOutcome expected;
        QString notice;
        std::size_t announced;
    } cases[] = {
        {"repaired", [](PlaidLinkBridge &b) { Q_EMIT b.succeeded({"public-ignored", std::nullopt, std::nullopt}); },
         HostOutcome::Repaired, QString(), 1},
        {"a wrong password", [](PlaidLinkBridge &b) { Q_EMIT b.exited(wrongPassword()); }, HostOutcome::NotRepaired,
         QStringLiteral("Sign-in didn't work"), 0},
        {"closed by the person", [](PlaidLinkBridge &b) { Q_EMIT b.exited({}); }, HostOutcome::NotRepaired, QString(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Host t;
        t.reconnect("item-1");
        // The item id in the arguments is what makes this an update token for an existing link. No
        // bridge may exist yet, because it is made from the token that is still to come.
        EXPECT_EQ(t.h.call(kUpdateTokenCall)->args, R"({"itemId":"item-1","platform":"web"})");
        EXPECT_FALSE(t.modifier().bridge());
        t.answerToken("link-update-1");
        EXPECT_EQ(t.sheets.tokens, std::vector<std::string>{"link-update-1"});
        // A QPointer turns null when its object is destroyed, which is how the end of this case
        // can tell that the bridge is really gone and not just dropped by the modifier.
        QPointer<PlaidLinkBridge> bridge = t.modifier().bridge();
        ASSERT_TRUE(bridge);
        EXPECT_EQ(t.modifier().state(), HostState::LinkOpen);

        // The newcomer is turned away and the open sheet is left alone: no second token is asked
        // for, and the first asker hears nothing yet. Clearing the list leaves only the first
        // attempt's outcome to count.
        t.reconnect("item-2");
        EXPECT_EQ(t.outcomes, std::vector<HostOutcome>{HostOutcome::NotRepaired}) << "a request while the sheet is up ends at once";
        EXPECT_EQ(t.h.calls(kUpdateTokenCall), 1u);
        t.outcomes.clear();

        // There is no drain after the signal: the outcome must be delivered and the bridge dropped
        // before the emit returns.
        c.outcome(*bridge);
        EXPECT_EQ(t.outcomes, std::vector<HostOutcome>{c.expected});
        EXPECT_FALSE(t.modifier().bridge()) << "the sheet goes with its outcome";
        EXPECT_TRUE(t.modifier().noticeTitle().isEmpty()) << "never over the sheet";
        t.modifier().sheetDismissed();
        EXPECT_EQ(t.modifier().noticeTitle(), c.notice);
        EXPECT_EQ(t.heard.size(), c.announced);
        // Deferred deletes wait for an event loop, and none runs here, so they are delivered by
        // hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(bridge) << "the bridge is let go";
        // Neither the dismissal nor the deletion may report the attempt a second time.
        EXPECT_EQ(t.outcomes.size(), 1u);
    }
}

TEST(BankReconnectHost, NoTokenOrNoSheetEndsNotRepaired)
{
    // The token refused: the fixed notice, and the asker hears it once.
    Host t;
    t.reconnect("item-1");
    t.h.call(kUpdateTokenCall)->fail(realtime::ClientError::serverError("down"));
    t.h.drain();
    EXPECT_EQ(t.outcomes, std::vector<HostOutcome>{HostOutcome::NotRepaired});
    EXPECT_EQ(t.modifier().noticeTitle(), QStringLiteral("Couldn't start reconnect"));
    t.modifier().dismissNotice();

    // A sheet closed without an outcome, then a newer request replacing one still waiting.
    t.outcomes.clear();
    t.reconnect("item-1");
    t.answerToken("link-update-2");
    // Neither success nor exit was emitted, so the dismissal itself has to end the attempt, or the
    // asker would wait forever.
    t.modifier().sheetDismissed();
    EXPECT_EQ(t.outcomes, std::vector<HostOutcome>{HostOutcome::NotRepaired});
    t.outcomes.clear();
    t.reconnect("item-1");
    // The first request is still waiting for its token, so here the newer one wins, the reverse of
    // what happens once a sheet is open. The single outcome belongs to item-1; item-3 is still
    // pending.
    t.reconnect("item-3");
    EXPECT_EQ(t.outcomes, std::vector<HostOutcome>{HostOutcome::NotRepaired});
    // Four token calls in this host: the refused one, the one whose sheet was closed, and the two
    // just made. Replacing a request does not take back its call.
    EXPECT_EQ(t.h.calls(kUpdateTokenCall), 4u);

    // Without a maker of sheets no bridge is made; the one given later is used.
    Host late;
    late.host.setSheets(nullptr);
    late.reconnect("item-1");
    late.answerToken("link-update-1");
    EXPECT_FALSE(late.modifier().bridge());
    // The attempt got its token but no bridge, so it is closed through the dismissal before the
    // next one starts.
    late.modifier().sheetDismissed();
    late.host.setSheets(&late.sheets);
    late.reconnect("item-1");
    late.h.call(kUpdateTokenCall)->answer("\"link-update-2\"");
    late.h.drain();
    EXPECT_TRUE(late.modifier().bridge());
    // Only the second token is listed, so the one that arrived while there was no maker was not
    // kept and used later.
    EXPECT_EQ(late.sheets.tokens, std::vector<std::string>{"link-update-2"});
}


// A read-only member's reconnect ends at once, not repaired, with no token asked for.
TEST(BankReconnectHost, AViewersReconnectEndsAtOnce)
{
    Host t;
    fenlark::testing::FakeHouseholdAccess access(true);
    t.host.setAccess(&access);
    t.reconnect("item-1");
    EXPECT_EQ(t.outcomes, std::vector<HostOutcome>{HostOutcome::NotRepaired});
    EXPECT_EQ(t.h.calls(kUpdateTokenCall), 0u);

    // The same access object is changed without calling setAccess again, so the host must ask for
    // the role on each attempt and not remember it from the start.
    access.setReadOnly(false);
    t.reconnect("item-1");
    EXPECT_EQ(t.h.calls(kUpdateTokenCall), 1u);
}

} // namespace
} // namespace fenlark::bankconnections
