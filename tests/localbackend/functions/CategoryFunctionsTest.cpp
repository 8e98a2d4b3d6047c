// The categories page's functions over loopback, as an owner, a viewer, the partner and a member
// of the household next door: who may read and write what, personal budgets, hiding a category,
// a category's pages, trends and carry-over, and pasted balance histories.
#include "DecodedReply.h"
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "backend/records/CategoryTransactionsPage.h"
#include "backend/records/RecordCodec.h"
#include "localbackend/functions/accounts/BalanceHistoryImport.h"
#include "localbackend/store/DocumentAccess.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <map>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Runs the backend's functions against a seeded demo household and checks both what they answer
// and what they leave in the store. SetUp pins the clock, gives the neighbour a household role and
// fills name-to-id maps, then signs in four members who make the loopback calls. Calls go through
// ok(), which unwraps an answer, or through refusalCode() when a refusal is expected. Expected
// values are worked out from the stored documents by rowsOf() and snapshot(), so a reply is
// compared with the data and not with another reply. Balance-history parsing is tested at the end
// without the fixture or a backend.
class CategoryFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base class has to run first: the backend, its store and the demo and other household
        // ids used below come from it.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // Pins "now" to 15 March 2025, so that 2025-03 is the current month in the tests below
        // whatever day they run on. Noon in mid-month stays in March in any time zone.
        db.setClock([] { return double(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()); });
        // The neighbour is an owner, though of the other household. Refusals they meet therefore
        // come from the household boundary and not from a weak role.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        // Both maps are read straight from the store and not as a signed-in member, so ids of
        // hidden categories and private accounts can be looked up too. If two documents shared a
        // name, the later one would replace the earlier.
        for (const auto &c : db.select(DocumentQuery::from(s("categories")).inHousehold(demo)))
            category.insert(c.value(s("name")).toString(), c.value(s("_id")).toString());
        for (const auto &a : db.select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
            account.insert(a.value(s("name")).toString(), a.value(s("_id")).toString());
        // The partner's id is looked up by person key, and this has to happen before partner is
        // signed in with it. first() needs a match, so the demo data must contain this user.
        partnerId = db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
        owner = member("owner1");
        viewer = member("viewer1");
        neighbour = member("neighbour1");
        partner = member(partnerId);
    }

    // Creates a client for the given user id and signs it in. A failed sign-in is recorded as a
    // test failure but the client is still returned, so the calls that follow fail as well.
    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    // Unwraps two layers: the optional is empty when no answer came, and the result inside holds
    // either a value or an error. On failure it records what was being asked and returns a null
    // value, which later reads as an empty array or object. Loops over such a reply simply do not
    // run, and the test fails here and not by a crash.
    static QJsonValue ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        EXPECT_TRUE(result && *result) << what << ": " << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? **result : QJsonValue();
    }

    // Collects the demo household's documents from seven tables, so that two snapshots can be
    // compared as a whole. Documents are kept in the order select() returns them. A table missing
    // from this list is not watched for stray writes.
    QJsonObject snapshot()
    {
        QJsonObject out;
        for (const auto &table : {s("categories"), s("budgets"), s("budgetRolloverPolicies"), s("transactions"), s("accounts"),
                                  s("accountValues"), s("loanBalanceHistory")}) {
            QJsonArray docs;
            for (const auto &d : backend->store().select(DocumentQuery::from(table).inHousehold(demo)))
                docs.append(d);
            out.insert(table, docs);
        }
        return out;
    }

    // A complete, acceptable edit of Everyday Checking in which the name and last digits vary.
    // Callers that need another account replace accountId in the returned object.
    QJsonObject accountEdit(const QString &name, const QString &last4) const
    {
        return {{s("accountId"), account.value(s("Everyday Checking"))}, {s("visibility"), s("shared")}, {s("name"), name},
                {s("type"), s("Checking")}, {s("issuer"), s("Harbor Bank")}, {s("last4"), last4}, {s("isActive"), true}};
    }

    // Every transaction the category counts for, read straight from the documents.
    QSet<QString> rowsOf(const QString &categoryId)
    {
        // A set, so a split row with two lines in the same category still counts once.
        QSet<QString> out;
        for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo))) {
            // A row's own categoryId counts only while the row is not split; once split, only its
            // lines count. A split row filed under Groceries with its lines in Household and Pets
            // belongs to those two and not to Groceries.
            bool counts = t.value(s("categoryId")).toString() == categoryId && !t.value(s("isCategorySplit")).toBool();
            for (const auto &line : t.value(s("categoryLines")).toArray())
                counts = counts || (t.value(s("isCategorySplit")).toBool() && line.toObject().value(s("categoryId")).toString() == categoryId);
            if (counts)
                out.insert(t.value(s("_id")).toString());
        }
        return out;
    }

    // Ids by display name, filled in SetUp. value() gives an empty string for an unknown name, so
    // a misspelt name sends an empty id instead of stopping the test.
    QHash<QString, QString> category, account;
    QString partnerId;
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour, partner;
};

// Runs a table of calls that must each be refused with an exact code, then checks that together
// they left the watched tables as they were.
TEST_F(CategoryFunctionsTest, ForeignViewerAndInvalidCallsAreRefusedAndWriteNothing)
{
    const QString groceries = category.value(s("Groceries")), loan = account.value(s("Car Loan"));
    const auto byCategory = [&](const QString &id) { return QJsonObject{{s("categoryId"), id}}; };
    // A budget that is acceptable as it stands. The cases below change one field through with(),
    // so the refusal can be traced to that field.
    const QJsonObject budget{{s("categoryId"), groceries}, {s("month"), s("2025-03")}, {s("amount"), 500.0}};
    // Takes the object by value, so the shared base stays unchanged. insert() replaces a key that
    // is already there: with(budget, "amount", -1.0) differs from budget only in the amount.
    const auto with = [](QJsonObject o, const char *key, const QJsonValue &v) {
        o.insert(s(key), v);
        return o;
    };
    QStringList lines;
    // Gives 121 different, valid days, from 2020-01-01 to 2020-04-30, each with a valid amount. No
    // line is wrong by itself, so only their number is left to refuse.
    for (int i = 0; i < 121; ++i)
        lines.append(QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate) + s(",100"));
    const QJsonObject page{{s("categoryId"), groceries}, {s("paginationOpts"), QJsonObject{{s("numItems"), 10}, {s("cursor"), QJsonValue()}}}};
    struct Case {
        const char *name;
        // Borrowed from the fixture's unique_ptrs, which outlive the table.
        LoopbackMember *who;
        // Picks query() or mutate() for the call in the loop below.
        bool isQuery;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // A caller who cannot see the thing named gets NOT_FOUND; this holds for the neighbour and
    // also for the owner asking about the partner's private account. A viewer can see the
    // household but not change it, and gets FORBIDDEN. The owner's cases that follow are about
    // values: 41 characters, month 13, 2e12, five digits. In the negative balance case 2024-02-29
    // is a real leap day, so -5 is the only thing wrong.
    const Case cases[] = {
        {"their page", neighbour.get(), true, "transactions:getTransactionsByCategory", page, "NOT_FOUND"},
        {"their trends", neighbour.get(), true, "analytics:getCategoryMonthlyTrends", byCategory(groceries), "NOT_FOUND"},
        {"their impact", neighbour.get(), true, "categories:getCategoryDeletionImpact", byCategory(groceries), "NOT_FOUND"},
        {"their summary", neighbour.get(), true, "budgetRollovers:getMonthlySummary", with(byCategory(groceries), "month", s("2025-03")), "NOT_FOUND"},
        {"their budget", neighbour.get(), false, "budgets:setBudget", budget, "NOT_FOUND"},
        {"their category changed", neighbour.get(), false, "categories:updateCategory", with(byCategory(groceries), "name", s("Food")), "NOT_FOUND"},
        {"their category hidden", neighbour.get(), false, "categories:deleteCategory", byCategory(category.value(s("Pets"))), "NOT_FOUND"},
        {"their account changed", neighbour.get(), false, "accounts:updateAccount", accountEdit(s("Mine"), s("1234")), "NOT_FOUND"},
        {"their loan history", neighbour.get(), false, "loanBalances:importHistory", {{s("accountId"), loan}, {s("csv"), s("2024-01-31,100")}}, "NOT_FOUND"},
        {"a partner's private account", owner.get(), false, "accounts:updateAccount",
         with(accountEdit(s("Mine"), s("1234")), "accountId", account.value(s("Jordan's Checking"))), "NOT_FOUND"},
        {"a viewer's budget", viewer.get(), false, "budgets:setBudget", budget, "FORBIDDEN"},
        {"a viewer's change", viewer.get(), false, "categories:updateCategory", with(byCategory(groceries), "name", s("Food")), "FORBIDDEN"},
        {"a viewer's hiding", viewer.get(), false, "categories:deleteCategory", byCategory(category.value(s("Pets"))), "FORBIDDEN"},
        {"a viewer's account", viewer.get(), false, "accounts:updateAccount", accountEdit(s("Mine"), s("1234")), "FORBIDDEN"},
        {"a viewer's import", viewer.get(), false, "loanBalances:importHistory", {{s("accountId"), loan}, {s("csv"), s("2024-01-31,100")}}, "FORBIDDEN"},
        {"a 41-character name", owner.get(), false, "categories:updateCategory",
         with(byCategory(category.value(s("Pets"))), "name", QString(41, u'x')), "INVALID_ARGUMENT"},
        {"a built-in category's group", owner.get(), false, "categories:updateCategory",
         with(byCategory(groceries), "categoryGroupId", backend->store().get(s("categories"), category.value(s("Fuel")))->value(s("categoryGroupId"))),
         "PROTECTED_CATEGORY"},
        {"the fallback hidden", owner.get(), false, "categories:deleteCategory", byCategory(category.value(s("Uncategorized"))), "SYSTEM_CATEGORY"},
        {"the fallback switched off", owner.get(), false, "categories:updateCategory",
         with(byCategory(category.value(s("Uncategorized"))), "isActive", false), "SYSTEM_CATEGORY"},
        {"a month that is not one", owner.get(), false, "budgets:setBudget", with(budget, "month", s("2025-13")), "INVALID_MONTH"},
        {"an amount past a trillion", owner.get(), false, "budgets:setBudget", with(budget, "amount", 2e12), "INVALID_AMOUNT"},
        {"a negative budget", owner.get(), false, "budgets:setBudget", with(budget, "amount", -1.0), "INVALID_AMOUNT"},
        {"an unknown scope", owner.get(), false, "budgets:setBudget", with(budget, "scope", s("team")), "INVALID_SCOPE"},
        {"a summary month that is not one", owner.get(), true, "budgetRollovers:getMonthlySummary", {{s("month"), s("2025-3")}}, "INVALID_MONTH"},
        {"five last digits", owner.get(), false, "accounts:updateAccount", accountEdit(s("Mine"), s("12345")), "INVALID_LAST4"},
        {"last digits that are not", owner.get(), false, "accounts:updateAccount", accountEdit(s("Mine"), s("12a4")), "INVALID_LAST4"},
        {"a 41-character account name", owner.get(), false, "accounts:updateAccount", accountEdit(QString(41, u'x'), s("1234")), "INVALID_NAME"},
        {"a 121-line paste", owner.get(), false, "loanBalances:importHistory", {{s("accountId"), loan}, {s("csv"), lines.join(u'\n')}}, "INVALID_HISTORY"},
        {"a negative loan balance", owner.get(), false, "loanBalances:importHistory",
         {{s("accountId"), loan}, {s("csv"), s("2024-01-31,100\n2024-02-29,-5")}}, "INVALID_HISTORY"},
        {"values into a loan", owner.get(), false, "accountValues:importValueHistory",
         {{s("accountId"), loan}, {s("csv"), s("2024-01-31,100")}}, "WRONG_ACCOUNT_TYPE"},
    };
    // Taken once before the whole table and compared once after it. A stray write by any case
    // shows up at the end, though the comparison does not say which case made it.
    const QJsonObject before = snapshot();
    for (const auto &c : cases) {
        const auto result = c.isQuery ? c.who->query(c.function, c.args) : c.who->mutate(c.function, c.args);
        // Compares the code alone, so the wording of a refusal may change without breaking this
        // test.
        EXPECT_EQ(LoopbackMember::refusalCode(result), s(c.code)) << c.name;
    }
    EXPECT_EQ(snapshot(), before);
}

// The partner's personal budget is in none of the owner's answers; each sees their own.
TEST_F(CategoryFunctionsTest, PersonalBudgetsAreTheirMembersAlone)
{
    // In the demo data the personal Gifts budget is the owner's and the personal Dining Out budget
    // is the partner's.
    const QString dining = category.value(s("Dining Out")), gifts = category.value(s("Gifts"));
    const QJsonObject month{{s("month"), s("2025-03")}};
    struct Reader {
        const char *name;
        LoopbackMember *who;
        QString ownPersonal, othersPersonal;
    };
    // Asks the same two questions from both sides, since a leak could go in one direction only.
    for (const Reader &r : {Reader{"owner", owner.get(), gifts, dining}, Reader{"partner", partner.get(), dining, gifts}}) {
        QSet<QString> personalBudgets, personalRows;
        // Other members' joint budgets may be listed, so only entries with personal scope are
        // collected.
        for (const auto &b : ok(r.who->query("budgets:getBudgetsForMonth", month), "budgets").toArray()) {
            EXPECT_FALSE(b.toObject().value(s("_id")).toString().isEmpty()) << r.name;
            if (b.toObject().value(s("scope")).toString() == s("personal"))
                personalBudgets.insert(b.toObject().value(s("categoryId")).toString());
        }
        for (const auto &row : ok(r.who->query("analytics:getCurrentMonthBudgetBreakdown", month), "breakdown").toArray())
            if (row.toObject().value(s("scope")).toString() == s("personal"))
                personalRows.insert(row.toObject().value(s("categoryId")).toString());
        // Equality with a set of one checks two things at once: the reader's own personal budget
        // is there, and nobody else's is.
        EXPECT_EQ(personalBudgets, QSet<QString>{r.ownPersonal}) << r.name;
        EXPECT_EQ(personalRows, QSet<QString>{r.ownPersonal}) << r.name;
    }
    // Spending under a personal budget is counted once: on the personal line, not again on the joint one.
    double giftsSpent = 0;
    int giftsRows = 0;
    // Adds up every line for Gifts, whatever its scope. If 40 of spending were shown on both a
    // personal and a joint line, the sum would be 80 and miss the 40 found in the rows.
    for (const auto &row : ok(owner->query("analytics:getCurrentMonthBudgetBreakdown", month), "breakdown").toArray())
        if (row.toObject().value(s("categoryId")).toString() == gifts) {
            giftsSpent += row.toObject().value(s("actual")).toDouble();
            ++giftsRows;
        }
    // Spending is stored as negative amounts, so subtracting turns it into a positive total: a row
    // of -40 adds 40.
    double giftsRowsSpent = 0;
    for (const auto &t : ok(owner->query("transactions:getTransactionsByCategory",
                                         {{s("categoryId"), gifts},
                                          {s("paginationOpts"), QJsonObject{{s("numItems"), 200}, {s("cursor"), QJsonValue()}}}}),
                            "gifts rows")
                             .toObject()
                             .value(s("page"))
                             .toArray())
        if (t.toObject().value(s("month")).toString() == s("2025-03"))
            giftsRowsSpent -= t.toObject().value(s("amount")).toDouble();
    // Without a Gifts line the sum above would be zero for want of data, so at least one is
    // required.
    EXPECT_GE(giftsRows, 1);
    // Half a cent of tolerance absorbs the rounding of summed doubles but not a real difference of
    // one cent.
    EXPECT_NEAR(giftsSpent, giftsRowsSpent, 0.005);
    // A budget set as personal is the caller's: the owner's does not reach the partner.
    ok(owner->mutate("budgets:setBudget", {{s("categoryId"), category.value(s("Fuel"))}, {s("month"), s("2025-03")},
                                           {s("amount"), 80.0}, {s("scope"), s("personal")}}),
       "personal budget");
    // A joint Fuel budget may well appear in the partner's list. Only an entry that is both Fuel
    // and personal would be the owner's.
    for (const auto &b : ok(partner->query("budgets:getBudgetsForMonth", month), "budgets").toArray())
        EXPECT_FALSE(b.toObject().value(s("categoryId")).toString() == category.value(s("Fuel"))
                     && b.toObject().value(s("scope")).toString() == s("personal"));
}

// An income category's line is what came in during the month, as the ledger's income rows add up.
TEST_F(CategoryFunctionsTest, IncomeLinesShowWhatCameIn)
{
    const QString month = s("2025-03");
    double salaryIn = 0;
    // Only the first page of up to 200 rows is read, which has to be enough to cover March. Income
    // amounts are positive, so they are added as they are, unlike the spending in the Gifts check.
    for (const auto &t : ok(owner->query("transactions:getTransactionsByCategory",
                                         {{s("categoryId"), category.value(s("Salary"))},
                                          {s("paginationOpts"), QJsonObject{{s("numItems"), 200}, {s("cursor"), QJsonValue()}}}}),
                            "salary rows")
                             .toObject()
                             .value(s("page"))
                             .toArray())
        if (t.toObject().value(s("month")).toString() == month && t.toObject().value(s("type")).toString() == s("Income"))
            salaryIn += t.toObject().value(s("amount")).toDouble();
    // Stops here if March has no salary, since comparing zero with zero would prove nothing.
    ASSERT_GT(salaryIn, 0);
    // The comparisons sit inside the loop, so a breakdown with no Salary line would skip them all.
    // This flag turns that into a failure.
    bool found = false;
    for (const auto &row : ok(owner->query("analytics:getCurrentMonthBudgetBreakdown", {{s("month"), month}}), "breakdown").toArray())
        if (row.toObject().value(s("categoryId")).toString() == category.value(s("Salary"))) {
            found = true;
            EXPECT_NEAR(row.toObject().value(s("actual")).toDouble(), salaryIn, 0.005);
            EXPECT_EQ(row.toObject().value(s("categoryType")).toString(), s("Income"));
        }
    EXPECT_TRUE(found);
}

// Gym is the demo's hidden category and Coffee an ordinary active one.
TEST_F(CategoryFunctionsTest, HiddenCategoriesAreListedOnlyWhenAskedFor)
{
    const auto names = [&](const QJsonObject &args) {
        QSet<QString> out;
        // A reply that does not decode becomes an empty list, and so an empty set of names.
        const auto list = fixture::decodedReply<std::vector<records::BudgetCategory>>(ok(owner->query("categories:getCategories", args), "categories"));
        for (const auto &c : list.value_or(std::vector<records::BudgetCategory>()))
            out.insert(QString::fromUtf8(c.name.data()));
        return out;
    };
    EXPECT_FALSE(names({}).contains(s("Gym")));
    EXPECT_TRUE(names({{s("includeInactive"), true}}).contains(s("Gym")));
    // Keeps the first check honest: an empty or undecodable reply would also lack Gym, but it
    // would fail here.
    EXPECT_TRUE(names({}).contains(s("Coffee")));
}

// Hiding moves every row and split line of the category outside closed months to the fallback,
// as many as the impact said; the category itself stays, hidden.
TEST_F(CategoryFunctionsTest, DeletingACategoryMovesItsRowsAndSplitLines)
{
    const QString household = category.value(s("Household")), fallback = category.value(s("Uncategorized"));
    const QSet<QString> before = rowsOf(household);
    QSet<QString> sealed, splits;
    for (const auto &id : before) {
        const auto t = backend->store().get(s("transactions"), id);
        // January 2025 is the demo's closed month. Its rows must keep their category, so they are
        // set apart from those expected to move.
        if (t->value(s("month")).toString() == s("2025-01"))
            sealed.insert(id);
        if (t->value(s("isCategorySplit")).toBool())
            splits.insert(id);
    }
    // The demo must offer both a split row and a closed-month row in Household, or the comparisons
    // below would pass without touching those paths.
    ASSERT_FALSE(splits.isEmpty());
    ASSERT_FALSE(sealed.isEmpty());
    const QJsonObject impact = ok(owner->query("categories:getCategoryDeletionImpact", {{s("categoryId"), household}}), "impact").toObject();
    // Counts rows and not split lines. With 12 rows of which 3 are in January, the impact must say
    // 9.
    EXPECT_EQ(impact.value(s("transactionCount")).toDouble(), double(before.size() - sealed.size()));
    EXPECT_EQ(impact.value(s("fallbackName")).toString(), s("Uncategorized"));
    // Has to be read before the hide, because afterwards the moved rows can no longer be told from
    // those already in the fallback.
    const QSet<QString> fallbackBefore = rowsOf(fallback);

    ok(owner->mutate("categories:deleteCategory", {{s("categoryId"), household}}), "delete");
    EXPECT_EQ(rowsOf(household), sealed);
    // On sets, + is a union and - a difference: the fallback ends up with its earlier rows plus
    // Household's rows outside January, and nothing else.
    EXPECT_EQ(rowsOf(fallback), fallbackBefore + (before - sealed));
    EXPECT_FALSE(backend->store().get(s("categories"), household)->value(s("isActive")).toBool());
    // The index follows: the category's page is its closed months' rows alone.
    const auto page = fixture::decodedReply<records::CategoryTransactionsPage>(ok(owner->query("transactions:getTransactionsByCategory",
        {{s("categoryId"), household}, {s("paginationOpts"), QJsonObject{{s("numItems"), 200}, {s("cursor"), QJsonValue()}}}}), "page"));
    // One page is enough as long as there are at most 200 sealed rows.
    EXPECT_EQ(qsizetype(page->page.size()), sealed.size());
}

// Each row a hide moves reads as if patched on its own: its category and its split lines name
// the fallback, nothing else changes, the line index agrees, and the commit names the row so that
// a live list of either category runs again. Rows of closed months and of accounts the caller
// cannot see stay.
TEST_F(CategoryFunctionsTest, HidingRewritesEachMovedRowAndTellsWatchers)
{
    const QString fallback = category.value(s("Uncategorized")), savings = account.value(s("Personal Savings"));
    auto &db = backend->store();
    const auto transactions = DocumentQuery::from(s("transactions")).inHousehold(demo);
    struct Case {
        const char *name;
        QString user;
        bool savingsVisible;
    };
    // The household's split rows and plain rows; the owner's own account's rows, hidden from the partner.
    for (const auto &[name, user, savingsVisible] :
         {Case{"Household", s("owner1"), true}, Case{"Pets", s("owner1"), true}, Case{"Gifts", partnerId, false}}) {
        SCOPED_TRACE(name);
        const QString from = category.value(s(name));
        // Read afresh for each case, because the cases share one store and the rows moved by an
        // earlier case are part of the next one's starting point.
        QHash<QString, QJsonObject> before;
        for (const auto &t : db.select(transactions))
            before.insert(t.value(s("_id")).toString(), t);
        QSet<QString> moved;
        // Works out which rows should move before the call runs. In the partner's case the rows in
        // the owner's Personal Savings are left out, so hiding Gifts must leave them as they were.
        for (const auto &id : rowsOf(from))
            if (before[id].value(s("month")).toString() != s("2025-01") && (savingsVisible || before[id].value(s("accountId")).toString() != savings))
                moved.insert(id);
        // The function is called inside the test's own transaction and not over loopback, because
        // the list of writes in the commit is examined below.
        const auto commit = db.transact([&] { return bool(call(FunctionKind::Mutation, "categories:deleteCategory", {{s("categoryId"), from}}, user)); });
        ASSERT_TRUE(commit.ts);

        for (const auto &t : db.select(transactions)) {
            const QString id = t.value(s("_id")).toString();
            // take() removes each row as it is matched. A row that was not there before yields an
            // empty object and fails the comparison, and a row that vanished is left over for the
            // isEmpty() check after the loop.
            QJsonObject expected = before.take(id);
            if (moved.contains(id)) {
                // A split row may carry some other category of its own, so categoryId is replaced
                // only where it names the hidden category.
                if (expected.value(s("categoryId")).toString() == from)
                    expected.insert(s("categoryId"), fallback);
                QJsonArray lines = expected.value(s("categoryLines")).toArray();
                for (qsizetype i = 0; i < lines.size(); ++i)
                    if (lines.at(i).toObject().value(s("categoryId")).toString() == from) {
                        // toObject() gives a copy, so the changed line has to be put back with
                        // replace().
                        QJsonObject line = lines.at(i).toObject();
                        line.insert(s("categoryId"), fallback);
                        lines.replace(i, line);
                    }
                // Rows without lines must not gain an empty categoryLines field in the expected
                // document, or they would differ from the stored row.
                if (expected.contains(s("categoryLines")))
                    expected.insert(s("categoryLines"), lines);
            }
            EXPECT_EQ(t, expected) << id.toStdString();
        }
        EXPECT_TRUE(before.isEmpty());
        // The index is checked from both ends: moved rows must have left the hidden category's
        // keys and joined the fallback's.
        for (const auto &c : {from, fallback}) {
            QSet<QString> indexed;
            for (const auto &key : CategoryLines::rowKeys(db, transactions, c))
                indexed.insert(key.id);
            EXPECT_EQ(indexed, rowsOf(c));
        }

        // Two reads such as a live list would depend on, one on the fallback and one on the hidden
        // category. Each names a single category by using it as both ends of the range.
        const DocumentRead fallbackPage{s("transactions"), demo, DocumentKey::Category, fallback, fallback, false, kAllKeyColumns, {}};
        const DocumentRead hiddenCount{s("transactions"), demo, DocumentKey::Category, from, from, true, kAllKeyColumns, {}};
        QSet<QString> told;
        for (const auto &w : commit.writes)
            if (w.after && moved.contains(w.after->id) && meets(fallbackPage, w) && meets(hiddenCount, w))
                told.insert(w.after->id);
        EXPECT_EQ(told, moved);
    }
}

// Pages of at most 200 rows, newest first, hold every row the category counts for once, split
// lines included.
TEST_F(CategoryFunctionsTest, ACategorysPagesHoldItsRowsAndSplitLines)
{
    const QString household = category.value(s("Household"));
    QSet<QString> seen;
    // Dates are compared as text, which works for the year-month-day form. "9999" sorts after any
    // date of this era, so the first row passes.
    QString lastDay = s("9999");
    QJsonValue cursor;
    // The limit of 50 pages stops the test if a cursor never reaches the end; at 200 rows a page
    // it leaves room for 10,000 rows.
    for (int pages = 0; pages < 50; ++pages) {
        const auto page = fixture::decodedReply<records::CategoryTransactionsPage>(ok(owner->query("transactions:getTransactionsByCategory",
            {{s("categoryId"), household}, {s("paginationOpts"), QJsonObject{{s("numItems"), 500}, {s("cursor"), cursor}}}}), "page"));
        ASSERT_TRUE(page);
        // The call asks for 500, so this shows that the cap is applied to the request and does not
        // merely follow from it.
        EXPECT_LE(page->page.size(), 200u);
        for (const auto &t : page->page) {
            const QString id = QString::fromUtf8(t.id.data());
            // A row with two lines in the category, or one lying on a page boundary, must not come
            // up twice.
            EXPECT_FALSE(seen.contains(id));
            seen.insert(id);
            const QString day = backend->store().get(s("transactions"), id)->value(s("date")).toString();
            // Equal days are allowed, and lastDay carries over from page to page, so the order is
            // checked across page boundaries too.
            EXPECT_LE(day, lastDay);
            lastDay = day;
        }
        if (page->isDone)
            break;
        cursor = QString::fromUtf8(page->continueCursor.data());
    }
    // Together with the duplicate check, this shows that no row was skipped between pages.
    EXPECT_EQ(seen, rowsOf(household));
}

// Recomputes each month's Groceries spending from the stored rows and compares it with the trend,
// then checks the budget at both ends of the first budget's start.
TEST_F(CategoryFunctionsTest, TrendsCoverEveryMonthWithSpendingAndBudget)
{
    const QString groceries = category.value(s("Groceries"));
    const auto trends = fixture::decodedReply<std::vector<records::CategoryMonthlyTrend>>(
        ok(owner->query("analytics:getCategoryMonthlyTrends", {{s("categoryId"), groceries}, {s("allMonths"), true}}), "trends"));
    ASSERT_TRUE(trends && !trends->empty());
    // The last month is the one the pinned clock is in.
    EXPECT_EQ(std::string(trends->back().month.data()), "2025-03");
    EXPECT_EQ(std::string(trends->back().monthName.data()), "Mar");
    // Ordered by key, and year-month text sorts by time, so begin() is the earliest month with
    // spending.
    std::map<std::string, double> spent;
    for (const auto &id : rowsOf(groceries)) {
        const auto t = *backend->store().get(s("transactions"), id);
        double amount = t.value(s("amount")).toDouble();
        // For a split row the amount of the Groceries line takes the place of the whole row's. A
        // row of -100 with -30 in Groceries adds 30 to the month.
        for (const auto &line : t.value(s("categoryLines")).toArray())
            if (line.toObject().value(s("categoryId")).toString() == groceries)
                amount = line.toObject().value(s("amount")).toDouble();
        spent[t.value(s("month")).toString().toStdString()] -= amount;
    }
    // Has to come before the loop below, where spent[...] adds a zero entry for any month without
    // rows and could change which month is first.
    EXPECT_EQ(std::string(trends->front().month.data()), spent.begin()->first);
    // A month in the trend without any rows reads as zero from the map, so the trend must report
    // zero spending for it.
    for (const auto &m : *trends)
        EXPECT_NEAR(m.spent, spent[std::string(m.month.data())], 0.01) << m.month.data();
    EXPECT_EQ(trends->back().budget, 600.0);
    // The last entry, at size() - 1, is March 2025, so size() - 13 is twelve months earlier, March
    // 2024. at() throws if there are fewer than 13 months.
    EXPECT_EQ(trends->at(trends->size() - 13).budget, 0.0); // a year back: before the first budget
}

// Groceries carries over since December: the opening balance comes in at the effective month,
// each later month brings in the one before's closing balance; the demo brings 45 into this month.
TEST_F(CategoryFunctionsTest, RolloverCarriesTheOpeningBalanceThenEachClosingBalance)
{
    const QString groceries = category.value(s("Groceries"));
    // Asks for one month of one category in joint scope, which must give exactly one summary.
    const auto summary = [&](const char *month) {
        const auto list = fixture::decodedReply<std::vector<records::BudgetRolloverMonthlySummary>>(ok(owner->query(
            "budgetRollovers:getMonthlySummary", {{s("month"), s(month)}, {s("categoryId"), groceries}, {s("scope"), s("joint")}}), month));
        EXPECT_EQ(list->size(), 1u);
        return list->front();
    };
    const auto november = summary("2024-11"), december = summary("2024-12"), january = summary("2025-01"), march = summary("2025-03");
    EXPECT_FALSE(november.isEffective);
    EXPECT_EQ(november.carryIn, 0.0);
    EXPECT_TRUE(december.isEffective && december.policyEnabled);
    EXPECT_EQ(december.carryIn, december.openingBalance);
    EXPECT_NEAR(january.carryIn, december.closingBalance, 0.005);
    // Closing is opening plus budget minus spending: 20 carried in, a budget of 600 and 575 spent
    // would close at 45.
    EXPECT_NEAR(december.closingBalance, december.openingBalance + december.baseBudget - december.actualExpense, 0.005);
    EXPECT_NEAR(march.carryIn, 45.0, 0.005);
    EXPECT_EQ(march.lookbackMonths, 3.0);
    // What can be spent is the month's own budget plus what came in: 600 and 45 make 645.
    EXPECT_NEAR(march.available, march.baseBudget + march.carryIn, 0.005);
    // The month's feed holds the policy the owner may see.
    const auto feed = fixture::decodedReply<std::vector<records::BudgetRolloverMonthlySummary>>(
        ok(owner->query("budgetRollovers:getMonthlySummary", {{s("month"), s("2025-03")}}), "feed"));
    // Asked without a category, the same function must return the same single summary, equal in
    // every compared field to the one asked for by name.
    ASSERT_EQ(feed->size(), 1u);
    EXPECT_EQ(*feed, std::vector{march});
}

// Makes one accepted write through each of four functions and reads the result back, mostly from
// the store, to see what was normalised on the way in.
TEST_F(CategoryFunctionsTest, WritesChangeWhatTheyName)
{
    const QString pets = category.value(s("Pets"));
    ok(owner->mutate("categories:updateCategory", {{s("categoryId"), pets}, {s("name"), s("  Animals ")}, {s("icon"), s("")},
                                                   {s("color"), s("aabbcc")}}),
       "update");
    const auto stored = *backend->store().get(s("categories"), pets);
    // The name is trimmed, an empty icon removes the field instead of storing an empty string, and
    // the colour is put in upper case.
    EXPECT_EQ(stored.value(s("name")).toString(), s("Animals"));
    EXPECT_FALSE(stored.contains(s("icon")));
    EXPECT_EQ(stored.value(s("color")).toString(), s("AABBCC"));

    // The policy takes effect in the very month being budgeted, so the opening balance of 10 is
    // March's carry-in and no earlier closing balance plays a part.
    ok(owner->mutate("budgets:setBudget", {{s("categoryId"), pets}, {s("month"), s("2025-03")}, {s("amount"), 75.0},
                                           {s("rolloverPolicy"), QJsonObject{{s("enabled"), true}, {s("effectiveMonth"), s("2025-03")},
                                                                             {s("openingBalance"), 10.0}}}}),
       "budget");
    const auto march = fixture::decodedReply<std::vector<records::BudgetRolloverMonthlySummary>>(ok(owner->query(
        "budgetRollovers:getMonthlySummary", {{s("month"), s("2025-03")}, {s("categoryId"), pets}}), "summary"));
    EXPECT_EQ(march->front().baseBudget, 75.0);
    EXPECT_EQ(march->front().carryIn, 10.0);

    ok(owner->mutate("accounts:updateAccount", accountEdit(s("Bills Checking"), s("0042"))), "account");
    const auto checking = *backend->store().get(s("accounts"), account.value(s("Everyday Checking")));
    EXPECT_EQ(checking.value(s("name")).toString(), s("Bills Checking"));
    // Kept as text: as a number, 0042 would lose its leading zeros.
    EXPECT_EQ(checking.value(s("last4")).toString(), s("0042"));

    const QJsonValue imported = ok(owner->mutate("loanBalances:importHistory", {{s("accountId"), account.value(s("Car Loan"))},
                                                                                {s("csv"), s("date,balance\n2024-11-30,15100\n2024-12-31,14800\n")}}),
                                   "loan history");
    // The header line and the final line break are not counted, only the two dated lines.
    EXPECT_EQ(imported.toDouble(), 2.0);
    // Counts the household's whole table, so the demo data must hold no loan history of its own.
    EXPECT_EQ(backend->store().select(DocumentQuery::from(s("loanBalanceHistory")).inHousehold(demo)).size(), 2);
}

// Needs no household: each case is a text with either the number of rows it gives or the exact
// message it is refused with.
TEST(BalanceHistoryParse, ReadsTheDocumentedFormsAndNamesTheFirstBadLine)
{
    struct Case {
        const char *text;
        // Zero marks a text that must be refused, and then error is compared; otherwise error is
        // ignored.
        int rows;
        const char *error;
    };
    const Case cases[] = {
        {"2026-01-31,52000.00", 1, ""},
        {"date,value\r\n01/31/2026,$52,000.00\r\n\r\nJan 31, 2025, 51000", 2, ""},
        {"Feb 28, 2026;-12.5\n2026-03-01\t+7", 2, ""},
        {"2026-01-31,1\n2026-02-28,2\n2026-03-31,3\n2026-02-30,4", 0, "Line 4: 2026-02-30 is not a date"},
        {"2026-01-31,abc", 0, "Line 1: \"abc\" is not an amount."},
        {"2026-01-31,1e400", 0, "Line 1: \"1e400\" is not an amount."},
        {"2026-01-31,2000000000000", 0, "Line 1: \"2000000000000\" is not an amount."},
        {"2026-01-31 52000", 0, "Line 1: put a comma between the date and the amount."},
        {"yesterday,5", 0, "Line 1: \"yesterday\" does not start with a date."},
        {"2026-01-31,1\n01/31/2026,2", 0, "Line 2: 01/31/2026 is already on line 1."},
        {"\n  \n", 0, "Paste at least one date and amount."},
    };
    for (const auto &c : cases) {
        const auto rows = parseBalanceHistory(QString::fromUtf8(c.text));
        if (c.rows) {
            ASSERT_TRUE(rows) << c.text << ": " << rows.error().toStdString();
            EXPECT_EQ(int(rows->size()), c.rows) << c.text;
        } else {
            // Asserted and not merely expected, because error() is read on the next line and
            // exists only for a refusal.
            ASSERT_FALSE(rows) << c.text;
            EXPECT_EQ(rows.error(), QString::fromUtf8(c.error)) << c.text;
        }
    }
    // The hardest form, with commas in both the date and the amount. The row count alone would not
    // show a split in the wrong place, so both values are checked.
    const auto named = parseBalanceHistory(s("Jan 31, 2026, $52,000.00"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->front().date, QDate(2026, 1, 31));
    EXPECT_EQ(named->front().amount, 52000.0);
    // One character over 16 KiB, 16,385 in all, on a single line. Only the refusal is checked, not
    // its message.
    EXPECT_FALSE(parseBalanceHistory(QString(16 * 1024 + 1, u'1')));
}

} // namespace
} // namespace fenlark::localbackend
