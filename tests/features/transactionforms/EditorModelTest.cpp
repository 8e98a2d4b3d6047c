// The editor's backend work over the facade on a fake client: what each call carries, what a
// success or failure leaves, and that an editor that went away hears nothing more; and the forms'
// writes with the tag picker's, which a viewer's gate refuses before they are sent.
#include "features/transactionforms/editor/page/EditTransactionModel.h"

#include "../../backend/facade/StoreHarness.h"
#include "EditorTestSupport.h"
#include "backend/facade/LedgerEdits.h"
#include "backend/records/RecurringCreateFromTransactionResult.h"
#include "backend/records/RecurringLinkTransactionResult.h"
#include "features/ledgerkit/tags/store/TagWrites.h"
#include "features/transactionforms/store/TransactionFormWrites.h"
#include "support/FakeHouseholdAccess.h"
#include "support/WriteGate.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::transactionforms {
namespace {

using backend::testing::StoreHarness;
using realtime::ClientError;
using testing::transaction;

// A fixed day for every model here, so results do not shift with the date of the run.
const QDate kModelToday(2026, 12, 17);

// A payment that knows its own account and not the other one. The pairing test starts from it and
// also builds the backend's later answer on it.
records::BudgetTransaction unpairedPayment()
{
    records::BudgetTransaction t = transaction("Credit Card Payment", -120);
    t.accountId = "chk";
    return t;
}

// One model goes through a refused save and then a successful one, so the test also shows that a
// failure leaves it fit for another attempt.
TEST(EditorModel, ARegularSaveClosesOnSuccessAndStaysOpenWithTheTextOnFailure)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    QSignalSpy closed(&model, &EditTransactionModel::closeRequested);

    // The edit goes straight into the state, and save() turns the new title into
    // displayNameOverride in the arguments.
    model.edit([](EditTransactionState &state) { state.transactionTitle = "Market"; });
    model.save();
    EXPECT_TRUE(model.state().isSaving);
    auto call = s.h.call("transactions:updateTransaction");
    ASSERT_TRUE(call);
    EXPECT_NE(call->args.find(R"("displayNameOverride":"Market")"), std::string::npos) << call->args;
    // The first save has no answer yet, so this one is dropped. Sending it would write the same
    // edit twice.
    model.save();
    EXPECT_EQ(s.h.calls("transactions:updateTransaction"), 1u) << "one save at a time";
    // The message is chosen by the code and not copied from the backend's text: CATEGORY_NOT_FOUND
    // reads "Select a valid category." while the reply says "Category not found".
    s.refuseWith("transactions:updateTransaction", "CATEGORY_NOT_FOUND", "Category not found");
    EXPECT_EQ(model.state().errorMessage, std::optional<std::string>("Select a valid category."));
    EXPECT_FALSE(model.state().isSaving);
    EXPECT_EQ(closed.count(), 0);

    // Nothing is edited in between: what was typed is still there, and the old message goes before
    // the new answer is in.
    model.save();
    EXPECT_FALSE(model.state().errorMessage) << "a new attempt clears the message";
    s.reply("transactions:updateTransaction", "null");
    EXPECT_EQ(closed.count(), 1);
}

// The model deletes at once when told to. Asking for confirmation first is the form's part,
// through requestDelete() and confirmDelete().
TEST(EditorModel, ADeleteThatFailsSaysSoAndEnablesTheFormAgain)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    model.deleteTransaction();
    EXPECT_TRUE(model.state().isDeleting);
    s.refuse("transactions:deleteTransaction", "");
    EXPECT_EQ(model.state().errorMessage, std::optional<std::string>("Try again."));
    EXPECT_FALSE(model.state().isDeleting);
}

// Options belong to the account they were asked for. The test switches accounts while a query is
// open, answers the old one late, and then links with the account chosen last.
TEST(EditorModel, PairingLoadsTheOptionsOfTheChosenAccountAndDropsAnEarlierOnesAnswer)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), unpairedPayment(), kModelToday);
    model.start();
    EXPECT_EQ(s.queries("transferMatch:getTransferLinkOptions"), 0u) << "no other account chosen yet";

    model.setTransferAccounts("chk", "visa");
    // The first query is kept in hand so that it can be answered after the switch to the other
    // account.
    auto first = s.h.live("transferMatch:getTransferLinkOptions");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->args, R"({"transactionId":"t1","accountId":"visa"})");
    model.setTransferAccounts("chk", "amex");
    // If this answer were taken, a candidate from visa's entries would be offered for a link with
    // amex.
    first->answer(R"({"accountSynced":false,"candidates":[{"_id":"late","date":"2026-03-13","description":"x","amount":120}]})");
    s.pump();
    EXPECT_FALSE(model.state().transferLinkOptions) << "the earlier account's answer is dropped";

    // No candidates is still an answer: the options are now set but empty, which differs from the
    // unset value checked above while the query was running.
    s.h.answer("transferMatch:getTransferLinkOptions", R"({"accountSynced":false,"candidates":[]})", "amex");
    s.pump();
    ASSERT_TRUE(model.state().transferLinkOptions);

    // Create and link, then the editor shows the transaction as the backend now holds it.
    std::optional<records::BudgetTransaction> converted;
    model.setOnConverted([&](const records::BudgetTransaction &t) { converted = t; });
    model.linkTransfer();
    auto link = s.h.call("transferMatch:linkTransferToAccount");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->args, R"({"transactionId":"t1","accountId":"amex"})") << "a new entry sends no counterpart";
    // The link counts as finished with this reply, even though the fetch that follows is still
    // open.
    s.reply("transferMatch:linkTransferToAccount", "null");
    EXPECT_FALSE(model.state().isLinkingTransfer);
    auto fetch = s.h.live("transactions:getTransaction");
    ASSERT_TRUE(fetch);
    // What the callback receives is this fetched record. Its other account, amex, is not in the
    // payment the model was built with.
    std::optional<records::BudgetTransaction> now = unpairedPayment();
    now->isTransfer = true;
    now->transferAccountId = "amex";
    fetch->answer(records::recordType<std::optional<records::BudgetTransaction>>().encode(&now).value());
    s.pump();
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->transferAccountId, std::optional<records::Text>("amex"));
}

// After a change to or from a transfer the model fetches the transaction again. When that answer
// is null there is nothing left to edit, so the model asks to be closed and does not call the
// converted callback.
TEST(EditorModel, ATransferChangeThatFindsNoTransactionClosesTheEditor)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    QSignalSpy closed(&model, &EditTransactionModel::closeRequested);
    model.setOnConverted([](const records::BudgetTransaction &) { FAIL() << "nothing to show"; });
    model.markAsTransfer();
    EXPECT_TRUE(model.state().isMarkingTransfer);
    s.reply("transferMatch:markAsTransfer", "null");
    s.h.answer("transactions:getTransaction", "null");
    s.pump();
    EXPECT_EQ(closed.count(), 1);

    // closeRequested is only a signal, so the model still works here. The failure's text loses the
    // request id and the "Uncaught Error:" prefix and keeps the part meant for a person.
    model.convertToRegular();
    s.refuse("transferMatch:unmarkTransfer", "[Request ID: 7] Server Error\nUncaught Error: Transaction not found");
    EXPECT_EQ(model.state().errorMessage, std::optional<std::string>("Transaction not found"));
    EXPECT_FALSE(model.state().isConvertingTransfer);
}

// The backend may file the transaction under the series' category. The editor follows that only
// while its own category is untouched, or an unsaved choice would be lost.
TEST(EditorModel, LinkingToASeriesFollowsItsCategoryUnlessThePersonChangedIt)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    // The reply names a category, bills, and lists t1 among the transactions it was applied to.
    const char *refiled = R"({"linkedCount":1,"linkedTransactionIds":["t1"],"categoryId":"bills","categorizedTransactionIds":["t1"]})";
    // Two layers: the outer optional says whether the callback ran, the inner one holds the error
    // and is empty on success.
    std::optional<std::optional<QString>> outcome;
    model.linkToSeries("s1", [&](std::optional<QString> error) { outcome = error; });
    s.reply("recurring:linkTransactionToSeries", refiled);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(model.state().linkedRecurringSeriesId, std::optional<std::string>("s1"));
    EXPECT_EQ(model.state().selectedCategoryId, "bills");

    EditTransactionModel changed(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    // An unsaved choice by the person. The same reply that moved the first model to bills must
    // leave this one at fuel.
    changed.edit([](EditTransactionState &state) { state.selectedCategoryId = "fuel"; });
    changed.linkToSeries("s1", [](std::optional<QString>) {});
    s.reply("recurring:linkTransactionToSeries", refiled);
    EXPECT_EQ(changed.state().selectedCategoryId, "fuel");

    // Emptied so that what is read below can only come from the second call.
    outcome.reset();
    changed.linkToSeries("s2", [&](std::optional<QString> error) { outcome = error; });
    // An internal error's text is no help to the person, so a general message takes its place, and
    // the link to s1 made before remains.
    s.refuse("recurring:linkTransactionToSeries", "InternalError: lock timeout");
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(**outcome, QStringLiteral("Please try again."));
    EXPECT_EQ(changed.state().linkedRecurringSeriesId, std::optional<std::string>("s1")) << "nothing changes on failure";
}

// Creating a series takes two steps: the reply gives the new id, then the list is loaded again.
// The callback waits for the second, so that the panel finds the new series in the list.
TEST(EditorModel, ACreatedSeriesIsLinkedAndOfferedOnceTheListIsReloaded)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    bool finished = false;
    // finished turns true only for a call without an error, so it staying false below means that
    // no success has been reported yet.
    model.createSeries("bill", "monthly", [&](std::optional<QString> error) { finished = !error; });
    ASSERT_TRUE(s.h.call("recurring:createSeriesFromTransaction"));
    EXPECT_EQ(s.h.call("recurring:createSeriesFromTransaction")->args,
              R"({"transactionId":"t1","kind":"bill","cadence":"monthly"})");
    s.reply("recurring:createSeriesFromTransaction",
            R"({"seriesId":"new","created":true,"linkedCount":1,"linkedTransactionIds":["t1"]})");
    // The link itself is taken from the reply at once and does not wait for the list.
    EXPECT_EQ(model.state().linkedRecurringSeriesId, std::optional<std::string>("new"));
    EXPECT_FALSE(finished) << "the panel hears back once the list has the new series";
    s.h.answer("recurring:listRecurringSeries", "[" + testing::seriesJson("new", "Phone", "outflow", "confirmed") + "]");
    s.pump();
    EXPECT_TRUE(finished);
    ASSERT_TRUE(model.state().recurringSeries);
    EXPECT_EQ(model.state().recurringSeries->size(), 1u);
}

// The model is destroyed while its save is still open, and only then does the answer come. The
// check is that replying does no harm: a callback still holding the model would use freed memory,
// which may not show in an ordinary run.
TEST(EditorModel, AnEditorThatWentAwayHearsNoLateAnswer)
{
    StoreHarness s;
    auto model = std::make_unique<EditTransactionModel>(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    model->save();
    model.reset();
    s.reply("transactions:updateTransaction", "null");
    SUCCEED() << "the late answer reached no freed editor";
}

// Each form write with the arguments it sends for a member who writes; a viewer's fails at once
// with the household's refusal and reaches no backend.
TEST(TransactionFormWrites, EachSendsItsArgumentsOnlyForAMemberWhoWrites)
{
    StoreHarness s;
    // The gate keeps a pointer to this object, so it is declared first and outlives the writers.
    // Changing it later reaches writers already built, because the right to write is asked at the
    // time of the write.
    fenlark::testing::FakeHouseholdAccess access;
    const household::HouseholdWrites gate(&access);
    const TransactionFormWrites writes(s.h.facade.get(), gate);
    // The tag writer takes a function that asks for the refusal, not the gate itself. The copy
    // captured here points to the same access object, so both writers change over together.
    const transactions::TagWrites tags([gate] { return gate.refusal(); });
    // write builds a new publisher on each call, so one row serves the viewer's round and the
    // member's. Results of other types are mapped to an empty string only to fit the common
    // signature.
    const struct
    {
        const char *function;
        std::function<rx::Publisher<std::string, ClientError>()> write;
        const char *args;
    } cases[] = {
        {"transactions:addTransaction", [&] { return writes.addTransaction(backend::BackendArgs().set("amount", 12)); }, R"({"amount":12})"},
        {"transactions:updateTransaction", [&] { return writes.updateTransaction({.transactionId = "t1", .resolveReview = true}); },
         R"({"transactionId":"t1","resolveReview":true})"},
        {"transactions:deleteTransaction", [&] { return writes.deleteTransaction("t1"); }, R"({"transactionId":"t1"})"},
        {"recurring:linkTransactionToSeries",
         [&] { return writes.linkToSeries("t1", "s1").map([](records::RecurringLinkTransactionResult) { return std::string(); }); },
         R"({"transactionId":"t1","seriesId":"s1"})"},
        {"recurring:createSeriesFromTransaction",
         [&] { return writes.createSeries("t1", "bill", "monthly").map([](records::RecurringCreateFromTransactionResult) { return std::string(); }); },
         R"({"transactionId":"t1","kind":"bill","cadence":"monthly"})"},
        {"transactions:updateTransferTransaction", [&] { return writes.updateTransfer(backend::BackendArgs().set("transactionId", "t1")); },
         R"({"transactionId":"t1"})"},
        {"transferMatch:markAsTransfer", [&] { return writes.markAsTransfer("t1"); }, R"({"transactionId":"t1"})"},
        {"transferMatch:unmarkTransfer", [&] { return writes.unmarkTransfer("t1"); }, R"({"transactionId":"t1"})"},
        {"transferMatch:linkTransferToAccount",
         [&] { return writes.linkTransferToAccount(backend::BackendArgs().set("transactionId", "t1").set("accountId", "a2")); },
         R"({"transactionId":"t1","accountId":"a2"})"},
        {"transactionTips:set", [&] { return writes.setTip("t1", 3.5); }, R"({"transactionId":"t1","amount":3.5})"},
        {"investmentActivity:countInBudget", [&] { return writes.countInBudget("t1"); }, R"({"transactionId":"t1"})"},
        {"categories:addCategory", [&] { return writes.addCategory(" Pets ", "expense", std::nullopt, "#F97316", std::string()); },
         R"({"name":"Pets","type":"expense","color":"#F97316"})"},
        {"tags:createTag",
         [&] { return tags.createTag(*backend::callsOf(s.h.facade.get()), "Trip", "#0EA5E9").publisher().map([](records::BudgetTag) { return std::string(); }); },
         R"({"name":"Trip","color":"#0EA5E9"})"},
    };
    // The viewer's round has to come first: after the member's round, the check that a function
    // was not called would find that round's calls.
    access.setReadOnly(true);
    for (const auto &c : cases) {
        EXPECT_EQ(fenlark::testing::failureAtOnce(c.write()), household::HouseholdAccess::refusal()) << c.function;
        // The refusal has already been received; the pump gives a send that was merely put off the
        // chance to show itself before the check.
        s.pump();
        EXPECT_FALSE(s.h.call(c.function)) << c.function << " was sent for a viewer";
    }
    access.setReadOnly(false);
    // The subscriptions are held until the test ends, so none is dropped before its call has been
    // looked up.
    std::vector<rx::Cancellable> sent;
    for (const auto &c : cases) {
        sent.push_back(c.write().subscribe([](std::string) {}));
        s.pump();
        const auto call = s.h.call(c.function);
        ASSERT_TRUE(call) << c.function << " was not sent";
        // The whole argument text is compared, so an extra field would fail too. For addCategory,
        // " Pets " arrives trimmed to "Pets", and the missing and the empty optional values are
        // left out altogether.
        EXPECT_EQ(call->args, c.args) << c.function;
    }
    // A removed tip sends its amount as null.
    sent.push_back(writes.setTip("t2", std::nullopt).subscribe([](std::string) {}));
    s.pump();
    std::vector<std::string> tips;
    // The tip function has been called twice by now, with 3.5 for t1 and null for t2, so its
    // requests are gathered in order and the last is read. The loop above has asserted the first
    // one, so the list is not empty.
    for (const auto &request : s.h.client->requests())
        if (request.name == "transactionTips:set")
            tips.push_back(request.args);
    EXPECT_EQ(tips.back(), R"({"transactionId":"t2","amount":null})");
}

} // namespace
} // namespace fenlark::transactionforms
