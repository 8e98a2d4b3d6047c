// Every call's arguments against the function's declared shape, nested values included: the
// validator on its own (known keys, finite numbers, caps, the wire's special floats), then over
// loopback the functions that take nested values, which refuse what their shape does not allow,
// name the field and write nothing, so that a value no client can read never reaches a ledger.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/functions/ArgShape.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <limits>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;
using namespace Qt::Literals::StringLiterals;

// A number as a standard client of the protocol sends one plain JSON cannot carry.
QJsonObject specialFloat(double number)
{
    // memcpy copies the double's object representation into plain chars, which a pointer cast
    // could not do within C++'s aliasing rules. The bytes keep memory order, so a NaN or a
    // negative zero keeps its exact bits.
    char bytes[8];
    std::memcpy(bytes, &number, sizeof bytes); // little-endian on the machines this runs on
    // The result is an object with the single key `$float`. The length 8 is passed to QByteArray
    // explicitly because a double's bytes can contain zeros, and a conversion that stopped at the
    // first zero would cut the value short.
    return {{u"$float"_s, QString::fromLatin1(QByteArray(bytes, 8).toBase64())}};
}

// QJsonDocument::fromJson gives a null document for malformed text, and object() then gives an
// empty object. A typing slip in a case's JSON therefore shows up as a missing `amount`, not as a
// parse error.
QJsonObject parsed(const char *json) { return QJsonDocument::fromJson(json).object(); }

// Runs checkArguments directly, with no backend, on a table of argument objects against one shape.
// The checks after the table cover what a taken value turns into and how long a refusal may get.
TEST(ArgumentShape, ChecksNestedValuesAgainstTheirDeclaredShape)
{
    // The element shape of `categoryLines`, kept apart so that the array can take it through of().
    // Both of its keys are required and closed: a line with any further key is refused at the
    // line's own path.
    const ArgSpec line = objectShape({{u"categoryId"_s, ArgKind::String}, {u"amount"_s, ArgKind::Number}});
    // Four kinds of field in one shape. `amount` is required and refuses null; `categoryLines` may
    // be left out and holds at most two lines; `note` may be left out or null and holds at most
    // five characters; `rows` holds loose elements that may be plain values or objects, whose one
    // known key `amount` may also be absent.
    const std::vector<ArgSpec> shape{
        {u"amount"_s, ArgKind::Number},
        ArgSpec{u"categoryLines"_s, ArgKind::Array, true}.of(line).upTo(2),
        ArgSpec{u"note"_s, ArgKind::String, true, true}.upTo(5),
        ArgSpec{u"rows"_s, ArgKind::Array, true}.of(ArgSpec{{}, ArgKind::Loose}.with({{u"amount"_s, ArgKind::Loose, true}})),
    };
    struct Case {
        const char *name;
        QJsonObject args;
        const char *problem; // "" when taken
    };
    // NaN has no plain JSON form, so it travels as the `$float` object. The same value is tried at
    // the top level and inside a loose row, to show that the finite check reaches both depths.
    const QJsonObject nan = specialFloat(std::numeric_limits<double>::quiet_NaN());
    // Paths start with a dot, name fields by key and array elements by index from zero, as in
    // `.rows[0].amount`. An extra key is reported at the object that holds it, so `memo` in the
    // first line gives `.categoryLines[0]`, while a bad value is reported at the value itself. The
    // two note cases sit on either side of the limit: five characters are taken, a surrogate pair
    // counting as one, and six are refused.
    const Case cases[] = {
        {"plain values", parsed(R"({"amount": -5, "categoryLines": [{"categoryId": "c1", "amount": -5}], "note": null})"), ""},
        {"a note of five characters, one of them outside the first plane", parsed(R"({"amount": 1, "note": "ab\ud83d\ude00de"})"), ""},
        {"a missing field", parsed(R"({"note": "x"})"), "missing the required field `amount`"},
        {"an extra field at the top", parsed(R"({"amount": 1, "x": 1})"), "extra field `x`"},
        {"an extra field in a line", parsed(R"({"amount": 1, "categoryLines": [{"categoryId": "c", "amount": 1, "memo": "m"}]})"),
         "extra field `memo` that is not in the validator.\nPath: .categoryLines[0]"},
        {"a $-keyed object in a line", parsed(R"({"amount": 1, "categoryLines": [{"categoryId": "c", "amount": 1, "$ref": 1}]})"),
         "extra field `$ref`"},
        {"NaN as a standard client sends it", QJsonObject{{u"amount"_s, nan}}, "not a finite number.\nPath: .amount"},
        {"infinity in a line",
         QJsonObject{{u"amount"_s, 1}, {u"categoryLines"_s, QJsonArray{QJsonObject{{u"categoryId"_s, u"c"_s},
                                                                                   {u"amount"_s, specialFloat(-INFINITY)}}}}},
         "Path: .categoryLines[0].amount"},
        {"an integer where a float goes", parsed(R"({"amount": {"$integer": "AQAAAAAAAAA="}})"), "Validator: v.float64()"},
        {"a float of seven bytes", parsed(R"({"amount": {"$float": "AAAAAAAA+A=="}})"), "Path: .amount"},
        {"a line of the wrong kind", parsed(R"({"amount": 1, "categoryLines": ["c"]})"), "Path: .categoryLines[0]"},
        {"three lines where two fit", parsed(R"({"amount": 1, "categoryLines": [{"categoryId": "c", "amount": 1},
             {"categoryId": "c", "amount": 1}, {"categoryId": "c", "amount": 1}]})"), "more than 2 items.\nPath: .categoryLines"},
        {"a note of six characters", parsed(R"({"amount": 1, "note": "abcdef"})"), "longer than 5 characters.\nPath: .note"},
        {"null where none is taken", parsed(R"({"amount": null})"), "Path: .amount"},
        {"a loose row of any plain kind", parsed(R"({"amount": 1, "rows": [{"amount": "-5"}, "a row", {}, {"amount": null}]})"), ""},
        {"a loose row with a key rows lack", parsed(R"({"amount": 1, "rows": [{"amount": 1, "memo": 2}]})"),
         "extra field `memo` that is not in the validator.\nPath: .rows[0]"},
        {"a loose value that is an object", parsed(R"({"amount": 1, "rows": [{"amount": {"a": 1}}]})"), "Path: .rows[0].amount"},
        {"a loose NaN", QJsonObject{{u"amount"_s, 1}, {u"rows"_s, QJsonArray{QJsonObject{{u"amount"_s, nan}}}}},
         "not a finite number.\nPath: .rows[0].amount"},
    };
    // The cases are independent of each other, since checkArguments gets a fresh argument object
    // each time and the shape is const. The name is streamed into each expectation because the
    // loop gives failures the same source line.
    for (const auto &c : cases) {
        const auto checked = checkArguments(c.args, shape);
        // Looks at the first character of the expected text: the terminator means the arguments
        // should be taken, and then there is no error text to compare.
        if (!*c.problem) {
            EXPECT_TRUE(checked) << c.name << ": " << (checked ? std::string() : checked.error().toStdString());
            continue;
        }
        // error() may be read only when there is no value, so this has to be an ASSERT. It ends
        // the whole test, and the cases after a wrongly accepted one do not run.
        ASSERT_FALSE(checked) << c.name;
        // A part of the message is enough, so each case pins just the words or the path it is
        // about. With `Path: .amount`, for example, the wording before the path is left open.
        EXPECT_TRUE(checked.error().contains(QLatin1String(c.problem))) << c.name << ": " << checked.error().toStdString();
    }

    // A finite special float is its number, as the body reads it; a refused value is shown short.
    const auto minusZero = checkArguments({{u"amount"_s, specialFloat(-0.0)}}, shape);
    // The value is dereferenced on the next lines, so a refusal has to end the test here.
    ASSERT_TRUE(minusZero);
    EXPECT_TRUE(minusZero->value(u"amount"_s).isDouble());
    // The checked arguments hold an ordinary JSON number where the special object was. IEEE
    // comparison treats -0.0 and 0.0 as equal, so this line checks the number but not its sign.
    EXPECT_EQ(minusZero->value(u"amount"_s).toDouble(), 0.0);
    // Seven million characters in a number field. The bound on the message length shows that the
    // refusal does not repeat the value in full.
    const auto huge = checkArguments({{u"amount"_s, QString(7'000'000, u'x')}}, shape);
    ASSERT_FALSE(huge);
    EXPECT_LT(huge.error().size(), 400);
}

// FunctionTable::add answers false when an array is declared without the shape of its elements, at
// whatever of the two depths tried here. Declaring one therefore needs of(), as the accepted
// registration shows.
TEST(ArgumentShape, AnIncompleteDeclarationIsNotRegistered)
{
    // The body is there because query() needs one; the test adds and looks up functions but does
    // not call them.
    const auto body = [](CallContext &, const QJsonObject &) -> FunctionResult { return QJsonValue(); };
    FunctionTable table;
    EXPECT_FALSE(table.add(u"x:array"_s, query({{u"ids"_s, ArgKind::Array}}, body)));
    // The outer array has an element shape, but that element is itself an array without one. The
    // check has to go into element shapes to find it.
    EXPECT_FALSE(table.add(u"x:nested"_s, query({ArgSpec{u"ids"_s, ArgKind::Array}.of(ArgSpec{{}, ArgKind::Array})}, body)));
    EXPECT_TRUE(table.add(u"x:whole"_s, query({ArgSpec{u"ids"_s, ArgKind::Array}.of(stringShape())}, body)));
    // A refused registration leaves no entry behind, so the name cannot be found and called later.
    EXPECT_EQ(table.find(u"x:array"_s), nullptr);
}

// Adds two signed-in clients, owner1 and viewer1, to the demo household, and helpers that compare
// stored data before and after calls. Calls go through LoopbackMember, while checks read the store
// directly, so a wrong answer from a function cannot hide a write.
class ArgumentShapeLoopbackTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // member() reads the backend's URL and tokens, so the base fixture has to be set up before
        // the clients are made.
        DemoHouseholdTest::SetUp();
        owner = member("owner1");
        viewer = member("viewer1");
    }

    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        // EXPECT is used because gtest's ASSERT returns without a value and does not compile in a
        // function that returns one. After a failed sign-in the client is still returned, and the
        // test goes on with the failure recorded.
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    // Collects whole documents under their table's name, so comparing two snapshots notices an
    // added, removed or edited document in the tables listed. A test for a function that writes to
    // another table has to add that table here.
    QJsonObject snapshot()
    {
        QJsonObject out;
        for (const char *table : {"transactions", "budgets", "budgetRolloverPolicies", "reviewRules", "imports", "importBatches",
                                  "accounts", "categories"}) {
            QJsonArray docs;
            for (const auto &d : backend->store().documents(s(table)))
                docs.append(d);
            out.insert(s(table), docs);
        }
        return out;
    }

    // An expense of the current month and a category of its kind.
    std::pair<QJsonObject, QString> expenseAndCategory()
    {
        auto &db = backend->store();
        const auto rows = db.select(DocumentQuery::from(s("transactions")).inHousehold(demo).inMonth(s("2025-03")));
        // Passes over rows that are pending or already split. The tests rely on the second
        // condition: as the chosen transaction has no `categoryLines`, finding the field
        // afterwards can only mean that a call wrote it.
        for (const auto &t : rows)
            if (t.value(s("type")).toString() == s("Expense") && !t.value(s("isPending")).toBool() && !t.contains(s("categoryLines")))
                return {t, t.value(s("categoryId")).toString()};
        ADD_FAILURE() << "no expense in March";
        return {};
    }

    // Folds the two layers of a result into one text: no answer at all, an empty string for
    // success, or the error's message. An expectation that the text starts with
    // `ArgumentValidationError` thus also fails when a call wrongly succeeds.
    static QString failure(const std::optional<LoopbackMember::Result> &result)
    {
        if (!result)
            return s("no answer");
        return *result ? QString() : QString::fromStdString(result->error().message);
    }

    std::unique_ptr<LoopbackMember> owner, viewer;
};

// Splits, rules, imports, budgets, bank decisions and insight windows: a value their shape does
// not take is refused before the body runs, naming the field, and nothing is written.
TEST_F(ArgumentShapeLoopbackTest, FunctionsTakingNestedValuesRefuseWhatTheirShapeDoesNot)
{
    const auto [txn, categoryId] = expenseAndCategory();
    const QString id = txn.value(s("_id")).toString();
    const double amount = txn.value(s("amount")).toDouble();
    const QJsonObject nan = specialFloat(std::numeric_limits<double>::quiet_NaN());
    // 3,670,016 characters, which at QString's two bytes each take 7 MB in memory.
    const QString sevenMegabytes(7 * 1024 * 1024 / 2, u'x');
    // Starts from a plain line with the transaction's own category and amount, then adds the extra
    // keys. What the case adds is then the one thing in the line that its shape does not take.
    const auto split = [&](QJsonObject extra) {
        QJsonObject line{{s("categoryId"), categoryId}, {s("amount"), amount}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            line.insert(it.key(), it.value());
        return QJsonArray{line};
    };
    const QJsonObject importRow{{s("date"), s("2025-03-02")}, {s("account"), s("Everyday Checking")}, {s("type"), s("Expense")},
                                {s("amount"), -4.0}, {s("category"), s("Groceries")}, {s("description"), s("Shop")}};
    // Takes the object by value, so the shared base row or window stays as it is. insert()
    // replaces a key that exists, as with `amount`, and adds one that does not, as with `memo`.
    const auto withKey = [](QJsonObject o, const char *key, const QJsonValue &v) {
        o.insert(s(key), v);
        return o;
    };
    const QJsonObject window{{s("key"), s("mtd:prior")}, {s("bucketSize"), s("day")}, {s("startDate"), s("2025-03-01")},
                             {s("endDate"), s("2025-03-15")}, {s("comparisonStartDate"), s("2025-02-01")},
                             {s("comparisonEndDate"), s("2025-02-15")}};
    // A real import session, so the import cases name an existing import. The lambda is called at
    // once, and it must run before the first snapshot: `imports` is one of the compared tables,
    // and a session made later would look like a write by a refused call.
    const auto importId = [&] {
        const auto made = owner->mutate("imports:createImportSession",
                                        {{s("importType"), s("transactions")}, {s("fileName"), s("bank.csv")}, {s("totalRows"), 5}});
        EXPECT_TRUE(made && *made) << failure(made).toStdString();
        return made && *made ? (**made).toString() : QString();
    }();
    struct Case {
        const char *name;
        char kind; // 'q'uery, 'm'utation or 'a'ction
        const char *function;
        QJsonObject args;
        const char *path;
    };
    const Case cases[] = {
        {"a split line's extra NaN", 'm', "transactions:updateTransaction",
         {{s("transactionId"), id}, {s("categoryLines"), split({{s("weight"), nan}})}}, ".categoryLines[0]"},
        {"a split line's NaN amount", 'm', "transactions:updateTransaction",
         {{s("transactionId"), id}, {s("categoryLines"), QJsonArray{QJsonObject{{s("categoryId"), categoryId}, {s("amount"), nan}}}}},
         ".categoryLines[0].amount"},
        {"a split line's $-keyed object", 'm', "transactions:addTransaction",
         {{s("accountId"), txn.value(s("accountId"))}, {s("type"), s("Expense")}, {s("amount"), amount}, {s("description"), s("Shop")},
          {s("date"), s("2025-03-03")}, {s("categoryLines"), split({{s("$ref"), QJsonObject{{s("$id"), s("x")}}}})}},
         ".categoryLines[0]"},
        {"a split line's 7 MB text", 'm', "review:confirmTransaction",
         {{s("transactionId"), id}, {s("categoryId"), categoryId},
          {s("categoryLines"), QJsonArray{QJsonObject{{s("categoryId"), sevenMegabytes}, {s("amount"), amount}}}}},
         ".categoryLines[0].categoryId"},
        {"a bulk item's extra field", 'm', "review:confirmTransactions",
         {{s("items"), QJsonArray{QJsonObject{{s("transactionId"), id}, {s("categoryId"), categoryId}, {s("type"), nan}}}}}, ".items[0]"},
        {"a rule's 7 MB match", 'm', "review:createRule",
         {{s("matchType"), s("contains")}, {s("matchValue"), sevenMegabytes}, {s("action"), s("categorize")}, {s("categoryId"), categoryId}},
         ".matchValue"},
        {"an import row's NaN", 'm', "imports:importTransactions",
         {{s("importId"), importId}, {s("transactions"), QJsonArray{withKey(importRow, "amount", nan)}}}, ".transactions[0].amount"},
        {"an import row's extra field", 'm', "imports:importTransactions",
         {{s("importId"), importId}, {s("transactions"), QJsonArray{withKey(importRow, "memo", s("m"))}}}, ".transactions[0]"},
        {"an import row's nested object", 'm', "imports:importTransactions",
         {{s("importId"), importId}, {s("transactions"), QJsonArray{withKey(importRow, "note", QJsonObject{{s("$x"), 1}})}}},
         ".transactions[0].note"},
        {"a budget's NaN opening balance", 'm', "budgets:setBudget",
         {{s("categoryId"), categoryId}, {s("month"), s("2025-03")}, {s("amount"), 100.0},
          {s("rolloverPolicy"), QJsonObject{{s("enabled"), true}, {s("effectiveMonth"), s("2025-03")}, {s("openingBalance"), nan}}}},
         ".rolloverPolicy.openingBalance"},
        {"a budget policy's extra field", 'm', "budgets:setBudget",
         {{s("categoryId"), categoryId}, {s("month"), s("2025-03")}, {s("amount"), 100.0},
          {s("rolloverPolicy"),
           QJsonObject{{s("enabled"), true}, {s("effectiveMonth"), s("2025-03")}, {s("openingBalance"), 0.0}, {s("cap"), 1.0}}}},
         ".rolloverPolicy"},
        {"a bank decision's extra field", 'a', "plaid:finalizeAccountSetup",
         {{s("itemId"), s("item_1")}, {s("decisions"), QJsonArray{QJsonObject{{s("externalAccountId"), s("a")}, {s("x"), 1}}}}},
         ".decisions[0]"},
        {"a window's NaN", 'q', "trends:getTrendComparisons", {{s("windows"), QJsonArray{withKey(window, "bucketSize", nan)}}},
         ".windows[0].bucketSize"},
        {"a page request's extra field", 'q', "transactions:getTransactions",
         {{s("month"), s("2025-03")}, {s("paginationOpts"), QJsonObject{{s("numItems"), 5}, {s("cursor"), QJsonValue::Null}, {s("x"), 1}}}},
         ".paginationOpts"},
    };
    // Taken once before the loop and compared once after it, so a difference shows that some case
    // wrote, but not which one.
    const QJsonObject before = snapshot();
    for (const auto &c : cases) {
        // Queries, mutations and actions go through different client methods, so the kind letter
        // must match how the function is registered. Anything other than 'q' and 'a' is sent as a
        // mutation.
        const auto result = c.kind == 'q' ? owner->query(c.function, c.args)
                          : c.kind == 'a' ? owner->act(c.function, c.args)
                                          : owner->mutate(c.function, c.args);
        const QString message = failure(result);
        EXPECT_TRUE(message.startsWith(s("ArgumentValidationError"))) << c.name << ": " << message.left(300).toStdString();
        EXPECT_TRUE(message.contains(s("Path: ") + s(c.path))) << c.name << ": " << message.left(300).toStdString();
        // With 7 MB values among the cases, a bound of 1,000 characters shows that the message
        // does not carry the value back to the client.
        EXPECT_LT(message.size(), 1000) << c.name;
    }
    EXPECT_EQ(snapshot(), before);
}

// The split that made an account's ledger unreadable for the whole household is refused, and
// every member's ledger reads as before; a split of plain values is taken.
TEST_F(ArgumentShapeLoopbackTest, ANaNInASplitLeavesTheLedgerReadableForEveryMember)
{
    const auto [txn, categoryId] = expenseAndCategory();
    const QString id = txn.value(s("_id")).toString();
    const double amount = txn.value(s("amount")).toDouble();
    const QJsonObject nan = specialFloat(std::numeric_limits<double>::quiet_NaN());
    // Asks for the transaction's own month and account with a page size of 500, so the reading
    // covers the ledger in which the transaction stands.
    const auto ledgerOf = [&](LoopbackMember &who) {
        return who.query("transactions:getTransactions",
                         {{s("month"), s("2025-03")},
                          {s("accountId"), txn.value(s("accountId"))},
                          {s("paginationOpts"), QJsonObject{{s("numItems"), 500}, {s("cursor"), QJsonValue::Null}}}});
    };
    // The category and amount are fine; the line has an undeclared key `share`, and its value is
    // NaN.
    const QJsonArray lines{QJsonObject{{s("categoryId"), categoryId}, {s("amount"), amount}, {s("share"), nan}}};
    const auto refused = owner->mutate("transactions:updateTransaction", {{s("transactionId"), id}, {s("categoryLines"), lines}});
    EXPECT_TRUE(failure(refused).startsWith(s("ArgumentValidationError"))) << failure(refused).toStdString();
    // Reads the store instead of asking a function. The transaction was chosen without a split, so
    // the absence of the field shows that the refused call left none.
    EXPECT_FALSE(backend->store().get(s("transactions"), id)->contains(s("categoryLines")));
    // A successful answer is asked of both members; that the page has rows is asked of the owner's
    // alone.
    for (LoopbackMember *who : {owner.get(), viewer.get()}) {
        const auto ledger = ledgerOf(*who);
        ASSERT_TRUE(ledger && *ledger) << failure(ledger).toStdString();
        if (who == owner.get()) {
            EXPECT_FALSE((**ledger).toObject().value(s("page")).toArray().isEmpty());
        }
    }

    // The same line without `share`. Its acceptance shows that the refusal above came from the
    // extra key and not from the category, the amount or the caller.
    const QJsonArray plain{QJsonObject{{s("categoryId"), categoryId}, {s("amount"), amount}}};
    const auto taken = owner->mutate("transactions:updateTransaction", {{s("transactionId"), id}, {s("categoryLines"), plain}});
    ASSERT_TRUE(taken && *taken) << failure(taken).toStdString();
    // The stored array has to equal the one sent, key for key, so a field added or dropped on the
    // way would fail here.
    EXPECT_EQ(backend->store().get(s("transactions"), id)->value(s("categoryLines")).toArray(), plain);
    const auto ledger = ledgerOf(*viewer);
    ASSERT_TRUE(ledger && *ledger) << failure(ledger).toStdString();
}

} // namespace
} // namespace fenlark::localbackend
