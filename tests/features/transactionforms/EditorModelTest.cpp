// The editor's backend work over the facade on a fake client: what each call carries, what a
// success or failure leaves, and that an editor that went away hears nothing more.
#include "features/transactionforms/editor/page/EditTransactionModel.h"

#include "../../backend/facade/StoreHarness.h"
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::transactionforms {
namespace {

using backend::testing::StoreHarness;
using realtime::ClientError;
using testing::transaction;

const QDate kModelToday(2026, 12, 17);

records::BudgetTransaction unpairedPayment()
{
    records::BudgetTransaction t = transaction("Credit Card Payment", -120);
    t.accountId = "chk";
    return t;
}

TEST(EditorModel, ARegularSaveClosesOnSuccessAndStaysOpenWithTheTextOnFailure)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    QSignalSpy closed(&model, &EditTransactionModel::closeRequested);

    model.edit([](EditTransactionState &state) { state.transactionTitle = "Market"; });
    model.save();
    EXPECT_TRUE(model.state().isSaving);
    auto call = s.h.call("transactions:updateTransaction");
    ASSERT_TRUE(call);
    EXPECT_NE(call->args.find(R"("displayNameOverride":"Market")"), std::string::npos) << call->args;
    model.save();
    EXPECT_EQ(s.h.calls("transactions:updateTransaction"), 1u) << "one save at a time";
    s.refuseWith("transactions:updateTransaction", "CATEGORY_NOT_FOUND", "Category not found");
    EXPECT_EQ(model.state().errorMessage, std::optional<std::string>("Select a valid category."));
    EXPECT_FALSE(model.state().isSaving);
    EXPECT_EQ(closed.count(), 0);

    model.save();
    EXPECT_FALSE(model.state().errorMessage) << "a new attempt clears the message";
    s.reply("transactions:updateTransaction", "null");
    EXPECT_EQ(closed.count(), 1);
}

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

TEST(EditorModel, PairingLoadsTheOptionsOfTheChosenAccountAndDropsAnEarlierOnesAnswer)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), unpairedPayment(), kModelToday);
    model.start();
    EXPECT_EQ(s.queries("transferMatch:getTransferLinkOptions"), 0u) << "no other account chosen yet";

    model.setTransferAccounts("chk", "visa");
    auto first = s.h.live("transferMatch:getTransferLinkOptions");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->args, R"({"transactionId":"t1","accountId":"visa"})");
    model.setTransferAccounts("chk", "amex");
    first->answer(R"({"accountSynced":false,"candidates":[{"_id":"late","date":"2026-03-13","description":"x","amount":120}]})");
    s.pump();
    EXPECT_FALSE(model.state().transferLinkOptions) << "the earlier account's answer is dropped";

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
    s.reply("transferMatch:linkTransferToAccount", "null");
    EXPECT_FALSE(model.state().isLinkingTransfer);
    auto fetch = s.h.live("transactions:getTransaction");
    ASSERT_TRUE(fetch);
    std::optional<records::BudgetTransaction> now = unpairedPayment();
    now->isTransfer = true;
    now->transferAccountId = "amex";
    fetch->answer(records::recordType<std::optional<records::BudgetTransaction>>().encode(&now).value());
    s.pump();
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->transferAccountId, std::optional<records::Text>("amex"));
}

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

    model.convertToRegular();
    s.refuse("transferMatch:unmarkTransfer", "[Request ID: 7] Server Error\nUncaught Error: Transaction not found");
    EXPECT_EQ(model.state().errorMessage, std::optional<std::string>("Transaction not found"));
    EXPECT_FALSE(model.state().isConvertingTransfer);
}

TEST(EditorModel, LinkingToASeriesFollowsItsCategoryUnlessThePersonChangedIt)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    const char *refiled = R"({"linkedCount":1,"linkedTransactionIds":["t1"],"categoryId":"bills","categorizedTransactionIds":["t1"]})";
    std::optional<std::optional<QString>> outcome;
    model.linkToSeries("s1", [&](std::optional<QString> error) { outcome = error; });
    s.reply("recurring:linkTransactionToSeries", refiled);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(model.state().linkedRecurringSeriesId, std::optional<std::string>("s1"));
    EXPECT_EQ(model.state().selectedCategoryId, "bills");

    EditTransactionModel changed(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    changed.edit([](EditTransactionState &state) { state.selectedCategoryId = "fuel"; });
    changed.linkToSeries("s1", [](std::optional<QString>) {});
    s.reply("recurring:linkTransactionToSeries", refiled);
    EXPECT_EQ(changed.state().selectedCategoryId, "fuel");

    outcome.reset();
    changed.linkToSeries("s2", [&](std::optional<QString> error) { outcome = error; });
    s.refuse("recurring:linkTransactionToSeries", "InternalError: lock timeout");
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(**outcome, QStringLiteral("Please try again."));
    EXPECT_EQ(changed.state().linkedRecurringSeriesId, std::optional<std::string>("s1")) << "nothing changes on failure";
}

TEST(EditorModel, ACreatedSeriesIsLinkedAndOfferedOnceTheListIsReloaded)
{
    StoreHarness s;
    EditTransactionModel model(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    bool finished = false;
    model.createSeries("bill", "monthly", [&](std::optional<QString> error) { finished = !error; });
    ASSERT_TRUE(s.h.call("recurring:createSeriesFromTransaction"));
    EXPECT_EQ(s.h.call("recurring:createSeriesFromTransaction")->args,
              R"({"transactionId":"t1","kind":"bill","cadence":"monthly"})");
    s.reply("recurring:createSeriesFromTransaction",
            R"({"seriesId":"new","created":true,"linkedCount":1,"linkedTransactionIds":["t1"]})");
    EXPECT_EQ(model.state().linkedRecurringSeriesId, std::optional<std::string>("new"));
    EXPECT_FALSE(finished) << "the panel hears back once the list has the new series";
    s.h.answer("recurring:listRecurringSeries", "[" + testing::seriesJson("new", "Phone", "outflow", "confirmed") + "]");
    s.pump();
    EXPECT_TRUE(finished);
    ASSERT_TRUE(model.state().recurringSeries);
    EXPECT_EQ(model.state().recurringSeries->size(), 1u);
}

TEST(EditorModel, AnEditorThatWentAwayHearsNoLateAnswer)
{
    StoreHarness s;
    auto model = std::make_unique<EditTransactionModel>(s.h.facade.get(), transaction("Expense", -20), kModelToday);
    model->save();
    model.reset();
    s.reply("transactions:updateTransaction", "null");
    SUCCEED() << "the late answer reached no freed editor";
}

} // namespace
} // namespace fenlark::transactionforms
