// The holdings consent over the investments store on a fake client: one token request at a
// time, the session it opens, the thanks after the page and the error of a failed token.
#include "../../backend/facade/FacadeHarness.h"

#include "features/investments/store/InvestmentConsentFlow.h"
#include "features/investments/store/InvestmentsStore.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;

// Puts the flow on a real store whose backend calls end in a fake client, so a test decides when
// each request is answered or fails. A test begins a link, answers the token request, pumps, and
// then reads the session, message or error from the flow. Nothing moves on between an answer and
// its pump.
struct ConsentHarness
{
    ConsentHarness()
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        store.start(backend::callsOf(h.facade.get()), false);
    }
    void pump()
    {
        // Settling and draining alternate several times so that work one of them hands to the
        // other is also finished before the test looks.
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }

    FacadeHarness h;
    // The store is given the address of these timers, so they must be declared before it: members
    // are destroyed in reverse order, and the store has to go first.
    fenlark::testing::FakeTimers timers;
    InvestmentsStore store{{&timers, {}}};
    InvestmentConsentFlow flow;
};

TEST(InvestmentConsentFlow, OneTokenAtATimeThenTheSessionThenTheThanks)
{
    ConsentHarness d;
    d.flow.begin("item_1", &d.store);
    d.flow.begin("item_2", &d.store);
    EXPECT_EQ(d.h.calls("plaid:createLinkToken"), 1u) << "a second begin changes nothing";
    EXPECT_TRUE(d.flow.isLinking(QString("item_1")));
    EXPECT_FALSE(d.flow.isLinking(QString("item_2")));
    EXPECT_FALSE(d.flow.isLinking(std::nullopt));
    d.h.call("plaid:createLinkToken")->answer(R"("link-1")");
    d.pump();
    ASSERT_TRUE(d.flow.linkSession());
    EXPECT_EQ(d.flow.linkSession()->token, "link-1");
    EXPECT_FALSE(d.flow.isLinking(QString("item_1"))) << "not while the page is open";

    d.flow.linkFinished(true);
    EXPECT_FALSE(d.flow.linkSession()) << "the sheet closes before the sync";
    // The sync request is already there without a pump, and it carries the item that begin was
    // given, although linkFinished names none.
    const auto sync = d.h.call("plaid:requestSync");
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync->args, R"({"itemId":"item_1","afterInvestmentsConsent":true})");
    sync->answer(R"({"scheduled":true})");
    d.pump();
    EXPECT_EQ(d.flow.statusMessage(), InvestmentConsentFlow::thanksText());

    d.flow.begin("item_1", &d.store);
    EXPECT_FALSE(d.flow.statusMessage()) << "a begin clears the thanks at once";
    d.h.call("plaid:createLinkToken")->answer(R"("link-2")");
    d.pump();
    // Kept to compare with the next session, which is opened for the same item and must still get
    // another id.
    const QUuid first = d.flow.linkSession()->id;
    d.flow.linkFinished(true);
    d.h.call("plaid:requestSync")->fail(ClientError::serverError("down"));
    d.pump();
    EXPECT_EQ(d.flow.statusMessage(), InvestmentConsentFlow::laterThanksText()) << "a failed sync is no error";
    EXPECT_FALSE(d.flow.errorMessage());

    d.flow.begin("item_1", &d.store);
    d.h.call("plaid:createLinkToken")->answer(R"("link-3")");
    d.pump();
    EXPECT_NE(d.flow.linkSession()->id, first) << "every session is new";
    // Counted just before the exit because the earlier finished links in this test have asked for
    // syncs too.
    const auto syncs = d.h.calls("plaid:requestSync");
    d.flow.linkFinished(false);
    EXPECT_FALSE(d.flow.linkSession());
    EXPECT_FALSE(d.flow.statusMessage());
    EXPECT_EQ(d.h.calls("plaid:requestSync"), syncs) << "an exit asks for nothing";
}

TEST(InvestmentConsentFlow, AFailedTokenLeavesItsErrorUntilDismissed)
{
    ConsentHarness d;
    d.flow.begin("item_1", &d.store);
    // A function error carries its message as a JSON string, and that text is shown as it is. The
    // server error further down has no text meant for people, so the flow's own sentence replaces
    // it.
    d.h.call("plaid:createLinkToken")->fail(ClientError::functionError("refused", R"("Only the person who connected this bank can do that.")"));
    d.pump();
    EXPECT_EQ(d.flow.errorMessage(), "Only the person who connected this bank can do that.");
    EXPECT_FALSE(d.flow.startingItemId());
    d.flow.begin("item_1", &d.store);
    EXPECT_TRUE(d.flow.errorMessage()) << "only dismissing clears it";
    d.h.call("plaid:createLinkToken")->fail(ClientError::serverError("InternalError"));
    d.pump();
    EXPECT_EQ(d.flow.errorMessage(), "Couldn't open your bank to share holdings. Try again.");
    d.flow.dismissError();
    EXPECT_FALSE(d.flow.errorMessage());

    // This store was never started, so begin fails at once and the error can be read without a
    // pump.
    InvestmentsStore unbound;
    d.flow.begin("item_1", &unbound);
    EXPECT_EQ(d.flow.errorMessage(), "Bank connections aren't ready yet. Please try again in a moment.");
}

} // namespace
} // namespace fenlark::investments
