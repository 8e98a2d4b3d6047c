// Repairing a lapsed link from the account detail: token, link sheet, then a sync and an import
// announcement on success, or the exit's message once the sheet has gone.
#include "../../backend/facade/FacadeHarness.h"

#include "backend/facade/BackendCalls.h"
#include "features/bankconnections/page/BankReconnectModifier.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"

#include <gtest/gtest.h>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using ReconnectState = BankReconnectModifier::State;

const char *kToken = "plaid:createLinkToken";

// Drives the modifier directly, with no host and no bridge: the tests call its link handlers
// themselves, in the order a sheet would.
struct Detail
{
    Detail()
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        QObject::connect(&announcements, &BackfillAnnouncements::started, [this](const BackfillSession &s) { heard.push_back(s); });
    }
    // A reconnect needs both the backend calls handed over here and an item id. The drain runs
    // after appear has returned, because the comma operator orders the two.
    void appear() { modifier.appear(backend::callsOf(h.facade.get())), h.drain(); }
    // Setting the id is the trigger itself; there is no separate start call. The modifier empties
    // the id again once it has taken it up, so tests read it back to see that.
    void request(const char *itemId) { modifier.setItemId(QString::fromLatin1(itemId)), h.drain(); }
    void answerToken(const char *token) { h.call(kToken)->answer(std::string("\"") + token + "\""), h.drain(); }
    // With a code the exit carries an error; without one only the bank's name is set, which must
    // read as the person closing the sheet.
    PlaidLinkExitDetails exitWith(std::optional<std::string> code)
    {
        PlaidLinkExitDetails d;
        if (code)
            d.input.error = PlaidLinkExitError{std::string("ITEM_ERROR"), code, std::nullopt};
        d.input.institutionName = "Harbor Bank";
        return d;
    }

    FacadeHarness h;
    BackfillAnnouncements announcements;
    BankReconnectModifier modifier{{&announcements}};
    std::vector<BackfillSession> heard;
};

TEST(BankReconnectModifier, ASuccessSyncsAndAnnouncesAReconnectImport)
{
    Detail d;
    d.request("item-early");
    EXPECT_EQ(d.h.calls(kToken), 0u) << "an id held before the view appeared starts nothing";
    // The early id is emptied before the view appears, so the one token call expected later can
    // only come from item-1.
    d.modifier.setItemId({});
    d.appear();
    d.request("item-1");
    EXPECT_EQ(d.modifier.state(), ReconnectState::Requesting);
    EXPECT_EQ(d.h.call(kToken)->args, R"({"itemId":"item-1","platform":"web"})");
    d.answerToken("link-update-1");
    EXPECT_EQ(d.modifier.state(), ReconnectState::LinkOpen);
    EXPECT_EQ(d.modifier.linkToken(), QStringLiteral("link-update-1"));
    EXPECT_TRUE(d.modifier.itemId().isEmpty()) << "cleared so the host's button can start again";

    // The dropped id is cleared as well. If item-2 stayed set, the button could not start it again
    // by setting the same id.
    d.request("item-2");
    EXPECT_EQ(d.h.calls(kToken), 1u) << "a request while the sheet is open is dropped";
    EXPECT_TRUE(d.modifier.itemId().isEmpty());

    // The public token is not exchanged, because update mode repairs a link that already exists.
    // What follows is a sync of item-1, the item the sheet was opened for and not the dropped
    // item-2.
    d.modifier.handleLinkSuccess({"public-ignored", std::nullopt, std::nullopt});
    d.h.drain();
    // Success does not lead straight to Idle: the state stays Closing until the sheet reports that
    // it has gone.
    EXPECT_EQ(d.modifier.state(), ReconnectState::Closing);
    EXPECT_EQ(d.h.call("plaid:requestSync")->args, R"({"itemId":"item-1","afterReconnect":true})");
    // Exactly one session is announced, for the repaired item, with its last field true to mark it
    // as a reconnect.
    EXPECT_EQ(d.heard, (std::vector<BackfillSession>{{"item-1", std::nullopt, true}}));
    EXPECT_EQ(d.h.calls("plaid:exchangePublicToken"), 0u);
    d.modifier.sheetDismissed();
    EXPECT_EQ(d.modifier.state(), ReconnectState::Idle);
    EXPECT_TRUE(d.modifier.noticeTitle().isEmpty());
}

TEST(BankReconnectModifier, ExitsAndFailuresEndInTheirNotices)
{
    // The reported column says whether the exit is sent to the diagnostics call. An exit without
    // an error is neither reported nor shown.
    const struct
    {
        const char *name;
        std::optional<std::string> code;
        bool reported;
        QString title;
    } exits[] = {
        {"an exit with an error", "INVALID_CREDENTIALS", true, QStringLiteral("Sign-in didn't work")},
        {"closed by the person", std::nullopt, false, {}},
    };
    for (const auto &c : exits) {
        SCOPED_TRACE(c.name);
        Detail d;
        d.appear();
        d.request("item-1");
        d.answerToken("link-update-1");
        d.modifier.handleLinkExit(d.exitWith(c.code));
        d.h.drain();
        EXPECT_EQ(d.h.calls("plaidLinkDiagnostics:reportLinkExit"), c.reported ? 1u : 0u);
        if (c.reported) {
            // Only this fragment of the arguments is looked for, so other diagnostic fields can
            // change without breaking the test.
            EXPECT_NE(d.h.call("plaidLinkDiagnostics:reportLinkExit")->args.find(R"("updateMode":true)"), std::string::npos);
        }
        EXPECT_TRUE(d.modifier.noticeTitle().isEmpty()) << "never over the sheet";
        d.modifier.sheetDismissed();
        EXPECT_EQ(d.modifier.noticeTitle(), c.title);
        // An exit with nothing to say goes straight to Idle, while one with a title stays in
        // NoticeShown until it is dismissed. The dismissal below runs in both cases and must leave
        // Idle as it is.
        EXPECT_EQ(d.modifier.state(), c.title.isEmpty() ? ReconnectState::Idle : ReconnectState::NoticeShown);
        d.modifier.dismissNotice();
        EXPECT_EQ(d.modifier.state(), ReconnectState::Idle);
        EXPECT_TRUE(d.heard.empty());
    }

    // The token refused: the fixed notice, the binding cleared, and a second press starts again.
    Detail d;
    d.appear();
    d.request("item-1");
    // The error carries its own detail text, and the checks below expect the fixed title and
    // message instead, so backend wording does not reach the person.
    d.h.call(kToken)->fail(realtime::ClientError::functionError("Uncaught Error", R"("secret detail")"));
    d.h.drain();
    EXPECT_EQ(d.modifier.state(), ReconnectState::NoticeShown);
    EXPECT_EQ(d.modifier.noticeTitle(), QStringLiteral("Couldn't start reconnect"));
    EXPECT_EQ(d.modifier.noticeMessage(), QStringLiteral("Please try again, or reconnect from Settings \u2192 Manage banks."));
    EXPECT_TRUE(d.modifier.itemId().isEmpty());
    d.modifier.dismissNotice();
    // The same id is used again on purpose. It counts as a new request only because the failed
    // attempt emptied the id, which makes this the second token call.
    d.request("item-1");
    EXPECT_EQ(d.h.calls(kToken), 2u);

    // A sheet closed without an outcome reports nothing and shows nothing.
    d.answerToken("link-update-2");
    // The token had been answered, so a sheet was open. Its dismissal alone must bring the state
    // back to Idle.
    d.modifier.sheetDismissed();
    EXPECT_EQ(d.modifier.state(), ReconnectState::Idle);
    EXPECT_EQ(d.h.calls("plaidLinkDiagnostics:reportLinkExit"), 0u);

    // Without a backend the attempt fails the same way.
    BankReconnectModifier alone({});
    // A null backend still counts as appearing, so the id below starts an attempt, and that
    // attempt must end in the notice instead of hanging.
    alone.appear(nullptr);
    alone.setItemId(QStringLiteral("item-1"));
    // The modifier under test has no harness of its own, so pending work is run through the one
    // belonging to d.
    d.h.drain();
    EXPECT_EQ(alone.noticeTitle(), QStringLiteral("Couldn't start reconnect"));
}

} // namespace
} // namespace fenlark::bankconnections
