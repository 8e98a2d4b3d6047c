// The embedded backend's functions of the transaction editor and the new-transaction and
// new-category forms: transfer save and pairing, adding, the recurring link, investment
// activity, tips and new categories, with the household, role and size checks.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QStringList>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Tests name accounts, categories and rows by their visible text, and this fixture turns the names
// into ids. It also adds an account, a category and a transaction to the other household, so each
// check can be tried with an id that exists but belongs to somebody else.
class TransactionEditFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // The two maps are filled before the foreign rows are added below, so "Their Checking" and
        // "Theirs" do not get into them. Names must be unique for this: a second account of the
        // same name would replace the first one's id.
        for (const QJsonObject &a : db.documents(s("accounts")))
            accounts.insert(a.value(s("name")).toString(), a.value(s("_id")).toString());
        for (const QJsonObject &c : db.documents(s("categories")))
            categories.insert(c.value(s("name")).toString(), c.value(s("_id")).toString());
        // The account comes first because the foreign transaction further down stores its id.
        foreignAccount = db.insert(s("accounts"), {{s("householdId"), other}, {s("name"), s("Their Checking")}, {s("type"), s("Checking")}});
        foreignCategory = db.insert(s("categories"), {{s("householdId"), other}, {s("name"), s("Theirs")}, {s("type"), s("Expense")}});
        foreignTransaction = db.insert(s("transactions"), {{s("householdId"), other}, {s("accountId"), foreignAccount},
                                                           {s("type"), s("Expense")}, {s("amount"), -20}, {s("date"), s("2025-03-12")},
                                                           {s("description"), s("Theirs")}});
    }

    // Reads straight from the store, past all household and role checks. A missing id gives an
    // empty object, whose fields then read as undefined.
    QJsonObject row(const QString &id) const { return backend->store().get(s("transactions"), id).value_or(QJsonObject()); }
    // The demo row of `account` described `description` (the newest when there are several).
    QJsonObject demoRow(const char *account, const char *description) const
    {
        // Starts empty, so the first matching row is taken whatever its date. Dates written as
        // year-month-day sort as text in the order of the days, and with >= the later one in the
        // store wins when two rows share a day.
        QJsonObject found;
        for (const QJsonObject &t : backend->store().documents(s("transactions")))
            if (t.value(s("accountId")).toString() == accounts.value(s(account)) && t.value(s("description")).toString() == s(description)
                && t.value(s("date")).toString() >= found.value(s("date")).toString())
                found = t;
        // Marks the test as failed but still returns, since a fatal assertion is not possible
        // here. The caller then goes on with an empty row.
        EXPECT_FALSE(found.isEmpty()) << description;
        return found;
    }
    FunctionResult mutate(const char *name, const QJsonObject &args, const char *user = "owner1")
    {
        return call(FunctionKind::Mutation, name, args, s(user));
    }
    // A refusal marks the test as failed and returns a null value. That keeps it apart from a
    // query whose proper answer is null, as with a cleared tip, where no failure is recorded.
    QJsonValue query(const char *name, const QJsonObject &args)
    {
        const FunctionResult result = call(FunctionKind::Query, name, args);
        EXPECT_TRUE(result) << name << ": " << (result ? "" : result.error().message.toStdString());
        return result ? *result : QJsonValue();
    }
    // A success gives an empty code, so comparing with an expected code also catches a call that
    // should have been refused but was not.
    static QString code(const FunctionResult &result)
    {
        return result ? QString() : result.error().code();
    }
    // Tables below leave the expected message empty where just the code matters. Every string
    // contains the empty string, so the message check then passes by itself.
    static QString message(const FunctionResult &result) { return result ? QString() : result.error().message; }
    // A field written as null is dropped from the stored row.
    static bool absent(const QJsonValue &value) { return value.isNull() || value.isUndefined(); }

    // From visible name to document id. Looking up a name that is not there with value() gives an
    // empty id, not an error.
    QHash<QString, QString> accounts, categories;
    QString foreignAccount, foreignCategory, foreignTransaction;
};

TEST_F(TransactionEditFunctionsTest, TheTransferSaveMovesBothSides)
{
    // The side that leaves checking. Its linkedTransactionId leads to the side that arrives, which
    // the test follows before anything is changed.
    const QJsonObject out = demoRow("Everyday Checking", "Transfer to savings");
    const QString in = out.value(s("linkedTransactionId")).toString();
    ASSERT_FALSE(in.isEmpty());
    // The amount is sent without a sign, and the backend gives each side its own. The destination
    // changes to the card, and the description and note carry blanks to show how they are cleaned.
    const QJsonObject save{{s("transactionId"), out.value(s("_id"))},
                           {s("sourceAccountId"), accounts.value(s("Everyday Checking"))},
                           {s("destinationAccountId"), accounts.value(s("Cashback Card"))},
                           {s("amount"), 450.5},
                           {s("description"), s("  Card top-up \n")},
                           {s("date"), s("2025-03-14")},
                           {s("tagIds"), QJsonArray()},
                           {s("note"), s("  ")}};
    ASSERT_TRUE(mutate("transactions:updateTransferTransaction", save));
    const QJsonObject edited = row(out.value(s("_id")).toString());
    // 450.5 was sent, and the source side stores -450.5, as money that leaves the account.
    EXPECT_EQ(edited.value(s("amount")).toDouble(), -450.5);
    EXPECT_EQ(edited.value(s("transferAccountId")).toString(), accounts.value(s("Cashback Card")));
    EXPECT_EQ(edited.value(s("description")).toString(), s("Card top-up"));
    // A note of blanks alone counts as no note, so the field is gone from the row.
    EXPECT_TRUE(absent(edited.value(s("note"))));
    // The month was not sent. It follows from the date: 2025-03-14 gives 2025-03.
    EXPECT_EQ(edited.value(s("month")).toString(), s("2025-03"));
    // The linked row keeps its id and is moved to the new destination account; no new row takes
    // its place. Within this test the name other means this row, not the neighbouring household.
    const QJsonObject other = row(in);
    EXPECT_EQ(other.value(s("accountId")).toString(), accounts.value(s("Cashback Card")));
    EXPECT_EQ(other.value(s("transferAccountId")).toString(), accounts.value(s("Everyday Checking")));
    EXPECT_EQ(other.value(s("amount")).toDouble(), 450.5);
    EXPECT_EQ(other.value(s("date")).toString(), s("2025-03-14"));

    // The same account twice, and a row that is not a paired transfer, are refused.
    QJsonObject same = save;
    // Source and destination are now both checking, while the rest of the arguments are those that
    // were accepted above.
    same[s("destinationAccountId")] = accounts.value(s("Everyday Checking"));
    EXPECT_EQ(code(mutate("transactions:updateTransferTransaction", same)), s("INVALID_ARGUMENT"));
    // The dinner is an ordinary card expense with no linked row, so there is no second side to
    // save.
    QJsonObject regular = save;
    regular[s("transactionId")] = demoRow("Cashback Card", "Harbor Grill").value(s("_id"));
    EXPECT_EQ(code(mutate("transactions:updateTransferTransaction", regular)), s("TRANSFER_NOT_EDITABLE"));
}

TEST_F(TransactionEditFunctionsTest, AnAddedTransferIsALinkedPairAndRegularRowsAreChecked)
{
    // One positive amount and two accounts describe the whole transfer; the backend makes two rows
    // of it.
    const QJsonObject transfer{{s("accountId"), accounts.value(s("Everyday Checking"))},
                               {s("type"), s("Transfer")},
                               {s("amount"), 75.0},
                               {s("description"), s("Move to savings")},
                               {s("date"), s("2025-03-15")},
                               {s("transferAccountId"), accounts.value(s("Rainy Day Savings"))},
                               {s("note"), s("rainy day")}};
    const FunctionResult added = mutate("transactions:addTransaction", transfer);
    ASSERT_TRUE(added) << message(added).toStdString();
    // The mutation returns the id of the row on the paying account. The arriving row is found
    // through its link, so an absent link would leave an empty object and fail the checks below.
    const QJsonObject out = row(added->toString());
    const QJsonObject in = row(out.value(s("linkedTransactionId")).toString());
    EXPECT_EQ(out.value(s("amount")).toDouble(), -75);
    EXPECT_EQ(in.value(s("amount")).toDouble(), 75);
    EXPECT_EQ(in.value(s("accountId")).toString(), accounts.value(s("Rainy Day Savings")));
    // The link has to lead back as well. Edits and unmarking start from either row and rely on
    // finding the other one.
    EXPECT_EQ(in.value(s("linkedTransactionId")).toString(), out.value(s("_id")).toString());
    for (const QJsonObject &side : {out, in}) {
        EXPECT_TRUE(side.value(s("isTransfer")).toBool());
        EXPECT_EQ(side.value(s("type")).toString(), s("Transfer"));
    }

    // A valid expense that the table below varies. It has a negative amount because the money goes
    // out.
    const QJsonObject expense{{s("accountId"), accounts.value(s("Cashback Card"))},
                              {s("type"), s("Expense")},
                              {s("amount"), -30.0},
                              {s("description"), s("Market")},
                              {s("date"), s("2025-03-15")},
                              {s("categoryId"), categories.value(s("Groceries"))}};
    // Copies the valid expense and replaces one field, so a refusal can be traced to that field.
    const auto with = [&](const char *key, QJsonValue value) {
        QJsonObject args = expense;
        args.insert(s(key), value);
        return args;
    };
    // Builds a split with each amount as a line on Groceries. The lines carry the sign of the
    // expense and must add up to its -30.
    const auto lines = [&](std::initializer_list<double> amounts) {
        QJsonArray out;
        for (double amount : amounts)
            out.append(QJsonObject{{s("categoryId"), categories.value(s("Groceries"))}, {s("amount"), amount}});
        return out;
    };
    // One line of -10 and twenty of -1 add up to -30, the expense's own amount. The sum is right,
    // so the number of lines is what gets refused.
    QJsonArray twentyOne;
    for (int i = 0; i < 21; ++i)
        twentyOne.append(QJsonObject{{s("categoryId"), categories.value(s("Groceries"))}, {s("amount"), i == 0 ? -10.0 : -1.0}});
    // The split of -10 and -15 comes to -25 instead of -30. The dates show that the text must be a
    // real day in the exact form with leading zeros: 30 February is refused, and so are a missing
    // zero, a time after the day and slashes.
    const struct
    {
        const char *what;
        QJsonObject args;
        const char *code;    // or empty
        const char *message; // a part of the sentence, or empty
    } refusals[] = {
        {"an expense that comes in", with("amount", 30.0), "INVALID_ARGUMENT", ""},
        {"a zero amount", with("amount", 0.0), "INVALID_ARGUMENT", ""},
        {"a refund on an income category", [&] {
             // A refund brings money in, so the amount is turned positive as well. Otherwise its
             // sign could be the reason for the refusal instead of the Salary category.
             QJsonObject a = with("type", s("Refund/Return"));
             a[s("amount")] = 30.0;
             a[s("categoryId")] = categories.value(s("Salary"));
             return a;
         }(),
         "REFUND_NEEDS_EXPENSE_CATEGORY", "expense category"},
        {"another household's category", with("categoryId", foreignCategory), "CATEGORY_NOT_FOUND", "Category not found"},
        {"another household's account", with("accountId", foreignAccount), "ACCOUNT_NOT_FOUND", "Account not found"},
        {"a split that does not add up", with("categoryLines", lines({-10, -15})), "INVALID_ARGUMENT", ""},
        {"twenty-one split lines", with("categoryLines", twentyOne), "INVALID_ARGUMENT", ""},
        {"an invalid date", with("date", s("2025-02-30")), "INVALID_DATE", ""},
        {"a date without its zeros", with("date", s("2025-3-1")), "INVALID_DATE", ""},
        {"a date with a time after it", with("date", s("2025-03-01T09:00")), "INVALID_DATE", ""},
        {"a date with slashes", with("date", s("2025/03/01")), "INVALID_DATE", ""},
        {"a 201-character description", with("description", QString(201, u'x')), "INVALID_ARGUMENT", ""},
        {"a transfer to the same account", [&] {
             // Starts from the transfer accepted above and points its destination at the source.
             QJsonObject a = transfer;
             a[s("transferAccountId")] = a.value(s("accountId"));
             return a;
         }(),
         "INVALID_ARGUMENT", ""},
    };
    // The count is compared after all the refusals. It would reveal a row written before a check
    // failed, such as the first half of a transfer.
    const qsizetype before = backend->store().documents(s("transactions")).size();
    for (const auto &r : refusals) {
        const FunctionResult result = mutate("transactions:addTransaction", r.args);
        EXPECT_EQ(code(result), s(r.code)) << r.what;
        EXPECT_TRUE(message(result).contains(s(r.message), Qt::CaseInsensitive)) << r.what << ": " << message(result).toStdString();
    }
    EXPECT_EQ(backend->store().documents(s("transactions")).size(), before) << "nothing refused was written";
    // -10 and -20 add up to -30, so this one is accepted. It shows that the expense and the lines
    // helper are valid, and that the refusals above came from what each case changed.
    ASSERT_TRUE(mutate("transactions:addTransaction", with("categoryLines", lines({-10, -20}))));
}

TEST_F(TransactionEditFunctionsTest, ATransferIsLinkedToAMatchOrToANewRowAndUnmarkedAgain)
{
    // Two rows that belong together but are not linked yet, one in checking and one in savings.
    const QString toSavings = demoRow("Everyday Checking", "Online transfer to savings").value(s("_id")).toString();
    const QString match = demoRow("Rainy Day Savings", "Online transfer from checking").value(s("_id")).toString();
    const QJsonObject synced = query("transferMatch:getTransferLinkOptions",
                                     {{s("transactionId"), toSavings}, {s("accountId"), accounts.value(s("Rainy Day Savings"))}})
                                   .toObject();
    EXPECT_TRUE(synced.value(s("accountSynced")).toBool());
    ASSERT_FALSE(synced.value(s("candidates")).toArray().isEmpty());
    // The matching row has to be the first candidate, not just one of them.
    EXPECT_EQ(synced.value(s("candidates")).toArray().first().toObject().value(s("_id")).toString(), match);

    // Only an offered match can be the other side.
    const QString unrelated = demoRow("Rainy Day Savings", "Interest payment").value(s("_id")).toString();
    // The interest payment is in the right account but was not among the offered matches. This has
    // to be tried while the transfer is still unpaired, because once it is linked the answer to a
    // new link is TRANSFER_ALREADY_PAIRED.
    EXPECT_EQ(code(mutate("transferMatch:linkTransferToAccount", {{s("transactionId"), toSavings},
                                                                  {s("accountId"), accounts.value(s("Rainy Day Savings"))},
                                                                  {s("counterpartTransactionId"), unrelated}})),
              s("NOT_FOUND"));
    ASSERT_TRUE(mutate("transferMatch:linkTransferToAccount", {{s("transactionId"), toSavings},
                                                               {s("accountId"), accounts.value(s("Rainy Day Savings"))},
                                                               {s("counterpartTransactionId"), match}}));
    // One call writes both rows: each holds the other's id, and the savings row names checking as
    // its counterpart account.
    EXPECT_EQ(row(toSavings).value(s("linkedTransactionId")).toString(), match);
    EXPECT_EQ(row(match).value(s("linkedTransactionId")).toString(), toSavings);
    EXPECT_EQ(row(match).value(s("transferAccountId")).toString(), accounts.value(s("Everyday Checking")));
    EXPECT_EQ(code(mutate("transferMatch:linkTransferToAccount", {{s("transactionId"), toSavings},
                                                                 {s("accountId"), accounts.value(s("Cashback Card"))}})),
              s("TRANSFER_ALREADY_PAIRED"))
        << "a paired transfer is not paired twice";

    // The card is kept by hand and holds no match: the other side is created there.
    const QString payment = demoRow("Everyday Checking", "Card payment").value(s("_id")).toString();
    const QJsonObject manual = query("transferMatch:getTransferLinkOptions",
                                     {{s("transactionId"), payment}, {s("accountId"), accounts.value(s("Cashback Card"))}})
                                   .toObject();
    EXPECT_FALSE(manual.value(s("accountSynced")).toBool());
    EXPECT_TRUE(manual.value(s("candidates")).toArray().isEmpty());
    // No counterpart is named here, so the backend writes the missing side itself and returns the
    // id of that new row.
    const FunctionResult created =
        mutate("transferMatch:linkTransferToAccount", {{s("transactionId"), payment}, {s("accountId"), accounts.value(s("Cashback Card"))}});
    ASSERT_TRUE(created);
    // The new row is positive because the payment arrives on the card. It also gets the type
    // Credit Card Payment instead of the plain Transfer.
    EXPECT_EQ(row(created->toString()).value(s("amount")).toDouble(), 250);
    EXPECT_EQ(row(created->toString()).value(s("type")).toString(), s("Credit Card Payment"));
    EXPECT_EQ(row(payment).value(s("linkedTransactionId")).toString(), created->toString());

    // Only one side is named, yet both rows must lose the transfer mark and the link. A link left
    // on one side would point to a row that no longer knows of it.
    ASSERT_TRUE(mutate("transferMatch:unmarkTransfer", {{s("transactionId"), toSavings}}));
    for (const QString &id : {toSavings, match}) {
        EXPECT_FALSE(row(id).value(s("isTransfer")).toBool());
        EXPECT_TRUE(absent(row(id).value(s("linkedTransactionId"))));
    }
    // Once unmarked, each row gets an ordinary type by its direction: the side that left checking
    // is an Expense, the side that reached savings is Income.
    EXPECT_EQ(row(toSavings).value(s("type")).toString(), s("Expense"));
    EXPECT_EQ(row(match).value(s("type")).toString(), s("Income"));

    // A regular row marked as a transfer awaits its other side.
    const QString dinner = demoRow("Cashback Card", "Harbor Grill").value(s("_id")).toString();
    // Marking needs no account and no second row. The row takes the type Transfer at once.
    ASSERT_TRUE(mutate("transferMatch:markAsTransfer", {{s("transactionId"), dinner}}));
    EXPECT_EQ(row(dinner).value(s("type")).toString(), s("Transfer"));
}

TEST_F(TransactionEditFunctionsTest, InvestmentActivityCountsInTheBudgetAndTipsStayWithinTheCharge)
{
    const QString investment = demoRow("Index Fund Brokerage", "Dividend reinvestment").value(s("_id")).toString();
    EXPECT_EQ(row(investment).value(s("type")).toString(), s("Investment"));
    // Counting the row in the budget changes its type from Investment to Expense. That is also why
    // the repeated call below is refused: the row is no longer investment activity.
    ASSERT_TRUE(mutate("investmentActivity:countInBudget", {{s("transactionId"), investment}}));
    EXPECT_EQ(row(investment).value(s("type")).toString(), s("Expense"));
    EXPECT_FALSE(mutate("investmentActivity:countInBudget", {{s("transactionId"), investment}})) << "only investment activity";

    const QString dinner = demoRow("Cashback Card", "Harbor Grill").value(s("_id")).toString();
    const QJsonObject estimated = query("transactionTips:get", {{s("transactionId"), dinner}}).toObject();
    // Nobody has set a tip yet, so the query answers with an estimate of its own and marks it as
    // such.
    EXPECT_EQ(estimated.value(s("status")).toString(), s("estimated"));
    EXPECT_EQ(estimated.value(s("amount")).toDouble(), 10.4);
    // A tip must be above zero and no more than the charge. The dinner cost 68.40, so 68.41 is one
    // cent too much.
    for (double refused : {0.0, -5.0, 68.41})
        EXPECT_EQ(code(mutate("transactionTips:set", {{s("transactionId"), dinner}, {s("amount"), refused}})), s("INVALID_ARGUMENT"))
            << refused;
    ASSERT_TRUE(mutate("transactionTips:set", {{s("transactionId"), dinner}, {s("amount"), 12.0}}));
    const QJsonObject confirmed = query("transactionTips:get", {{s("transactionId"), dinner}}).toObject();
    EXPECT_EQ(confirmed.value(s("amount")).toDouble(), 12);
    EXPECT_EQ(confirmed.value(s("status")).toString(), s("confirmed"));
    // Null removes the tip altogether. The query then answers null and does not fall back to the
    // estimate of 10.4 seen at the start.
    ASSERT_TRUE(mutate("transactionTips:set", {{s("transactionId"), dinner}, {s("amount"), QJsonValue::Null}}));
    EXPECT_TRUE(query("transactionTips:get", {{s("transactionId"), dinner}}).isNull());
}

TEST_F(TransactionEditFunctionsTest, RecurringLinksAndNewTrackersFollowTheRow)
{
    const QString dinner = demoRow("Cashback Card", "Harbor Grill").value(s("_id")).toString();
    // The series are looked up by the name they show, since their ids are not known in advance.
    const QJsonArray series = query("recurring:listRecurringSeries", {}).toArray();
    ASSERT_FALSE(series.isEmpty());
    QString streamly;
    for (const auto &item : series) {
        const QJsonObject one = item.toObject();
        if (one.value(s("displayName")).toString() == s("Streamly")) {
            streamly = one.value(s("_id")).toString();
            // The link sheet's detail line: the cadence as it reads and the amount.
            EXPECT_EQ(one.value(s("cadenceLabel")).toString(), s("Monthly"));
            // The expected amount is given as a positive number, although money paid out is stored
            // with a minus in the transactions.
            EXPECT_EQ(one.value(s("expectedAmount")).toDouble(), 15.49);
        }
        if (one.value(s("displayName")).toString() == s("SafeDrive Insurance")) {
            EXPECT_EQ(one.value(s("cadenceLabel")).toString(), s("Yearly"));
        }
    }
    // Without this id the link below would be refused for the wrong reason, so the test stops here
    // if the series was not listed.
    ASSERT_FALSE(streamly.isEmpty());
    const FunctionResult linked = mutate("recurring:linkTransactionToSeries", {{s("transactionId"), dinner}, {s("seriesId"), streamly}});
    ASSERT_TRUE(linked);
    // The row just linked comes first in the reply, before the rows the series already had. The
    // last test in the file relies on the same order.
    EXPECT_EQ(linked->toObject().value(s("linkedTransactionIds")).toArray().first().toString(), dinner);
    EXPECT_GT(linked->toObject().value(s("linkedCount")).toInt(), 1) << "the series' earlier rows";
    // Linking changes more than the reference: the dinner's category is now Subscriptions.
    EXPECT_EQ(row(dinner).value(s("categoryId")).toString(), categories.value(s("Subscriptions")));

    const QString fuel = demoRow("Cashback Card", "Quickfill Gas").value(s("_id")).toString();
    const FunctionResult created = mutate("recurring:createSeriesFromTransaction",
                                          {{s("transactionId"), fuel}, {s("kind"), s("bill")}, {s("cadence"), s("weekly")}});
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->toObject().value(s("created")).toBool());
    bool listed = false;
    // Reads the list again after the creation, to see that the new series is offered there with a
    // readable cadence and an amount.
    for (const auto &item : query("recurring:listRecurringSeries", {}).toArray())
        if (item.toObject().value(s("_id")) == created->toObject().value(s("seriesId"))) {
            listed = true;
            EXPECT_EQ(item.toObject().value(s("cadenceLabel")).toString(), s("Weekly"));
            EXPECT_GT(item.toObject().value(s("expectedAmount")).toDouble(), 0);
        }
    EXPECT_TRUE(listed);
    // The row itself must point to the new series. This reference is how a series finds its
    // transactions.
    EXPECT_EQ(row(fuel).value(s("recurringSeriesId")).toString(), created->toObject().value(s("seriesId")).toString());
    // Asking again for a row that already has a series is answered with created false, not with an
    // error and not with a second series.
    const FunctionResult again = mutate("recurring:createSeriesFromTransaction",
                                        {{s("transactionId"), fuel}, {s("kind"), s("bill")}, {s("cadence"), s("weekly")}});
    EXPECT_FALSE(again->toObject().value(s("created")).toBool());
    // The fuel row has its series by now, and a valid request would be answered with created
    // false. The unknown kind is still refused, so the values are checked before the existing
    // series is considered.
    EXPECT_EQ(code(mutate("recurring:createSeriesFromTransaction",
                          {{s("transactionId"), fuel}, {s("kind"), s("hobby")}, {s("cadence"), s("weekly")}})),
              s("INVALID_ARGUMENT"));
}

TEST_F(TransactionEditFunctionsTest, EditsAreCheckedBeforeAnythingIsWritten)
{
    // The whole row is kept, not just its id, for the comparison at the end.
    const QJsonObject dinner = demoRow("Cashback Card", "Harbor Grill");
    const QString id = dinner.value(s("_id")).toString();
    const QString pairedTransfer = demoRow("Everyday Checking", "Transfer to savings").value(s("_id")).toString();
    // The same tag fifty-one times. The limit applies to the entries sent, so repeats are not
    // dropped before they are counted.
    QJsonArray fiftyOneTags;
    for (int i = 0; i < 51; ++i)
        fiftyOneTags.append(backend->store().documents(s("tags")).first().value(s("_id")));
    // The dinner is stored as -68.40. Lines of -40.00 and -28.39 come to -68.39, so a single cent
    // is enough for a refusal. 1e308 times ten overflows to infinity; that case leaves the code
    // empty, which means any refusal will do. The paired transfer is refused because this mutation
    // edits one row, and a new amount would no longer match the other side.
    const struct
    {
        const char *what;
        QJsonObject args;
        const char *code;
        const char *message;
    } refusals[] = {
        {"an expense made positive", {{s("transactionId"), id}, {s("amount"), 68.4}}, "INVALID_ARGUMENT", ""},
        {"an amount that is not finite", {{s("transactionId"), id}, {s("amount"), 1e308 * 10}}, "", ""},
        {"a split off by a cent",
         {{s("transactionId"), id},
          {s("categoryLines"), QJsonArray{QJsonObject{{s("categoryId"), categories.value(s("Dining Out"))}, {s("amount"), -40.0}},
                                          QJsonObject{{s("categoryId"), categories.value(s("Groceries"))}, {s("amount"), -28.39}}}}},
         "INVALID_ARGUMENT", ""},
        {"another household's category", {{s("transactionId"), id}, {s("categoryId"), foreignCategory}}, "CATEGORY_NOT_FOUND",
         "Category not found"},
        {"another household's transfer account", {{s("transactionId"), id}, {s("transferAccountId"), foreignAccount}},
         "ACCOUNT_NOT_FOUND", "Account not found"},
        {"a 1,001-character note", {{s("transactionId"), id}, {s("note"), QString(1001, u'n')}}, "INVALID_ARGUMENT", ""},
        {"51 tags", {{s("transactionId"), id}, {s("tagIds"), fiftyOneTags}}, "INVALID_ARGUMENT", ""},
        {"a paired transfer's amount", {{s("transactionId"), pairedTransfer}, {s("amount"), -5.0}}, "TRANSFER_NOT_EDITABLE", ""},
        {"another household's row", {{s("transactionId"), foreignTransaction}, {s("note"), s("x")}}, "NOT_FOUND", ""},
        {"a day that is none", {{s("transactionId"), id}, {s("date"), s("2025-02-30")}}, "INVALID_DATE", ""},
        {"a day without its zeros", {{s("transactionId"), id}, {s("date"), s("2025-3-1")}}, "INVALID_DATE", ""},
        {"a day with a time after it", {{s("transactionId"), id}, {s("date"), s("2025-03-01T09:00")}}, "INVALID_DATE", ""},
    };
    for (const auto &r : refusals) {
        const FunctionResult result = mutate("transactions:updateTransaction", r.args);
        EXPECT_FALSE(result) << r.what;
        // Tests the first character, so an empty code skips the comparison. Without this the
        // infinite amount would be compared with an empty code and fail.
        if (*r.code) {
            EXPECT_EQ(code(result), s(r.code)) << r.what;
        }
        EXPECT_TRUE(message(result).contains(s(r.message))) << r.what << ": " << message(result).toStdString();
    }
    // Compares every field with the copy from the start. A refused edit must not leave behind even
    // a part that would have been valid by itself.
    EXPECT_EQ(row(id), dinner) << "nothing refused was written";
}

TEST_F(TransactionEditFunctionsTest, AGivenNameIsTheNameTheRowShowsUntilItIsCleared)
{
    const QString id = demoRow("Cashback Card", "Harbor Grill").value(s("_id")).toString();
    // Asks the backend anew on each call, so the test sees the name as the query gives it and not
    // the field as stored.
    const auto shown = [&] {
        return query("transactions:getTransaction", {{s("transactionId"), id}}).toObject().value(s("displayName"));
    };
    // With no name given the query leaves displayName out and does not repeat the description
    // there.
    EXPECT_TRUE(absent(shown()));
    ASSERT_TRUE(mutate("transactions:updateTransaction", {{s("transactionId"), id}, {s("displayNameOverride"), s("Harbor Grill & Bar")}}));
    EXPECT_EQ(shown().toString(), s("Harbor Grill & Bar"));
    // Null clears the given name. Leaving the field out would be a different request, one that
    // says nothing about the name.
    ASSERT_TRUE(mutate("transactions:updateTransaction", {{s("transactionId"), id}, {s("displayNameOverride"), QJsonValue::Null}}));
    EXPECT_TRUE(absent(shown())) << "the row shows its description again";
}

TEST_F(TransactionEditFunctionsTest, NewCategoriesAreCheckedAndTheViewerAndNeighboursAreRefused)
{
    QString group, incomeGroup;
    // The conditional picks which of the two variables receives the id. Groups of type Income go
    // to one and the rest to the other, and the last of each kind stays.
    for (const QJsonObject &g : backend->store().documents(s("categoryGroups")))
        (g.value(s("type")).toString() == s("Income") ? incomeGroup : group) = g.value(s("_id")).toString();
    // Inserted after the loop above, so the neighbours' group cannot end up as the valid group of
    // this test.
    const QString neighboursGroup =
        backend->store().insert(s("categoryGroups"), {{s("householdId"), other}, {s("name"), s("Theirs")}, {s("type"), s("Expense")},
                                                      {s("isActive"), true}});
    // Valid arguments from which each refusal departs by one field. The colour is six hex digits
    // without a hash, and lower case is used on purpose next to the upper-case ones in the table.
    const QJsonObject category{{s("name"), s("  Coffee  ")}, {s("type"), s("Expense")}, {s("categoryGroupId"), group},
                               {s("color"), s("ef4444")},    {s("icon"), s("☕")}};
    const auto with = [&](const char *key, QJsonValue value) {
        QJsonObject args = category;
        args.insert(s(key), value);
        return args;
    };
    // The long icon is one letter with twenty combining accents, which may look like a single
    // character. In UTF-8 it takes 1 + 20 × 2 = 41 bytes, more than the 32 allowed, so counting
    // visible characters alone would let it through. The type is compared with its exact case, so
    // expense is unknown while Expense is known.
    const struct
    {
        const char *what;
        QJsonObject args;
        const char *code;
    } refusals[] = {
        {"a 41-character name", with("name", QString(41, u'c')), "INVALID_ARGUMENT"},
        {"a blank name", with("name", s(" \n ")), "INVALID_ARGUMENT"},
        {"another household's group", with("categoryGroupId", neighboursGroup), "NOT_FOUND"},
        {"a group of the other type", with("categoryGroupId", incomeGroup), "INVALID_ARGUMENT"},
        {"a colour with a hash", with("color", s("#EF4444")), "INVALID_ARGUMENT"},
        {"five digits", with("color", s("EF444")), "INVALID_ARGUMENT"},
        {"two emoji", with("icon", s("☕🍩")), "INVALID_ARGUMENT"},
        {"a control character", with("icon", s("\u0007")), "INVALID_ARGUMENT"},
        {"a direction override", with("icon", s("\u202E")), "INVALID_ARGUMENT"},
        {"more than 32 bytes", with("icon", s("a") + QString(20, QChar(0x0301))), "INVALID_ARGUMENT"},
        {"an unknown type", with("type", s("expense")), "INVALID_ARGUMENT"},
    };
    for (const auto &r : refusals)
        EXPECT_EQ(code(mutate("categories:addCategory", r.args)), s(r.code)) << r.what;
    // The arguments are the unchanged valid ones, so the viewer's role is the reason for this
    // refusal.
    EXPECT_EQ(code(mutate("categories:addCategory", category, "viewer1")), s("FORBIDDEN"));

    // Every write of the forms refuses the viewer, and another household's rows are not found.
    const QString dinner = demoRow("Cashback Card", "Harbor Grill").value(s("_id")).toString();
    const QString paired = demoRow("Everyday Checking", "Transfer to savings").value(s("_id")).toString();
    // Each entry carries a transactionId, because the loop below swaps exactly that field. A write
    // without one, such as addTransaction, has to be checked separately.
    const struct
    {
        const char *name;
        QJsonObject args;
    } writes[] = {
        {"transactions:updateTransferTransaction",
         {{s("transactionId"), paired}, {s("sourceAccountId"), accounts.value(s("Everyday Checking"))},
          {s("destinationAccountId"), accounts.value(s("Rainy Day Savings"))}, {s("amount"), 5.0}, {s("description"), s("x")},
          {s("date"), s("2025-03-01")}, {s("tagIds"), QJsonArray()}, {s("note"), QJsonValue::Null}}},
        {"transferMatch:markAsTransfer", {{s("transactionId"), dinner}}},
        {"transferMatch:unmarkTransfer", {{s("transactionId"), paired}}},
        {"transferMatch:linkTransferToAccount", {{s("transactionId"), dinner}, {s("accountId"), accounts.value(s("Everyday Checking"))}}},
        {"investmentActivity:countInBudget", {{s("transactionId"), dinner}}},
        {"transactionTips:set", {{s("transactionId"), dinner}, {s("amount"), 1.0}}},
        {"recurring:createSeriesFromTransaction", {{s("transactionId"), dinner}, {s("kind"), s("bill")}, {s("cadence"), s("monthly")}}},
        {"transactions:updateTransaction", {{s("transactionId"), dinner}, {s("note"), s("x")}}},
    };
    for (const auto &w : writes) {
        // The role comes before the content. Counting the dinner in the budget would fail anyway,
        // as it is no investment, but the viewer has to hear FORBIDDEN.
        EXPECT_EQ(code(mutate(w.name, w.args, "viewer1")), s("FORBIDDEN")) << w.name;
        QJsonObject foreign = w.args;
        // The same write as the owner, now on the neighbours' row. The answer is NOT_FOUND, so the
        // reply does not reveal that the id exists elsewhere.
        foreign[s("transactionId")] = foreignTransaction;
        EXPECT_EQ(code(mutate(w.name, foreign)), s("NOT_FOUND")) << w.name;
    }
    // Adding names no existing row, so it has no place in the table above. The arguments describe
    // a complete expense, and the role is what is refused.
    EXPECT_EQ(code(mutate("transactions:addTransaction",
                          {{s("accountId"), accounts.value(s("Cashback Card"))}, {s("type"), s("Expense")}, {s("amount"), -3.0},
                           {s("description"), s("x")}, {s("date"), s("2025-03-01")}, {s("categoryId"), categories.value(s("Groceries"))}},
                          "viewer1")),
              s("FORBIDDEN"));
    // Reading is held to the household too, not just writing.
    EXPECT_EQ(code(call(FunctionKind::Query, "transactionTips:get", {{s("transactionId"), foreignTransaction}})), s("NOT_FOUND"));
}

// Over the socket, as the app calls it: the new category reaches the live categories query the
// pickers read, stored as the form sent it.
TEST_F(TransactionEditFunctionsTest, ANewCategoryReachesThePickersOverLoopback)
{
    QString group;
    // The group has to be of type Expense, like the category below, since a group of the other
    // type is refused.
    for (const QJsonObject &g : backend->store().documents(s("categoryGroups")))
        if (g.value(s("type")).toString() == s("Expense"))
            group = g.value(s("_id")).toString();
    fixture::LoopbackMember owner(backend->deploymentUrl(), backend->tokens(), s("owner1"));
    ASSERT_TRUE(owner.signIn());
    const auto added = owner.mutate("categories:addCategory", {{s("name"), s(" Pets ")}, {s("type"), s("Expense")},
                                                               {s("categoryGroupId"), group}, {s("color"), s("22C55E")},
                                                               {s("icon"), s("🐶")}});
    // The outer value tells whether an answer came, the inner one whether it was a success. The
    // message is read just when there is an error to read it from.
    ASSERT_TRUE(added && *added) << (added && !*added ? added->error().message : "");
    const auto listed = owner.query("categories:getCategories");
    ASSERT_TRUE(listed && *listed);
    QJsonObject pets;
    // Searches by the id the mutation returned, so a category of the same name that was there
    // before could not be mistaken for the new one.
    for (const auto &c : (*listed)->toArray())
        if (c.toObject().value(s("_id")).toString() == (*added)->toString())
            pets = c.toObject();
    // The name was sent as " Pets " and is stored without the blanks, while icon, colour and group
    // come back unchanged.
    EXPECT_EQ(pets.value(s("name")).toString(), s("Pets"));
    EXPECT_EQ(pets.value(s("icon")).toString(), s("🐶"));
    EXPECT_EQ(pets.value(s("color")).toString(), s("22C55E"));
    EXPECT_EQ(pets.value(s("categoryGroupId")).toString(), group);

    fixture::LoopbackMember viewer(backend->deploymentUrl(), backend->tokens(), s("viewer1"));
    ASSERT_TRUE(viewer.signIn());
    const auto refused = viewer.mutate("categories:addCategory", {{s("name"), s("Nope")}, {s("type"), s("Expense")}});
    // An answer must have come. A lost connection also leaves no category behind, but it is not a
    // refusal.
    ASSERT_TRUE(refused);
    EXPECT_FALSE(*refused);
}

// A series' rows are found through their reference to it, on every account of the household
// and on none of another household's, over loopback.
TEST_F(TransactionEditFunctionsTest, ASeriesFindsItsRowsOnEveryAccount)
{
    auto &db = backend->store();
    // Taken from the stored series, where the field is called name; the listing used in the
    // earlier test shows it as displayName.
    QString streamly;
    for (const QJsonObject &series : db.documents(s("recurringSeries")))
        if (series.value(s("name")).toString() == s("Streamly"))
            streamly = series.value(s("_id")).toString();
    ASSERT_FALSE(streamly.isEmpty());
    // The rows that refer to the series before this test adds its own. They are read from the
    // store, so the expected list does not depend on the lookup being tested.
    QStringList earlier;
    for (const QJsonObject &t : db.documents(s("transactions")))
        if (t.value(s("recurringSeriesId")).toString() == streamly)
            earlier.append(t.value(s("_id")).toString());
    ASSERT_FALSE(earlier.isEmpty());
    // Writes directly to the store, past the checks of the mutations. That is the only way here to
    // give the neighbours a row that names this household's series. Within this test the name
    // hides the fixture's row().
    const auto row = [&](const QString &household, const QString &accountId) {
        return db.insert(s("transactions"), {{s("householdId"), household}, {s("accountId"), accountId}, {s("type"), s("Expense")},
                                             {s("amount"), -15.49}, {s("description"), s("Streamly")}, {s("date"), s("2025-02-20")},
                                             {s("month"), s("2025-02")}, {s("recurringSeriesId"), streamly}});
    };
    const QString onChecking = row(demo, accounts.value(s("Everyday Checking")));
    row(other, foreignAccount); // names the series, but is the neighbours'
    // A row in savings, a third account next to the card and checking. It is the one linked
    // through the mutation below.
    const QString interest = demoRow("Rainy Day Savings", "Interest payment").value(s("_id")).toString();

    fixture::LoopbackMember owner(backend->deploymentUrl(), backend->tokens(), s("owner1"));
    ASSERT_TRUE(owner.signIn());
    const auto linked = owner.mutate("recurring:linkTransactionToSeries", {{s("transactionId"), interest}, {s("seriesId"), streamly}});
    ASSERT_TRUE(linked && *linked) << (linked && !*linked ? linked->error().message : std::string());
    QStringList ids;
    for (const auto &id : (*linked)->toObject().value(s("linkedTransactionIds")).toArray())
        ids.append(id.toString());
    ASSERT_FALSE(ids.isEmpty());
    // The row just linked leads the list. It is checked here and then taken out, so that the
    // remaining ids can be compared as a set.
    EXPECT_EQ(ids.first(), interest);
    // What should remain: the earlier rows and the one on checking. The neighbours' row is left
    // out on purpose, so the comparison fails if it turns up, and it fails as well if an account
    // was missed.
    QStringList expected = earlier + QStringList{onChecking};
    ids.removeFirst();
    // Both lists are sorted because the order of the earlier rows is not part of what is tested.
    ids.sort();
    expected.sort();
    EXPECT_EQ(ids, expected);
}

} // namespace
} // namespace fenlark::localbackend
