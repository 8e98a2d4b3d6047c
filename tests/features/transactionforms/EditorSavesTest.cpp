// The regular and transfer saves: the order of their checks, what they send, and the texts a
// failure shows.
#include "features/transactionforms/editor/rules/EditTransactionSaves.h"

#include "backend/calls/BackendErrorText.h"
#include "platform/realtime/ClientError.h"
#include "support/GermanLocale.h"
#include "ui/DateText.h"

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

namespace fenlark::transactionforms::editor {
namespace {

using namespace testing;
using realtime::ClientError;

// Builds editor states from stored transactions, runs the regular and transfer save planners on
// them, and checks the texts made from failed calls. A plan holds either the data to send or the
// field to focus instead. A planner also writes to the state it is given, so each refusal case
// starts from a new state. The last test sets a month namer that outlives the test body unless it
// is cleared.
const QDate kSavesToday(2026, 12, 17);

EditTransactionState editorFor(records::BudgetTransaction t)
{
    // The day passed in differs from the 2026-03-14 that transaction() stores, so a save that sent
    // today's date would fail the date checks below.
    return startState(t, kSavesToday);
}

TEST(EditorSaves, RegularChecksStopAtTheFirstFieldThatNeedsAttention)
{
    struct Case
    {
        const char *name;
        std::function<void(EditTransactionState &)> edit;
        // Empty means the save is still refused, but with no field to move the focus to.
        std::optional<FormField> focus;
    };
    // The first two rows break several fields at once, which pins the order: amount, then
    // category, then title. In the second row a title check that ran first would give Description.
    // The split row fails because its 1.00 does not add up to the amount of 20.
    const Case cases[] = {
        {"amount 0 comes first", [](auto &s) { s.amountValue = 0; s.transactionTitle = ""; s.selectedCategoryId = ""; },
         FormField::Amount},
        {"no category clears the focus", [](auto &s) { s.selectedCategoryId = ""; s.transactionTitle = ""; }, std::nullopt},
        {"an invalid split clears it too",
         [](auto &s) { s.isSplitEnabled = true; s.categorySplitLines = {{"l", "groceries", "1.00"}}; }, std::nullopt},
        {"a title of spaces", [](auto &s) { s.transactionTitle = "  \n"; }, FormField::Description},
    };
    for (const Case &c : cases) {
        EditTransactionState state = editorFor(transaction("Expense", -20));
        c.edit(state);
        const auto plan = planRegularSave(state);
        ASSERT_TRUE(std::holds_alternative<FocusInstead>(plan)) << c.name;
        EXPECT_EQ(std::get<FocusInstead>(plan).field, c.focus) << c.name;
        // A refused save still counts as an attempt, while isSaving stays false; were it left
        // true, the footer's primary button would stay disabled.
        EXPECT_TRUE(state.attemptedSave);
        EXPECT_FALSE(state.isSaving) << "nothing is sent";
    }
}

TEST(EditorSaves, RegularSaveSendsTheEdit)
{
    records::BudgetTransaction stored = transaction("Expense", -20);
    // The tag has to exist in the list before its id can be set through edit(). The save then
    // sends the id alone.
    stored.tags = {records::BudgetTag{}};
    stored.tags[0].edit().id = "tag-1";
    EditTransactionState state = editorFor(stored);
    state.transactionTitle = "  Corner Market ";
    state.note = "  ";
    state.selectedType = TransactionType::Refund;
    state.errorMessage = "old";
    auto plan = planRegularSave(state);
    ASSERT_TRUE(std::holds_alternative<backend::TransactionEdit>(plan));
    backend::TransactionEdit edit = std::get<backend::TransactionEdit>(plan);
    EXPECT_EQ(edit.transactionId, "t1");
    EXPECT_EQ(edit.type, std::optional<std::string>("Refund/Return"));
    // The stored -20 loads as 20 and the selected type decides the sign again: Refund sends 20,
    // where Expense would send -20.
    EXPECT_EQ(edit.amount, std::optional<double>(20));
    EXPECT_EQ(edit.categoryId, std::optional<std::string>("groceries"));
    EXPECT_FALSE(edit.displayNameOverride) << "the resolved title, once trimmed, is no override";
    EXPECT_FALSE(edit.description);
    // A blank note is sent as an empty string instead of being left out of the edit. The transfer
    // save sends null for the same kind of input.
    EXPECT_EQ(edit.note, std::optional<std::string>(""));
    EXPECT_EQ(edit.date, std::optional<QDate>(QDate(2026, 3, 14)));
    EXPECT_EQ(edit.tagIds, std::optional<std::vector<std::string>>({"tag-1"}));
    EXPECT_FALSE(edit.categoryLines);
    EXPECT_TRUE(edit.resolveReview);
    EXPECT_TRUE(state.isSaving);
    EXPECT_FALSE(state.errorMessage);

    // A split of two lines sends both and the first line's category; one line sends only it.
    state = editorFor(transaction("Expense", -20));
    state.transactionTitle = "Market run";
    state.isSplitEnabled = true;
    // 5.00 and 15.00 add up to the amount of 20, so the split passes. The state's own category is
    // still groceries, so fuel in the edit can only come from the first line.
    state.categorySplitLines = {{"l1", "fuel", "5.00"}, {"l2", "groceries", "15.00"}};
    edit = std::get<backend::TransactionEdit>(planRegularSave(state));
    EXPECT_EQ(edit.displayNameOverride, std::optional<std::string>("Market run"));
    EXPECT_EQ(edit.categoryId, std::optional<std::string>("fuel"));
    ASSERT_TRUE(edit.categoryLines);
    EXPECT_EQ(edit.categoryLines->size(), 2u);
    EXPECT_EQ((*edit.categoryLines)[0].amount, -5) << "lines carry the transaction's sign";

    state = editorFor(transaction("Expense", -20));
    state.isSplitEnabled = true;
    // One line that covers the whole 20.00 is no real split: its category replaces groceries and
    // no lines are sent.
    state.categorySplitLines = {{"l1", "fuel", "20.00"}};
    edit = std::get<backend::TransactionEdit>(planRegularSave(state));
    EXPECT_EQ(edit.categoryId, std::optional<std::string>("fuel"));
    EXPECT_FALSE(edit.categoryLines);
}

TEST(EditorSaves, TransferSaveSendsAllEightKeys)
{
    // A negative amount on acc-a makes acc-a the source and card the destination. The payload
    // carries 300 without a sign, because the two account ids already give the direction.
    records::BudgetTransaction stored = transaction("Credit Card Payment", -300);
    stored.isTransfer = true;
    stored.transferAccountId = "card";
    stored.description = "Payment to Visa: June";
    EditTransactionState state = editorFor(stored);
    state.note = " \n ";
    auto plan = planTransferSave(state);
    ASSERT_TRUE(plan);
    ASSERT_TRUE(std::holds_alternative<backend::BackendArgs>(*plan));
    // Comparing the whole text also fixes the key order, the empty tag list and the explicit null
    // for the blank note.
    EXPECT_EQ(std::get<backend::BackendArgs>(*plan).toJson(),
              R"({"transactionId":"t1","sourceAccountId":"acc-a","destinationAccountId":"card","amount":300,)"
              R"("description":"June","date":"2026-03-14","tagIds":[],"note":null})");
    EXPECT_TRUE(state.isSaving);

    struct Case
    {
        const char *name;
        std::function<void(EditTransactionState &)> edit;
        std::optional<FormField> focus;
    };
    // Each row breaks one thing, so these rows do not pin an order. Account problems give no field
    // to focus.
    const Case cases[] = {
        {"amount", [](auto &s) { s.amountValue.reset(); }, FormField::Amount},
        {"title", [](auto &s) { s.transactionTitle = " "; }, FormField::Description},
        {"same account", [](auto &s) { s.selectedDestinationAccountId = s.selectedSourceAccountId; }, std::nullopt},
        {"no source", [](auto &s) { s.selectedSourceAccountId.clear(); }, std::nullopt},
    };
    for (const Case &c : cases) {
        state = editorFor(stored);
        c.edit(state);
        plan = planTransferSave(state);
        // The plan is optional here, unlike the regular one, so it is tested before it is
        // dereferenced.
        ASSERT_TRUE(plan && std::holds_alternative<FocusInstead>(*plan)) << c.name;
        EXPECT_EQ(std::get<FocusInstead>(*plan).field, c.focus) << c.name;
        EXPECT_FALSE(state.isSaving) << c.name;
    }

    // transferAccountId is still set, so the missing flag alone is enough to give no plan at all.
    // The attempt is recorded even then.
    stored.isTransfer.reset();
    state = editorFor(stored);
    EXPECT_FALSE(planTransferSave(state)) << "not an editable transfer";
    EXPECT_TRUE(state.attemptedSave);
}

TEST(EditorSaves, FailuresShowTheirKnownTexts)
{
    // A code with a text of its own replaces the backend's sentence, so CATEGORY_NOT_FOUND reads
    // "Select a valid category." The same sentence without a code is shown unchanged.
    const std::pair<ClientError, const char *> cases[] = {
        // The editor has no account field: that refusal reads in the backend's words.
        {refusal("ACCOUNT_NOT_FOUND", "Account not found"), "Account not found"},
        {refusal("TRANSFER_NOT_EDITABLE", "Cannot edit transfer here"),
         "Transfers and credit card payments can't be edited from this screen."},
        {refusal("CATEGORY_NOT_FOUND", "Category not found"), "Select a valid category."},
        {refusal("REFUND_NEEDS_EXPENSE_CATEGORY", "must use an Expense Category"), "Refunds can only be applied to expense categories."},
        {refusal("MONTH_CLOSED", "This month is closed."), "This month is closed."},
        {ClientError::functionError("Uncaught ConvexError", "{}"), "Try again."},
        {ClientError::serverError("ArgumentValidationError: Value does not match validator."),
         "Check the highlighted fields and try again."},
        // The wording of a refusal without a code is shown, never read for what it says.
        {ClientError::serverError("Uncaught Error: Category not found"), "Category not found"},
        {ClientError::serverError("Connection lost"), "Connection lost"},
        {ClientError::serverError(""), "Try again."},
    };
    for (const auto &[error, text] : cases)
        EXPECT_EQ(saveErrorMessage(error), text) << error.message;

    // A closed month the refusal names by its key reads with the month's name, in the user's
    // locale, through the namer the app sets.
    backend::setMonthKeyNamer(&ui::DateText::monthOfKeyText);
    // The message is built from the "2025-03" key, not from the sentence, whose second half about
    // budgets is dropped.
    const ClientError closedMarch = ClientError::functionError(
        "Uncaught Error: March 2025 is closed, so its budgets stay as they are.",
        R"({"code":"MONTH_CLOSED","message":"March 2025 is closed, so its budgets stay as they are.","month":"2025-03"})");
    EXPECT_EQ(saveErrorMessage(closedMarch), "March 2025 is closed.");
    {
        const fenlark::testing::GermanLocale german;
        // The same error object now gives the German month, so the name is looked up when the text
        // is made, not when the error is created.
        EXPECT_EQ(saveErrorMessage(closedMarch), "März 2025 is closed.");
    }
    // The namer is not tied to this test; left set, it would change month texts in later tests of
    // the same process.
    backend::setMonthKeyNamer(nullptr);

    // Deletes and transfer changes never show the server's own internal text.
    EXPECT_EQ(actionErrorMessage(ClientError::serverError("[Request ID: 1] Server Error\nUncaught Error: boom")), "boom");
    // The request id line and the "Uncaught Error:" prefix are cut from a thrown error, leaving
    // "boom", but an internal error is replaced whole.
    EXPECT_EQ(actionErrorMessage(ClientError::serverError("InternalError: the database is busy")), "Try again.");
    EXPECT_EQ(actionErrorMessage(ClientError::serverError("")), "Try again.");
}

} // namespace
} // namespace fenlark::transactionforms::editor
