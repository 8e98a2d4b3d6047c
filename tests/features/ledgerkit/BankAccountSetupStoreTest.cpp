// A new link's setup as the add-account sheet runs it: the live pending setup, the choices made
// up front, what Finish sends, and how the sheet closes (once).
#include "../../backend/facade/FacadeHarness.h"

#include "backend/facade/BackendCalls.h"
#include "features/ledgerkit/banksetup/store/BankAccountSetupStore.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"

#include <gtest/gtest.h>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using backend::testing::Recorder;
using SetupOutcome = BankAccountSetupOutcome;
using SetupState = BankAccountSetupStore::State;

// Both names have to match what the store calls, because the harness finds requests and calls by
// name.
const char *kSetupQuery = "plaid:getPendingAccountSetup";
const char *kFinalize = "plaid:finalizeAccountSetup";

// Two bank accounts whose only last-four match is the same card.
const std::string kShared = R"({"institutionName":"Harbor Bank","accounts":[)"
                            R"({"externalAccountId":"ext-a","name":"Card A","type":"Credit","candidates":[{"accountId":"card","matchedOnLast4":true}]},)"
                            R"({"externalAccountId":"ext-b","name":"Card B","type":"Credit","candidates":[{"accountId":"card","matchedOnLast4":true}]}],)"
                            R"("linkableAccounts":[{"accountId":"card","name":"Cashback Card","type":"Credit Card","issuer":"Summit","last4":"4821"}]})";

// Runs the store alone, without the sheet's rows and pickers. The store asks for nothing until
// load() is called, so the constructor body can first connect the facade and attach the listeners.
struct Sheet
{
    explicit Sheet(std::optional<std::string> requestName = "Harbor")
        : store({"item-1", std::move(requestName)}, {&announcements})
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        // Attached before load(), so that a close caused by the very first answer is recorded as
        // well.
        QObject::connect(&store, &BankAccountSetupStore::closeRequested, [this](SetupOutcome o) { outcomes.push_back(o); });
        QObject::connect(&announcements, &BackfillAnnouncements::started, [this](const BackfillSession &s) { heard.push_back(s); });
        store.load(backend::callsOf(h.facade.get()));
        h.drain();
    }
    void send(const std::string &json)
    {
        auto request = h.live(kSetupQuery, R"("itemId":"item-1")");
        // A missing request ends this helper only; the test goes on and fails at its next
        // expectations.
        ASSERT_TRUE(request);
        request->send(json);
        h.drain();
    }
    // Valid only after a finish has sent its call. A "null" answer counts as success.
    void answerFinalize() { h.call(kFinalize)->answer("null"), h.drain(); }
    void failFinalize(realtime::ClientError error) { h.call(kFinalize)->fail(std::move(error)), h.drain(); }

    // The store takes a pointer to the announcements and calls made on the facade, so both are
    // declared first and destroyed after it.
    FacadeHarness h;
    BackfillAnnouncements announcements;
    BankAccountSetupStore store;
    std::vector<SetupOutcome> outcomes;
    std::vector<BackfillSession> heard;
};

TEST(BankAccountSetupStore, TwoAccountsWithOneFirstMatchDoNotBothStartOnIt)
{
    Sheet s;
    s.send(kShared);
    // Starting choices are handed out in the order of the setup. "ext-a" comes first and gets
    // "card"; for "ext-b" the same match is already held, which leaves a new account.
    const setupchoices::Selections expected{{"ext-a", "card"}, {"ext-b", std::string(setupchoices::kCreateNew)}};
    EXPECT_EQ(s.store.selections(), expected) << "the first bank account takes the match; the second starts as a new account";
    // A refused choice returns false and changes nothing, as the unchanged selections show.
    EXPECT_FALSE(s.store.choose(QStringLiteral("ext-b"), QStringLiteral("card"))) << "a target another account holds is refused";
    EXPECT_EQ(s.store.selections(), expected);
    ASSERT_TRUE(s.store.canFinish());
    s.store.finish();
    EXPECT_EQ(s.h.call(kFinalize)->args,
              R"({"itemId":"item-1","decisions":[{"externalAccountId":"ext-a","linkToAccountId":"card"},{"externalAccountId":"ext-b"}]})");

    // Moving the match to the second account frees it from the first.
    Sheet t;
    t.send(kShared);
    // The order matters: "ext-a" has to let go of the card before "ext-b" may take it.
    EXPECT_TRUE(t.store.choose(QStringLiteral("ext-a"), QString::fromLatin1(setupchoices::kCreateNew.data())));
    EXPECT_TRUE(t.store.choose(QStringLiteral("ext-b"), QStringLiteral("card")));
    // Checks that two accepted choices leave no refusal text behind.
    EXPECT_TRUE(t.store.refusal().isEmpty());
}

TEST(BankAccountSetupStore, HowTheSheetCloses)
{
    // A null first answer: nothing pending, closed at once.
    {
        Sheet s;
        EXPECT_EQ(s.store.state(), SetupState::Loading);
        EXPECT_FALSE(s.store.canFinish());
        s.send("null");
        EXPECT_EQ(s.outcomes, std::vector<SetupOutcome>{SetupOutcome::Resolved});
        EXPECT_EQ(s.store.state(), SetupState::Closed);
    }
    // Finish: announced with the setup's name, then closed; "Finish later" after it does nothing.
    {
        Sheet s;
        s.send(kShared);
        EXPECT_EQ(s.store.title(), QStringLiteral("Set up Harbor Bank accounts"));
        s.store.finish();
        EXPECT_EQ(s.store.state(), SetupState::Submitting);
        // canFinish() turns false during the call, so a second finish is not offered while one is
        // running.
        EXPECT_FALSE(s.store.canFinish());
        s.send("null"); // the backend cleared it while the finish runs: ignored
        EXPECT_TRUE(s.outcomes.empty());
        s.store.finishLater();
        EXPECT_TRUE(s.outcomes.empty()) << "Finish later is off while submitting";
        s.answerFinalize();
        EXPECT_EQ(s.outcomes, std::vector<SetupOutcome>{SetupOutcome::Finished});
        // The announced name comes from the setup's answer, not from the "Harbor" given with the
        // request.
        EXPECT_EQ(s.heard, (std::vector<BackfillSession>{{"item-1", QStringLiteral("Harbor Bank"), false}}));
        s.store.finishLater();
        EXPECT_EQ(s.outcomes.size(), 1u);
    }
    // A refused finish keeps the sheet and the choices; the next try clears the line.
    {
        // Neither the request nor the answer below names an institution, so the title falls back
        // to its general wording.
        Sheet s(std::nullopt);
        s.send(R"({"accounts":[{"externalAccountId":"ext-a","name":"A","type":"Checking","candidates":[]}],"linkableAccounts":[]})");
        EXPECT_EQ(s.store.title(), QStringLiteral("Set up bank accounts"));
        s.store.finish();
        // The data is a JSON string meant for the user, and it is appended to the fixed first
        // sentence. With the "{}" further down there is nothing to append, and a general request
        // to retry takes its place.
        s.failFinalize(realtime::ClientError::functionError("Uncaught Error", R"("That account is no longer linkable.")"));
        EXPECT_EQ(s.store.errorLine(), QStringLiteral("Couldn't finish setup. That account is no longer linkable."));
        EXPECT_EQ(s.store.state(), SetupState::Choosing);
        s.store.finish();
        // Checked before the second answer arrives: it is the new attempt that clears the line.
        EXPECT_TRUE(s.store.errorLine().isEmpty());
        s.failFinalize(realtime::ClientError::functionError("Server Error", "{}"));
        EXPECT_EQ(s.store.errorLine(), QStringLiteral("Couldn't finish setup. Please try again."));
        EXPECT_TRUE(s.heard.empty());
        // After failed attempts the sheet is back to choosing, so putting the setup off works
        // again.
        s.store.finishLater();
        EXPECT_EQ(s.outcomes, std::vector<SetupOutcome>{SetupOutcome::Later});
    }
    // A failed load: nothing to finish, the sheet still closes.
    {
        Sheet s;
        // Fails the live query itself, before any setup has arrived.
        s.h.live(kSetupQuery)->fail(realtime::ClientError::serverError("gone"));
        s.h.drain();
        EXPECT_EQ(s.store.state(), SetupState::Failed);
        EXPECT_FALSE(s.store.canFinish());
        // With no setup to finish, this is the way left to close the sheet.
        s.store.finishLater();
        EXPECT_EQ(s.outcomes, std::vector<SetupOutcome>{SetupOutcome::Later});
    }
}

TEST(BankAccountSetupStore, LoadsOnceAndNeedsAFacadeToFinish)
{
    Sheet s;
    // The fixture has already loaded this store, so this is the second load and must not subscribe
    // again.
    s.store.load(backend::callsOf(s.h.facade.get()));
    s.h.drain();
    std::size_t queries = 0;
    // Counts over the requests recorded by the client, so a repeated subscription would show up as
    // 2.
    for (const auto &r : s.h.client->requests())
        queries += r.name == kSetupQuery ? 1 : 0;
    EXPECT_EQ(queries, 1u);

    // load() is never called on this store, so it has no backend calls to use. finalize() then
    // reports a failure through its publisher, and the call count below stays at zero.
    BankAccountSetupStore unloaded({"item-9", std::nullopt}, {});
    Recorder<bool, PlaidCallError> result;
    auto running = result.subscribe(unloaded.finalize("item-9", {}));
    s.h.drain();
    ASSERT_TRUE(result.failure());
    EXPECT_EQ(describe(*result.failure()), "Bank connections aren't ready yet. Please try again in a moment.");
    EXPECT_EQ(s.h.calls(kFinalize), 0u);

    auto empty = result.subscribe(s.store.finalize("item-1", {}));
    s.h.drain();
    // An empty list of decisions is still sent, as an empty array; finalize() does not treat it as
    // nothing to do.
    EXPECT_EQ(s.h.call(kFinalize)->args, R"({"itemId":"item-1","decisions":[]})");
}

// The placer's write gate is asked before the decisions go: while it refuses, a finish fails
// with its refusal and sends nothing.
TEST(BankAccountSetupStore, ARefusedFinishSendsNothing)
{
    // Builds its parts by hand because the Sheet fixture has no place to pass a write gate.
    FacadeHarness h;
    h.facade->setConnectionState(records::BackendConnectionState::connected());
    const auto refusal = realtime::ClientError::functionError("refused", R"({"code":"FORBIDDEN","message":"This household is read-only."})");
    // The gate captures this flag by reference, so changing it later changes what the same store
    // is told.
    bool refuses = true;
    // The gate answers with the error to report, or with nullopt to let the call pass. The null
    // pointer before it means that no announcements are attached.
    BankAccountSetupStore store({"item-1", std::nullopt}, {nullptr, [&]() -> std::optional<realtime::ClientError> {
                                    return refuses ? std::optional(refusal) : std::nullopt;
                                }});
    store.load(backend::callsOf(h.facade.get()));
    h.drain();
    Recorder<bool, PlaidCallError> result;
    auto refused = result.subscribe(store.finalize("item-1", {}));
    h.drain();
    ASSERT_TRUE(result.failure());
    // The gate's error reaches the caller unchanged, as the client error alternative of the call
    // error.
    EXPECT_EQ(std::get<realtime::ClientError>(*result.failure()), refusal);
    EXPECT_EQ(h.calls(kFinalize), 0u);

    refuses = false;
    // The same store asks the gate again on each finalize, so an earlier refusal does not stick.
    auto sent = result.subscribe(store.finalize("item-1", {}));
    h.drain();
    // Exactly one call also shows that the refused attempt was dropped and not kept for sending
    // later.
    EXPECT_EQ(h.calls(kFinalize), 1u);
}

} // namespace
} // namespace fenlark::bankconnections
