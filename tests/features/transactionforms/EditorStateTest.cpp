// The editor's state from a stored transaction, the categories a type offers, type changes and
// the split, and what the footer offers.
#include "features/transactionforms/editor/rules/EditTransactionState.h"

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

namespace fenlark::transactionforms::editor {
namespace {

using namespace testing;

// Loads stored transactions into editor states and checks what the rule functions derive from
// them: categories, accounts, section messages, footer and recurring series. startState does the
// loading; changeType, openSplit and resetSplitLines then change that state in place, while the
// other rules are checked by the values they return. Several results depend on the stored
// transaction as well as on the current selection, so the tests vary both. The fixed day stands in
// for a stored date that cannot be read.
const QDate kToday(2026, 12, 17);

TEST(EditorState, StartsFromTheStoredTransaction)
{
    // The state holds amounts without a sign, so -12.5 becomes 12.5, and the split line holds it
    // as text with two decimals, "12.50".
    records::BudgetTransaction expense = transaction("Expense", -12.5);
    expense.note = "  ";
    EditTransactionState state = startState(expense, kToday);
    EXPECT_EQ(state.selectedType, TransactionType::Expense);
    EXPECT_EQ(*state.amountValue, 12.5);
    EXPECT_EQ(state.transactionDate, QDate(2026, 3, 14));
    EXPECT_EQ(state.transactionTitle, "Corner Market");
    EXPECT_TRUE(state.isDetailsExpanded) << "a note of spaces counts as a note";
    // One line covering the whole amount is ready from the start, although the split has not been
    // opened.
    ASSERT_EQ(state.categorySplitLines.size(), 1u);
    EXPECT_EQ(state.categorySplitLines[0].categoryId, "groceries");
    EXPECT_EQ(state.categorySplitLines[0].amount, "12.50");

    // This record has three faults, each with its own fallback: an unknown type, a date in another
    // format, and an amount of 10.005 that falls between two cents.
    records::BudgetTransaction odd = transaction("Gift", 10.005);
    odd.date = "14/03/2026";
    odd.categoryLines = {{"a", 10.005}};
    state = startState(odd, kToday);
    EXPECT_EQ(state.selectedType, TransactionType::Expense) << "an unknown type reads as an expense";
    EXPECT_EQ(state.transactionDate, kToday);
    EXPECT_EQ(state.categorySplitLines[0].amount, "0.00") << "no exact cents";
    EXPECT_FALSE(state.isDetailsExpanded);
}

TEST(EditorState, ATransferKeepsItsAccountsWhicheverSideIsStored)
{
    // Both records describe the same move from B to A. Here it is stored on A as +250, so the
    // counterpart B is the source; the second is stored on B as -250, so B itself is the source.
    records::BudgetTransaction inflow = transaction("Transfer", 250);
    inflow.accountId = "A";
    inflow.transferAccountId = "B";
    inflow.description = "Transfer from Savings: Rent top-up";
    EditTransactionState state = startState(inflow, kToday);
    EXPECT_EQ(state.selectedSourceAccountId, "B");
    EXPECT_EQ(state.selectedDestinationAccountId, "A");
    EXPECT_EQ(state.transactionTitle, "Rent top-up");

    records::BudgetTransaction outflow = transaction("Transfer", -250);
    outflow.accountId = "B";
    outflow.transferAccountId = "A";
    state = startState(outflow, kToday);
    EXPECT_EQ(state.selectedSourceAccountId, "B");
    EXPECT_EQ(state.selectedDestinationAccountId, "A");

    // Only transfers and payments lose the prefix.
    EXPECT_EQ(titleWithoutTransferPrefix("payment TO Visa: June"), "June");
    // The text has the very form that is stripped above, so only the stored type can make
    // startState leave it alone.
    records::BudgetTransaction expense = transaction("Expense", -5);
    expense.description = "Payment to Visa: June";
    EXPECT_EQ(startState(expense, kToday).transactionTitle, "Payment to Visa: June");
}

TEST(EditorState, OffersTheActiveCategoriesOfTheTypesCategoryType)
{
    // Type names match whatever their case, as "expense" shows. The inactive and the system
    // category drop out, while an unset system flag counts the same as false: food has none and
    // rent has false, and both stay.
    const std::vector<records::BudgetCategory> categories{
        category("salary", "Income"), category("food", "expense"), category("old", "Expense", false),
        category("system", "Expense", true, true), category("rent", "Expense", true, false)};
    const auto ids = [&](TransactionType type) {
        std::vector<std::string> out;
        for (const auto &c : availableCategories(type, categories))
            out.push_back(c.id.str());
        return out;
    };
    EXPECT_EQ(ids(TransactionType::Income), std::vector<std::string>{"salary"});
    EXPECT_EQ(ids(TransactionType::Expense), (std::vector<std::string>{"food", "rent"}));
    EXPECT_EQ(ids(TransactionType::Refund), (std::vector<std::string>{"food", "rent"}));
    // Transfers and loan payments have no category type, so nothing is offered even with active
    // categories in the list.
    EXPECT_TRUE(ids(TransactionType::Transfer).empty());
    EXPECT_TRUE(ids(TransactionType::LoanPayment).empty());

    EXPECT_EQ(signedAmount(TransactionType::Expense, 20), -20);
    EXPECT_EQ(signedAmount(TransactionType::Refund, 20), 20);
    EXPECT_EQ(signedAmount(TransactionType::Income, 0), 0);
    // A missing amount is treated as 0 instead of failing.
    EXPECT_EQ(signedAmount(TransactionType::Expense, std::nullopt), 0);
}

TEST(EditorState, ATypeChangeKeepsTheCategoryAndSplitValid)
{
    const std::vector<records::BudgetCategory> categories{category("salary", "Income"), category("bonus", "Income"),
                                                          category("groceries", "Expense"), category("fuel", "Expense")};
    EditTransactionState state = startState(transaction("Expense", -40), kToday);
    state.attemptedSave = true;
    // Refund draws on the expense categories, so groceries stays valid. The change also clears
    // attemptedSave, so the new type starts without a recorded attempt.
    changeType(state, TransactionType::Refund, categories);
    EXPECT_EQ(state.selectedCategoryId, "groceries") << "still offered";
    EXPECT_FALSE(state.attemptedSave);

    // Groceries is not an income category, so the first one offered takes its place: salary comes
    // before bonus in the list.
    changeType(state, TransactionType::Income, categories);
    EXPECT_EQ(state.selectedCategoryId, "salary");
    // With no categories to offer, the selection is emptied instead of keeping one that no longer
    // fits.
    changeType(state, TransactionType::Transfer, categories);
    EXPECT_EQ(state.selectedCategoryId, "");

    // A split whose lines all fit stays; one that does not is started again on the new category.
    state = startState(transaction("Expense", -40), kToday);
    state.isSplitEnabled = true;
    state.categorySplitLines = {{"l1", "groceries", "30.00"}, {"l2", "fuel", "10.00"}};
    // Copied first, because changeType edits the state's own lines.
    const auto lines = state.categorySplitLines;
    changeType(state, TransactionType::Refund, categories);
    EXPECT_EQ(state.categorySplitLines, lines);
    // Neither line fits Income, so the 30.00 and 10.00 are dropped for a single line with the new
    // category and the full 40.00.
    changeType(state, TransactionType::Income, categories);
    ASSERT_EQ(state.categorySplitLines.size(), 1u);
    EXPECT_EQ(state.categorySplitLines[0].categoryId, "salary");
    EXPECT_EQ(state.categorySplitLines[0].amount, "40.00");
}

TEST(EditorState, OpeningTheSplitSeedsItOnceForARegularTransaction)
{
    EditTransactionState state = startState(transaction("Expense", -42.5), kToday);
    openSplit(state);
    ASSERT_TRUE(state.isSplitEnabled);
    EXPECT_EQ(state.categorySplitLines[0].amount, "42.50");
    // A second line marks the split as edited, so a reopen that seeded it again would show up as a
    // count of 1.
    state.categorySplitLines.push_back({"extra", "fuel", "0.00"});
    openSplit(state);
    EXPECT_EQ(state.categorySplitLines.size(), 2u) << "an enabled split reopens as it is";
    // Unlike reopening, a reset discards the added line and goes back to a single one.
    resetSplitLines(state);
    EXPECT_EQ(state.categorySplitLines.size(), 1u);

    state.selectedCategoryId.clear();
    // The flag has to be off again, or openSplit would keep the split as already open and never
    // reach the category check.
    state.isSplitEnabled = false;
    openSplit(state);
    EXPECT_FALSE(state.isSplitEnabled) << "no category, no split";
}

TEST(EditorState, TheFooterFollowsTheStoredType)
{
    struct Case
    {
        const char *type;
        // Unset is a case of its own: a Transfer with an account but no flag gets only "Close".
        std::optional<bool> isTransfer;
        std::optional<const char *> transferAccountId;
        TransactionType selected;
        const char *title;
    };
    // A stored transfer can be saved only with the flag set and a non-empty account; the last
    // three rows each lack one of these and get "Close". Loan payments share the transfer title,
    // and only card payments have their own.
    const Case cases[] = {
        {"Expense", std::nullopt, std::nullopt, TransactionType::Expense, "Save Changes"},
        {"Credit Card Payment", true, "card", TransactionType::CreditCardPayment, "Save Payment"},
        {"Loan Payment", true, "loan", TransactionType::LoanPayment, "Save Transfer"},
        {"Transfer", true, "B", TransactionType::Transfer, "Save Transfer"},
        {"Credit Card Payment", true, std::nullopt, TransactionType::CreditCardPayment, "Close"},
        {"Transfer", std::nullopt, "B", TransactionType::Transfer, "Close"},
        {"Transfer", true, "", TransactionType::Transfer, "Close"},
    };
    for (const Case &c : cases) {
        records::BudgetTransaction t = transaction(c.type, -10);
        t.isTransfer = c.isTransfer;
        // Left unset when the row gives none, so that a missing account and an empty one are both
        // covered.
        if (c.transferAccountId)
            t.transferAccountId = *c.transferAccountId;
        EditTransactionState state = startState(t, kToday);
        state.selectedType = c.selected;
        EXPECT_EQ(footerTitle(state), c.title) << c.type;
    }

    EditTransactionState split = startState(transaction("Expense", -10), kToday);
    split.isSplitEnabled = true;
    // 4.00 of 10 leaves 6.00 unassigned, which makes the split invalid; raising the same line to
    // 10.00 makes it valid.
    split.categorySplitLines = {{"l1", "groceries", "4.00"}};
    EXPECT_FALSE(isPrimaryEnabled(split)) << "an invalid split disables Save Changes";
    split.categorySplitLines[0].amount = "10.00";
    EXPECT_TRUE(isPrimaryEnabled(split));
    // The split is valid at this point, so the running save alone disables the button.
    split.isSaving = true;
    EXPECT_FALSE(isPrimaryEnabled(split));
}

TEST(EditorState, TransferAccountChoicesLeaveOutAssetsNotChosen)
{
    EditTransactionState state = startState(transaction("Transfer", -10), kToday);
    // An asset account is offered only when it is already chosen. House stays because it is the
    // source, while car, of the same type, is left out.
    state.selectedSourceAccountId = "house";
    const std::vector<records::BudgetAccount> accounts{account("chk", "Checking"), account("house", "House", "Asset"),
                                                       account("car", "Car", "Asset")};
    std::vector<std::string> ids;
    for (const auto &a : transferAccountChoices(state, accounts))
        ids.push_back(a.id.str());
    EXPECT_EQ(ids, (std::vector<std::string>{"chk", "house"}));
    // The name lookup searches the whole list, so it finds car even though car is not offered as a
    // choice. An id that is not in the list gets a neutral wording.
    EXPECT_EQ(counterpartAccountName("car", accounts), "Car");
    EXPECT_EQ(counterpartAccountName("gone", accounts), "that account");
}

TEST(EditorState, SectionsFollowTheStoredTypeAndTheAttempt)
{
    records::BudgetTransaction stored = transaction("Expense", -20);
    stored.account.edit().id = "chk";
    // The account type is read from the transaction's own account, as the account list passed
    // below is empty.
    stored.account.edit().type = records::AccountType::Loan;
    EditTransactionState state = startState(stored, kToday);
    // The local variable hides the function of the same name, even inside its own initializer, so
    // the call needs the namespace.
    EditorSections sections = editor::sections(state, {});
    EXPECT_EQ(sections.titleMessage, "");
    EXPECT_FALSE(sections.showsRecurringButton) << "a loan account has no recurring button";
    EXPECT_FALSE(sections.recurringButtonEnabled) << "until the series have loaded";
    EXPECT_TRUE(sections.canDelete) << "an account the facade does not know";
    EXPECT_EQ(sections.splitButtonTitle, "Split");

    state.attemptedSave = true;
    state.transactionTitle = "   ";
    state.amountValue = 0;
    state.selectedCategoryId.clear();
    // The optional separates two states: unset means the series have not loaded, while an empty
    // list means they have and there are none.
    state.recurringSeries = std::vector<records::RecurringSeriesItem>{};
    sections = editor::sections(state, {});
    EXPECT_EQ(sections.titleMessage, "Enter a title.");
    EXPECT_EQ(sections.amountMessage, "Enter an amount greater than zero.");
    EXPECT_EQ(sections.categoryMessage, "Select a category.");
    EXPECT_FALSE(sections.splitButtonEnabled);
    // Enabled and shown are separate flags. The stored account is still a loan, for which the
    // button was hidden above.
    EXPECT_TRUE(sections.recurringButtonEnabled) << "an empty list is loaded";
    state.isSplitEnabled = true;
    EXPECT_EQ(editor::sections(state, {}).categoryMessage, "") << "a split in use needs no category";

    // The id matches the transaction's account, which is how the rule finds it. A linked sync
    // provider is what turns deletion off.
    records::BudgetAccount synced = account("chk", "Checking");
    synced.syncProvider = "plaid";
    EXPECT_FALSE(editor::sections(state, {synced}).canDelete);

    // Neither the transfer flag nor a counterpart account is stored, so the form is locked and
    // there is no second account to complete the pair.
    records::BudgetTransaction transfer = transaction("Transfer", -20);
    EditTransactionState waiting = startState(transfer, kToday);
    waiting.attemptedSave = true;
    waiting.selectedCategoryId.clear();
    // For the expense above, this flag silenced the category message; here it must have no effect.
    waiting.isSplitEnabled = true;
    sections = editor::sections(waiting, {});
    EXPECT_TRUE(sections.isFormDisabled) << "an unpaired transfer is locked";
    EXPECT_EQ(sections.accountsMessage, "Select two different accounts.");
    EXPECT_FALSE(sections.showsTransferButton);
    EXPECT_FALSE(sections.showsRecurringButton);
    EXPECT_EQ(sections.categoryMessage, "Select a category.") << "a stored transfer's split does not count";
}

TEST(EditorState, OffersTheConfirmedOrMissedSeriesOfItsDirectionByName)
{
    const auto series = [](const char *id, const char *name, const char *direction, const char *status) {
        records::RecurringSeriesItem s;
        s.id = id;
        s.displayName = name;
        s.direction = direction;
        s.status = status;
        return s;
    };
    EditTransactionState deposit = startState(transaction("Income", 100), kToday);
    // The deposit of 100 is money in, so the outflow Rent drops out, and so does the paused Pay.
    // Beta comes before Alpha in the input, so the expected order shows that the result is sorted
    // by name.
    deposit.recurringSeries = std::vector{series("a", "beta", "inflow", "confirmed"), series("b", "Alpha", "inflow", "missed"),
                                          series("c", "gamma", "inflow", "confirmed"), series("d", "Pay", "inflow", "paused"),
                                          series("e", "Rent", "outflow", "missed")};
    std::vector<std::string> names;
    for (const auto &s : recurringLinkCandidates(deposit))
        names.push_back(s.displayName.str());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(initialSeriesKind(deposit), "paycheck");

    EditTransactionState zero = startState(transaction("Expense", 0), kToday);
    // The same series are used again, so the different result comes from the transaction. An
    // amount of 0 has no sign to give a direction, and only the outflow Rent is left.
    zero.recurringSeries = deposit.recurringSeries;
    ASSERT_EQ(recurringLinkCandidates(zero).size(), 1u) << "an amount of 0 counts as money out";
    EXPECT_EQ(recurringLinkCandidates(zero)[0].id.view(), "e");
    EXPECT_EQ(initialSeriesKind(zero), "bill");
}

} // namespace
} // namespace fenlark::transactionforms::editor
