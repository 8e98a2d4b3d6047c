// The new-transaction form: what each type offers, the repairs that keep its choices valid, the
// setup guard, the field messages, what the send carries per type, and its error texts.
#include "features/transactionforms/add/page/AddTransactionModel.h"

#include "platform/realtime/ClientError.h"

#include "../../backend/facade/StoreHarness.h"
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::transactionforms::add {
namespace {

using namespace testing;
using realtime::ClientError;

// The date is pinned so the expected JSON can hold the literal 2026-03-14. The model test passes
// the same value to the constructor instead of letting the form depend on the day the tests run.
const QDate kAddToday(2026, 3, 14);

// The lists are built to separate exact matching from loose matching. House has the type "Asset"
// and Car the type "asset", and the category types mix "Expense" with "expense". The vectors are
// plain members, so a test can replace them before it builds a state.
struct Fixture
{
    std::vector<records::BudgetAccount> accounts{account("chk", "Checking"), account("house", "House", "Asset"),
                                                 account("sav", "Savings"), account("car", "Car", "asset")};
    std::vector<records::BudgetCategory> categories{category("food", "Expense"), category("fuel", "expense"),
                                                    category("pay", "Income"), category("old", "Expense", false)};
    // Built anew from the current vectors at every call, so a test that has just replaced accounts
    // or categories sees its change in the next rule it calls.
    Household household() const { return {accounts, categories}; }
};

// Gives a state that can be sent as it stands when the fixture has what the type needs. Tests then
// spoil or change one part of it, which keeps the cause of a failure clear.
AddTransactionState ready(const Fixture &f, TransactionType type = TransactionType::Expense)
{
    AddTransactionState state;
    state.transactionDate = kAddToday;
    state.selectedType = type;
    // One call fills the source account, the category and the transfer destination. The type has
    // to be set before it, because which categories fit depends on the type: Expense gives food
    // here, and an income form would need pay.
    syncAccountSelection(state, f.household());
    // 42.1 has one decimal on purpose. A split line writes it as the text "42.10", while the JSON
    // sends the number 42.1, so the two formats can't be mixed up unnoticed.
    state.amountValue = 42.1;
    // The blanks around the text are there to be trimmed: the sends below expect "Corner Market"
    // without them.
    state.transactionDescription = " Corner Market ";
    return state;
}

// Runs one state through a chain of edits, so the steps depend on each other: the savings account
// chosen as the source in the second step is still the source in the last assertion.
TEST(AddTransaction, OffersWhatFitsAndRepairsChoices)
{
    Fixture f;
    AddTransactionState state = ready(f);
    EXPECT_EQ(state.selectedAccountId, "chk");
    EXPECT_EQ(state.selectedCategoryId, "food");
    EXPECT_EQ(state.selectedTransferAccountId, "sav") << "a destination is ready before switching to a transfer";
    std::vector<std::string> ids;
    for (const auto &a : availableAccounts(f.household()))
        ids.push_back(a.id.str());
    // House is dropped and Car is kept although their types differ only in the case of the first
    // letter. The order is the one the fixture gave.
    EXPECT_EQ(ids, (std::vector<std::string>{"chk", "sav", "car"})) << "only the exact text Asset is left out";

    // The source taking the destination moves the destination.
    state.selectedAccountId = "sav";
    // Source and destination are both sav at this point. The sync leaves the user's new source
    // alone and moves the destination to chk, the first available account that is not the source.
    syncTransferAccountSelection(state, f.household());
    EXPECT_EQ(state.selectedTransferAccountId, "chk");

    // A split expense switched to income starts again on the first income category; to a
    // transfer it is turned off with its lines kept.
    state.isSplitEnabled = true;
    // The lines add up to the amount, 12.10 + 30.00 = 42.10, so the change of type starts from a
    // valid split and not from one that needs mending anyway.
    state.categorySplitLines = {{"l1", "food", "12.10"}, {"l2", "fuel", "30.00"}};
    state.attemptedSave = true;
    state.selectedType = TransactionType::Income;
    // Neither food nor fuel fits income, so the two lines collapse into one on pay that carries
    // the full 42.10. The attempted-save mark goes too, which keeps the new type from opening with
    // error messages.
    handleTypeChange(state, f.household());
    EXPECT_EQ(state.selectedCategoryId, "pay");
    ASSERT_EQ(state.categorySplitLines.size(), 1u);
    EXPECT_EQ(state.categorySplitLines[0].amount, "42.10");
    EXPECT_FALSE(state.attemptedSave);
    state.selectedType = TransactionType::Transfer;
    handleTypeChange(state, f.household());
    EXPECT_FALSE(state.isSplitEnabled);
    EXPECT_EQ(state.categorySplitLines.size(), 1u);
    EXPECT_EQ(selectedAccountName(state, f.household()), "Savings");
}

// Takes one household through three levels of readiness: too few accounts for a transfer, enough
// for income but with no fitting category, and finally no usable account.
TEST(AddTransaction, TheSetupGuardAndTheFieldMessages)
{
    Fixture f;
    // House does not count as a usable account, so this household has one, which is too few for a
    // transfer but enough for the other types.
    f.accounts = {account("chk", "Checking"), account("house", "House", "Asset")};
    f.categories = {category("food", "Expense")};
    AddTransactionState state = ready(f, TransactionType::Transfer);
    EXPECT_FALSE(hasRequiredSetup(state, f.household()));
    EXPECT_EQ(setupGuardMessage(state), "Add at least two accounts before recording a transfer or payment.");
    state.selectedType = TransactionType::Income;
    EXPECT_TRUE(hasRequiredSetup(state, f.household())) << "any category counts, even of another type";
    // The guard lets income through on the strength of the food category, yet food does not fit
    // income. The selection therefore ends up empty, which is what later yields the category
    // message.
    handleTypeChange(state, f.household());
    EXPECT_EQ(state.selectedCategoryId, "");

    EXPECT_EQ(fieldMessages(state).category, "") << "nothing shows before a save attempt";
    // A blank and a line break count as no description, so trimming comes before the emptiness
    // check.
    state.transactionDescription = " \n";
    state.amountValue = 0;
    // Planning the submit also marks the attempt on the state. That is why fieldMessages returned
    // an empty category text above and returns texts below.
    const auto plan = planSubmit(state, f.household());
    ASSERT_TRUE(std::holds_alternative<FocusInstead>(plan));
    // Description, amount and category are all wrong here; the amount is the one that gets the
    // focus.
    EXPECT_EQ(std::get<FocusInstead>(plan).field, std::optional<FormField>(FormField::Amount));
    const FieldMessages messages = fieldMessages(state);
    EXPECT_EQ(messages.description, "Enter a description.");
    EXPECT_EQ(messages.amount, "Enter an amount greater than zero.");
    EXPECT_EQ(messages.category, "Select a category.");

    f.accounts = {account("house", "House", "Asset")};
    AddTransactionState none = ready(f);
    EXPECT_EQ(none.selectedAccountId, "");
    EXPECT_EQ(selectedAccountName(none, f.household()), "Select account");
    // The missing setup is found before the fields are looked at. This plan writes its text to the
    // state's errorMessage, which is why the message is read after the call.
    EXPECT_TRUE(std::holds_alternative<SetupMissing>(planSubmit(none, f.household())));
    EXPECT_EQ(none.errorMessage, std::optional<std::string>("Add at least one account and category before recording transactions."));
}

TEST(AddTransaction, SendsWhatEachTypeRecords)
{
    Fixture f;
    // A row starts from ready() for its type, applies its edit and compares the arguments as exact
    // text, so the order of the JSON keys is part of what is checked.
    struct Case
    {
        const char *name;
        TransactionType type;
        std::function<void(AddTransactionState &)> edit;
        const char *json;
    };
    // The sign follows the type: an expense of 42.1 is sent as -42.1, a refund and a card payment
    // as 42.1. In a split the top-level category is that of the first line, fuel. A split of one
    // line is sent as a plain expense on that line's category, without categoryLines. A blank note
    // is left out of the arguments.
    const Case cases[] = {
        {"expense", TransactionType::Expense, [](auto &) {},
         R"({"accountId":"chk","type":"Expense","amount":-42.1,"description":"Corner Market","date":"2026-03-14","categoryId":"food"})"},
        {"refund with note and tag", TransactionType::Refund,
         [](auto &s) { s.note = " returned "; s.selectedTagIds = {"t1"}; },
         R"({"accountId":"chk","type":"Refund/Return","amount":42.1,"description":"Corner Market","date":"2026-03-14","categoryId":"food","note":"returned","tagIds":["t1"]})"},
        {"split of two", TransactionType::Expense,
         [](auto &s) { s.amountValue = 30; s.isSplitEnabled = true; s.categorySplitLines = {{"a", "fuel", "10.00"}, {"b", "food", "20.00"}}; },
         R"({"accountId":"chk","type":"Expense","amount":-30,"description":"Corner Market","date":"2026-03-14","categoryId":"fuel","categoryLines":[{"categoryId":"fuel","amount":-10},{"categoryId":"food","amount":-20}]})"},
        {"split of one", TransactionType::Expense,
         [](auto &s) { s.isSplitEnabled = true; s.categorySplitLines = {{"a", "fuel", "42.10"}}; s.note = "  "; },
         R"({"accountId":"chk","type":"Expense","amount":-42.1,"description":"Corner Market","date":"2026-03-14","categoryId":"fuel"})"},
        {"card payment", TransactionType::CreditCardPayment, [](auto &) {},
         R"({"accountId":"chk","type":"Credit Card Payment","amount":42.1,"description":"Corner Market","date":"2026-03-14","transferAccountId":"sav"})"},
    };
    for (const Case &c : cases) {
        AddTransactionState state = ready(f, c.type);
        c.edit(state);
        auto plan = planSubmit(state, f.household());
        // An assertion that stops the test is needed here, since std::get on the next line throws
        // when the plan holds another alternative.
        ASSERT_TRUE(std::holds_alternative<backend::BackendArgs>(plan)) << c.name;
        EXPECT_EQ(std::get<backend::BackendArgs>(plan).toJson(), c.json) << c.name;
        EXPECT_TRUE(state.isSaving) << c.name;
    }

    AddTransactionState same = ready(f, TransactionType::Transfer);
    // The sync would have moved the destination away, so the clash is written straight into the
    // state to reach the check in planSubmit. The plan then names no field to focus, and the
    // reason shows under the destination.
    same.selectedTransferAccountId = same.selectedAccountId;
    EXPECT_EQ(std::get<FocusInstead>(planSubmit(same, f.household())).field, std::nullopt);
    EXPECT_EQ(fieldMessages(same).transferAccount, "Select a different account.");

    EXPECT_EQ(primaryTitle(TransactionType::LoanPayment), "Add Transaction");
    EXPECT_EQ(primaryTitle(TransactionType::CreditCardPayment), "Add Payment");
    EXPECT_EQ(primaryTitle(TransactionType::Transfer), "Add Transfer");
    EXPECT_EQ(shortLabel(TransactionType::CreditCardPayment), "Card Payment");
}

TEST(AddTransaction, FailuresShowTheFormsTexts)
{
    // The code of a refusal picks the text: the refund row sends other words and still gets the
    // form's own sentence. A code the form has no text for falls back to the backend's message
    // with the blanks around it trimmed.
    const std::pair<ClientError, const char *> cases[] = {
        {refusal("ACCOUNT_NOT_FOUND", "Account not found"), "Select a valid account."},
        {refusal("CATEGORY_NOT_FOUND", "Category not found"), "Select a valid category."},
        {refusal("REFUND_NEEDS_EXPENSE_CATEGORY", "Refunds go elsewhere."), "Refunds can only be applied to expense categories."},
        // A transfer cannot be refused as one here: the backend's words.
        {refusal("TRANSFER_NOT_EDITABLE", "Cannot edit transfer"), "Cannot edit transfer"},
        {refusal("NO_OTHER_CODE", "  Something else.  "), "Something else."},
        {ClientError::functionError("Uncaught ConvexError", R"("")"), "Try again."},
        // The wording of a refusal without a code is shown, never read for what it says.
        {ClientError::serverError("Uncaught Error: Account not found"), "Account not found"},
        {ClientError::serverError("ArgumentValidationError: Value does not match validator."), "Check the highlighted fields and try again."},
        {ClientError::serverError(""), "Try again."},
    };
    for (const auto &[error, text] : cases)
        EXPECT_EQ(addTransactionErrorMessage(error), text) << error.message;
}

// Covers the model's life from an empty household through a refused send to a successful one, on a
// single instance.
TEST(AddTransactionModel, FollowsTheHouseholdAndSendsOnce)
{
    backend::testing::StoreHarness s;
    AddTransactionModel model(s.h.facade.get(), kAddToday);
    EXPECT_FALSE(isPrimaryEnabled(model.state(), model.household())) << "no accounts yet";
    Fixture f;
    s.h.signInAndArm();
    s.h.send("accounts:getAccounts", f.accounts);
    s.h.send("categories:getCategories", f.categories);
    s.pump();
    // The fixture lists chk first, but the model takes its lists from the facade, which puts car
    // ahead of it. House is not usable and can't be picked.
    EXPECT_EQ(model.state().selectedAccountId, "car") << "the first usable account as the facade orders them";
    EXPECT_EQ(model.state().selectedCategoryId, "food");

    // The account and the category were filled in by the arriving lists, so these two fields are
    // what the form still lacks before it can be sent.
    model.edit([](AddTransactionState &state) {
        state.amountValue = 5;
        state.transactionDescription = "Coffee";
    });
    QSignalSpy closed(&model, &AddTransactionModel::closeRequested);
    model.submit();
    // The first submit is still waiting for its reply, so this second one sends nothing and the
    // count stays at 1.
    model.submit();
    EXPECT_EQ(s.h.calls("transactions:addTransaction"), 1u);
    // The refusal ends the wait, which lets the next submit send again. It must not close the
    // form: the single close counted at the end comes from the reply.
    s.refuseWith("transactions:addTransaction", "CATEGORY_NOT_FOUND", "Category not found");
    EXPECT_EQ(model.state().errorMessage, std::optional<std::string>("Select a valid category."));
    model.submit();
    s.reply("transactions:addTransaction", R"("new-id")");
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
} // namespace fenlark::transactionforms::add
