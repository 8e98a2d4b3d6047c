// A closed month stays as it was closed, over loopback as the demo household's owner: the demo
// household sealed January 2025, and Everyday Checking's January is reconciled. Every household
// write is named once below: refused with MONTH_CLOSED and a sentence, landed with January
// reported drifted (until it is closed again), or landed leaving January as it was.
#include "InboxHouseholdTest.h"
#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSet>

#include <atomic>
#include <functional>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// The month key goes to the calls and to `inMonth()`, and it is also the key looked up in
// `drifted()`. The sentences expected below spell the same month out as "January 2025", so another
// month here needs those literals and the dated cases changed with it.
const char *const kSealed = "2025-01";

// The writes being judged go through a signed-in member, so they meet the same checks as the
// app's. Ids are mostly looked up straight in the store, and `contribution()` also writes there,
// which lets a case set up rows that a call would be refused.
class SealedMonthsTest : public fixture::InboxHouseholdTest
{
protected:
    void SetUp() override
    {
        InboxHouseholdTest::SetUp();
        // With automatic backfills off, bank history arrives when `linkABank()` steps it. Rows
        // coming in on their own could drift January in the middle of an unrelated case.
        backend->bankBackfills().setAutomatic(false);
        backend->bankBackfills().setPacing({0, 0, 0});
        checking = account("Everyday Checking");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty account id.
        ASSERT_FALSE(checking.isEmpty());
    }

    // The answer depends on who asks: a drift on a private account is told to its owner and not to
    // the household's owner. Passing `today` as a fixed mid-March date keeps the result from
    // changing with the day the tests run.
    QJsonObject readiness(LoopbackMember &who)
    {
        return ok(who.query("monthlyClose:getCloseReadiness", {{s("today"), s("2025-03-15")}}), "readiness").toObject();
    }
    // The drifted months the owner is told of, and why.
    QHash<QString, QString> drifted(LoopbackMember &who)
    {
        // Keyed by month, so comparing `keys()` with a one-month list proves both that January
        // drifted and that no other month did. An empty hash means that this member is told of no
        // drift.
        QHash<QString, QString> out;
        for (const auto &d : readiness(who).value(s("driftedMonths")).toArray())
            out.insert(d.toObject().value(s("month")).toString(), d.toObject().value(s("driftReason")).toString());
        return out;
    }
    // Takes January's present figures as the closed ones, which clears the drift a case has left.
    // It acts as the owner, so a drift on an account the owner cannot see stays; the private
    // account test relies on that.
    void closeAgain() { ok(owner->mutate("monthlyClose:closeAgain", {{s("month"), s(kSealed)}}), "close again"); }

    // A row of the account dated in `month`, read from the store.
    QString rowIn(const QString &accountId, const char *month)
    {
        // Takes the first expense that is not linked to another transaction, so a case changes a
        // plain row and not one half of a transfer. When none matches, the empty id goes into the
        // call as it is.
        for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo)
                                                          .where(DocumentKey::Account, accountId).inMonth(s(month))))
            if (t.value(s("type")).toString() == s("Expense") && !t.contains(s("linkedTransactionId")))
                return t.value(s("_id")).toString();
        return {};
    }
    // The name must match exactly and the first match wins. An empty result means nothing was
    // found, which the table test asserts against before it builds its cases.
    QString docNamed(const char *table, const char *name)
    {
        for (const auto &d : backend->store().select(DocumentQuery::from(s(table)).inHousehold(demo)))
            if (d.value(s("name")).toString() == s(name))
                return d.value(s("_id")).toString();
        return {};
    }
    // The loop returns on its first pass, so this is the first value of the month, or an empty id
    // when the month has none.
    QString valueIn(const QString &accountId, const char *month)
    {
        for (const auto &v : backend->store().select(DocumentQuery::from(s("accountValues")).inHousehold(demo)
                                                          .where(DocumentKey::Account, accountId).inMonth(s(month))))
            return v.value(s("_id")).toString();
        return {};
    }
    // Inserted straight into the store, because the call for adding a contribution refuses one
    // dated in the closed month. Cases make it inside `args`, before January is closed again, so
    // it counts among the figures January is closed with and does not show as a drift itself.
    QString contribution(const QString &goal, const char *date)
    {
        return backend->store().insert(s("savingsContributions"), {{s("householdId"), demo}, {s("goalId"), goal}, {s("amount"), 25.0},
                                                                   {s("date"), s(date)}, {s("type"), s("manual")}});
    }
    // The import calls need a session's id, so a case opens the session while its arguments are
    // being made. `rows` is the total announced for the file and should match the rows then sent:
    // the case that sends two rows passes 2.
    QString importSession(const char *type, double rows = 1)
    {
        return ok(owner->mutate("imports:createImportSession", {{s("importType"), s(type)}, {s("fileName"), s("more.csv")},
                                                                {s("totalRows"), rows}}),
                  "import")
            .toString();
    }
    // The row names its account by name and not by id, as a line of a file would. Cases that use
    // it must therefore run while the account still has that name.
    static QJsonObject importRow(const char *accountName, const char *day)
    {
        return {{s("date"), s(day)}, {s("account"), s(accountName)}, {s("type"), s("Expense")},
                {s("amount"), -7.0}, {s("category"), s("Groceries")}, {s("description"), s("Imported")}};
    }
    // The update call takes the whole account, so this starts from the stored values and lays
    // `changes` over them, a key given twice keeping the later value. With no changes it saves the
    // account as it is, which the last test uses. The id must exist, since the lookup is
    // dereferenced at once.
    QJsonObject accountEdit(const QString &id, QJsonObject changes)
    {
        const QJsonObject a = *backend->store().get(s("accounts"), id);
        QJsonObject args{{s("accountId"), id}, {s("visibility"), a.value(s("visibility"))}, {s("name"), a.value(s("name"))},
                         {s("type"), a.value(s("type"))}, {s("issuer"), a.value(s("issuer"))}, {s("last4"), a.value(s("last4"))},
                         {s("isActive"), true}, {s("openingBalance"), a.value(s("openingBalance"))}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            args.insert(it.key(), it.value());
        return args;
    }
    // Linking takes three steps in order: the link token opens a session, the session is completed
    // directly in the store as if the bank's page had been gone through, and the public token that
    // gives is exchanged. The answer returned is that of the exchange, not of the backfill that
    // follows.
    std::optional<LoopbackMember::Result> linkABank()
    {
        const QString link = ok(owner->act("plaid:createLinkToken", {{s("platform"), s("web")}}), "link token").toString();
        std::optional<QString> token;
        // The session is completed inside the server's own write, in step with the requests it
        // serves. The token is kept as an optional so that a session that did not complete fails
        // an expectation here.
        EXPECT_TRUE(backend->server().write([&] { token = completeLinkSession(backend->store(), link, s("ins_lakeside"), noon()); }));
        // `value_or` sends an empty token when there is none, where `value()` would throw and end
        // the test without an answer to report.
        auto answer = owner->act("plaid:exchangePublicToken", {{s("publicToken"), token.value_or(QString())}});
        // The work is done in the condition: each `step()` moves the backfills on, and the loop
        // ends once it returns zero or less. The limit of 50 keeps a backfill that never finishes
        // from hanging the test.
        for (int step = 0; step < 50 && backend->bankBackfills().step() > 0; ++step) {
        }
        return answer;
    }

    QString checking;
};

TEST_F(SealedMonthsTest, TheDemoStartsSealedThroughJanuaryWithNothingDrifted)
{
    QJsonObject r = readiness(*owner);
    EXPECT_EQ(r.value(s("sealedThrough")).toString(), s(kSealed));
    EXPECT_EQ(r.value(s("sealedStreak")).toDouble(), 1);
    EXPECT_TRUE(r.value(s("driftedMonths")).toArray().isEmpty());
    // Put straight into the store to build a history with a gap: January and December are sealed,
    // November is missing, October is sealed. The streak counts back from the latest sealed month
    // and stops at the gap, giving 2 and not 3, while `sealedThrough` stays at January.
    backend->store().insert(s("monthlyCloses"), {{s("householdId"), demo}, {s("month"), s("2024-12")}, {s("status"), s("sealed")}});
    backend->store().insert(s("monthlyCloses"), {{s("householdId"), demo}, {s("month"), s("2024-10")}, {s("status"), s("sealed")}});
    r = readiness(*owner);
    EXPECT_EQ(r.value(s("sealedThrough")).toString(), s(kSealed));
    EXPECT_EQ(r.value(s("sealedStreak")).toDouble(), 2) << "December and January; October stands apart";
}

// The table: each write as the owner, from a January as it was closed.
TEST_F(SealedMonthsTest, EveryHouseholdWriteIsRefusedDriftsOrLeavesJanuaryAlone)
{
    // Refused means the MONTH_CLOSED code with the listed tables unchanged. Drifts means the call
    // was answered and January alone is reported. Untouched means the call was answered and
    // nothing is reported; it does not compare the tables, since such a write may well change
    // them.
    enum class Outcome { Refused, Drifts, Untouched };
    struct Case {
        const char *name;
        const char *function;
        std::function<QJsonObject()> args; // made just before the call; January is then closed again
        Outcome outcome;
        const char *said = ""; // in the sentence of a refusal, or the drift's reason
    };
    // Ids are looked up once, before any case runs, so they still point at the same documents
    // after a case has renamed or deleted something. Looking `home` up by name later would find
    // nothing once its deletion case has run.
    const QString home = account("Home"), loan = account("Car Loan"), stockPlan = account("Company Stock Plan");
    const QString trip = docNamed("savingsGoals", "Summer trip"), carDebt = docNamed("debts", "Car Loan");
    const QString dining = category.value(s("Dining Out")), groceries = category.value(s("Groceries"));
    ASSERT_FALSE(home.isEmpty() || loan.isEmpty() || stockPlan.isEmpty() || trip.isEmpty() || carDebt.isEmpty() || dining.isEmpty());
    const auto add = [&](const char *date) {
        return QJsonObject{{s("accountId"), checking}, {s("type"), s("Expense")}, {s("amount"), -12.0}, {s("description"), s("Added")},
                           {s("date"), s(date)}, {s("categoryId"), groceries}};
    };
    // Adds the transaction's id to whatever else a case sends, so a deletion passes no extra and
    // an update passes just its changed field.
    const auto one = [](const QString &id, QJsonObject extra = {}) {
        extra.insert(s("transactionId"), id);
        return extra;
    };
    // The category is the same throughout, so the month, and the carry-over policy where one is
    // given, decides whether the budget is refused.
    const auto budget = [&](const char *month, double amount, QJsonObject extra = {}) {
        extra.insert(s("categoryId"), dining);
        extra.insert(s("month"), s(month));
        extra.insert(s("amount"), amount);
        return extra;
    };
    // The demo's own import, found by its file name. Its rows are older than January's end, which
    // is why rolling it back moves the month's closing balances.
    QString harbor;
    for (const auto &i : backend->store().select(DocumentQuery::from(s("imports")).inHousehold(demo)))
        if (i.value(s("fileName")).toString() == s("harbor-bank-export.csv"))
            harbor = i.value(s("_id")).toString();
    ASSERT_FALSE(harbor.isEmpty());

    // The cases share one store and run in this order, each on what the earlier ones left. Imports
    // by account name and the sentences naming Everyday Checking come before the account is
    // renamed. The cases that use Home, the dining category, the car debt or a December row come
    // before the case that takes it away. A new case has to fit in the same way.
    const std::vector<Case> cases = {
        // Dated inside January: refused.
        {"a transaction added into it", "transactions:addTransaction", [&] { return add("2025-01-14"); }, Outcome::Refused, "closed"},
        {"one of its transactions changed", "transactions:updateTransaction",
         [&] { return one(rowIn(checking, kSealed), {{s("amount"), -99.0}}); }, Outcome::Refused, "closed"},
        {"one of its transactions deleted", "transactions:deleteTransaction", [&] { return one(rowIn(checking, kSealed)); },
         Outcome::Refused, "closed"},
        {"a cleared mark on one", "reconciliation:setTransactionCleared",
         [&] { return one(rowIn(checking, kSealed), {{s("cleared"), false}}); }, Outcome::Refused, "closed"},
        {"one of its transactions marked as a transfer", "transferMatch:markAsTransfer", [&] { return one(rowIn(checking, kSealed)); },
         Outcome::Refused, "closed"},
        {"one of its transactions recategorised with others", "transactions:bulkUpdateTransactionCategory",
         [&] { return QJsonObject{{s("transactionIds"), QJsonArray{rowIn(checking, kSealed)}}, {s("categoryId"), dining}}; },
         Outcome::Untouched}, // answered, the row left out
        {"its reconciliation started on another account", "reconciliation:startReconciliation",
         [&] { return QJsonObject{{s("accountId"), account("Rainy Day Savings")}, {s("month"), s(kSealed)}, {s("statementEndBalance"), 1.0}}; },
         Outcome::Refused, "closed"},
        {"an account with its history in it deleted", "accounts:deleteAccountAndHistory",
         [&] { return QJsonObject{{s("accountId"), checking}}; }, Outcome::Refused, "January 2025 is closed, so this account and its history stay."},
        {"a value recorded in it", "accountValues:recordAccountValue",
         [&] { return QJsonObject{{s("accountId"), home}, {s("value"), 1.0}, {s("date"), s("2025-01-20")}}; }, Outcome::Refused,
         "January 2025 is closed, so its values stay as they were."},
        {"one of its values deleted", "accountValues:deleteAccountValue",
         [&] { return QJsonObject{{s("valueId"), valueIn(home, kSealed)}}; }, Outcome::Refused, "January 2025 is closed, so its values stay as they were."},
        {"a value history with a line in it", "accountValues:importValueHistory",
         [&] { return QJsonObject{{s("accountId"), stockPlan}, {s("csv"), s("2024-12-31,100\n2025-01-31,200")}}; }, Outcome::Refused,
         "January 2025 is closed, so line 2 can't go into it."},
        {"a loan's statement history with a line in it", "loanBalances:importHistory",
         [&] { return QJsonObject{{s("accountId"), loan}, {s("csv"), s("2025-01-05,15000")}}; }, Outcome::Refused,
         "January 2025 is closed, so line 1 can't go into it."},
        {"its budget", "budgets:setBudget", [&] { return budget(kSealed, 999); }, Outcome::Refused,
         "January 2025 is closed, so its budgets stay as they were."},
        {"a carry-over reaching it", "budgets:setBudget",
         [&] {
             // The budget itself is for March, which is open. The carry-over starts in November
             // 2024, though, so it would run through December and January on its way to March, and
             // that is what gets it refused.
             return budget("2025-03", 350, {{s("rolloverPolicy"), QJsonObject{{s("enabled"), true}, {s("effectiveMonth"), s("2024-11")},
                                                                                 {s("openingBalance"), 10.0}}}});
         },
         Outcome::Refused, "January 2025 is closed, so its carry-over stays as it was."},
        {"a contribution dated in it", "savingsGoals:addManualContribution",
         [&] { return QJsonObject{{s("goalId"), trip}, {s("amount"), 50.0}, {s("date"), s("2025-01-10")}}; }, Outcome::Refused,
         "January 2025 is closed, so its contributions stay as they were."},
        {"a contribution moved into it", "savingsGoals:updateContribution",
         [&] { return QJsonObject{{s("contributionId"), contribution(trip, "2025-02-03")}, {s("amount"), 25.0}, {s("date"), s("2025-01-30")}}; },
         Outcome::Refused, "January 2025 is closed, so its contributions stay as they were."},
        {"one of its contributions removed", "savingsGoals:removeContribution",
         [&] { return QJsonObject{{s("contributionId"), contribution(trip, "2025-01-05")}}; }, Outcome::Refused,
         "January 2025 is closed, so its contributions stay as they were."},
        {"a debt payment dated in it", "debts:recordDebtPayment",
         [&] { return QJsonObject{{s("debtId"), carDebt}, {s("amount"), 100.0}, {s("date"), s("2025-01-10")}}; }, Outcome::Refused,
         "January 2025 is closed, so a payment can't be dated in it."},

        // Before January, or undated: lands, and January's figures move with it.
        {"a transaction added before it", "transactions:addTransaction", [&] { return add("2024-12-20"); }, Outcome::Drifts,
         "Everyday Checking ended January 2025 at"},
        {"a transaction before it changed", "transactions:updateTransaction",
         [&] { return one(rowIn(checking, "2024-12"), {{s("amount"), -1234.0}}); }, Outcome::Drifts, "Everyday Checking ended January 2025 at"},
        {"a new opening balance", "accounts:updateAccount",
         [&] {
             // The opening balance is read when the case runs, and 100 is added to it. Every later
             // balance of the account rests on the opening one, so January ends 100 higher than it
             // was closed at.
             const double opening = backend->store().get(s("accounts"), checking)->value(s("openingBalance")).toDouble();
             return accountEdit(checking, {{s("openingBalance"), opening + 100}});
         },
         Outcome::Drifts, "Everyday Checking ended January 2025 at"},
        {"an account added with a balance from before it", "accounts:addAccount",
         [&] {
             // The account opens with 500 on 2024-12-01 and has no rows, so it stands at exactly
             // $500.00 at the end of January. The month was closed without it, which is why the
             // sentence says it came after and gives no earlier figure.
             return QJsonObject{{s("name"), s("Coin Jar")}, {s("type"), s("Checking")}, {s("issuer"), s("Jar Bank")}, {s("last4"), s("1234")},
                                {s("openingBalance"), 500.0}, {s("syncProvider"), s("manual")}, {s("visibility"), s("shared")},
                                {s("openingBalanceDate"), s("2024-12-01")}};
         },
         Outcome::Drifts, "Coin Jar came after January 2025 was closed and ends the month at $500.00."},
        {"a value recorded before it", "accountValues:recordAccountValue",
         [&] { return QJsonObject{{s("accountId"), loan}, {s("value"), -9000.0}, {s("date"), s("2024-12-20")}}; }, Outcome::Drifts,
         "Car Loan ended January 2025 at"},
        {"rows imported before it", "imports:importTransactions",
         [&] {
             // The session is opened here and the import itself is the call under test. Its single
             // row of -7, dated 2024-12-12, lowers the balance carried into January.
             return QJsonObject{{s("importId"), importSession("transactions")},
                                {s("transactions"), QJsonArray{importRow("Everyday Checking", "2024-12-12")}}};
         },
         Outcome::Drifts, "Everyday Checking ended January 2025 at"},
        {"an import of older rows rolled back", "imports:rollbackImport", [&] { return QJsonObject{{s("importId"), harbor}}; },
         Outcome::Drifts, "ended January 2025 at"},
        {"an account with no rows in it deleted", "accounts:deleteAccountAndHistory", [&] { return QJsonObject{{s("accountId"), home}}; },
         Outcome::Drifts, "Home was deleted after January 2025 was closed."},

        // After January, or none of its figures: January stays as it was.
        {"a transaction added after it", "transactions:addTransaction", [&] { return add("2025-02-10"); }, Outcome::Untouched},
        {"a value recorded after it", "accountValues:recordAccountValue",
         [&] { return QJsonObject{{s("accountId"), loan}, {s("value"), -9000.0}, {s("date"), s("2025-03-01")}}; }, Outcome::Untouched},
        {"next month's budget", "budgets:setBudget", [&] { return budget("2025-02", 999); }, Outcome::Untouched},
        {"a contribution after it", "savingsGoals:addManualContribution",
         [&] { return QJsonObject{{s("goalId"), trip}, {s("amount"), 50.0}, {s("date"), s("2025-02-10")}}; }, Outcome::Untouched},
        {"a debt payment after it", "debts:recordDebtPayment",
         [&] { return QJsonObject{{s("debtId"), carDebt}, {s("amount"), 100.0}, {s("date"), s("2025-02-10")}}; }, Outcome::Untouched},
        {"an import with a row in it", "imports:importTransactions",
         [&] {
             // One row falls in January and one in March. A single transaction added in January is
             // refused, but an import is answered as a whole, and the January row must not reach
             // the month's figures.
             return QJsonObject{{s("importId"), importSession("transactions", 2)},
                                {s("transactions"), QJsonArray{importRow("Everyday Checking", "2025-01-12"), importRow("Everyday Checking", "2025-03-12")}}};
         },
         Outcome::Untouched},
        {"accounts imported today", "imports:importAccounts",
         [&] {
             // No opening date is sent, unlike Coin Jar's of 2024-12-01, so the balance of 40 must
             // not count back into January.
             return QJsonObject{{s("importId"), importSession("accounts")},
                                {s("accounts"), QJsonArray{QJsonObject{{s("name"), s("Side Pot")}, {s("type"), s("Savings")},
                                                                       {s("openingBalance"), 40.0}}}}};
         },
         Outcome::Untouched},
        {"an account renamed", "accounts:updateAccount", [&] { return accountEdit(checking, {{s("name"), s("Main Checking")}}); },
         Outcome::Untouched},
        {"a category deleted", "categories:deleteCategory", [&] { return QJsonObject{{s("categoryId"), dining}}; }, Outcome::Untouched},
        {"investment income counted", "investmentActivity:setCountInvestmentIncome", [&] { return QJsonObject{{s("value"), true}}; },
         Outcome::Untouched},
        {"a goal archived", "savingsGoals:deleteSavingsGoal", [&] { return QJsonObject{{s("goalId"), trip}}; }, Outcome::Untouched},
        {"a debt put away", "debts:deleteDebt", [&] { return QJsonObject{{s("debtId"), carDebt}}; }, Outcome::Untouched},
        {"next month's reconciliation", "reconciliation:startReconciliation",
         [&] { return QJsonObject{{s("accountId"), account("Rainy Day Savings")}, {s("month"), s("2025-02")}}; }, Outcome::Untouched},
        // Last, as it takes the goal the cases above use.
        {"a goal deleted for good with its contributions", "savingsGoals:permanentlyDeleteSavingsGoal",
         [&] { return QJsonObject{{s("goalId"), trip}}; }, Outcome::Drifts, "Contributions to Summer trip in January 2025 came to"},
    };

    // Tables a refused write must leave as they are.
    const QStringList tables{s("transactions"), s("accounts"), s("accountValues"), s("loanBalanceHistory"), s("budgets"),
                             s("budgetRolloverPolicies"), s("savingsContributions"), s("debtPayments"), s("reconciliations")};
    // The functions judged by name in this test. The sweep at the end skips them and calls the
    // remaining household writes. A function with several cases is held once.
    QSet<QString> named;
    for (const auto &c : cases) {
        named.insert(s(c.function));
        // The order matters. Making the arguments may write to the store, so it comes first;
        // closing again takes those writes into January; and the snapshot comes after both. Taken
        // earlier, it would hold the setup's own writes against a refused call.
        const QJsonObject args = c.args();
        closeAgain();
        // Fatal, because a drift left standing here would be blamed on this case and on those
        // after it.
        ASSERT_TRUE(drifted(*owner).isEmpty()) << c.name << ": January starts as it was closed";
        const QJsonObject before = snapshot(tables);
        const std::string function = c.function;
        // `rfind` with position 0 can match only at the start, so this is a prefix test: names
        // beginning with "plaid:" are sent as actions, the rest as mutations.
        const auto answer = function.rfind("plaid:", 0) == 0 ? owner->act(function, args) : owner->mutate(function, args);
        const auto now = drifted(*owner);
        switch (c.outcome) {
        case Outcome::Refused:
            EXPECT_EQ(LoopbackMember::refusalCode(answer), s("MONTH_CLOSED")) << c.name;
            // A refusal that names the month carries its key, for the app to name it.
            if (s(c.said).startsWith(s("January 2025"))) {
                EXPECT_EQ(LoopbackMember::refusalField(answer, "month"), s(kSealed)) << c.name;
            }
            // Cases with "closed" accept any sentence holding that word; the others pin the
            // wording the member reads, down to which line of a pasted history was at fault.
            EXPECT_TRUE(LoopbackMember::refusalSentence(answer).contains(s(c.said))) << c.name << ": " << LoopbackMember::refusalSentence(answer).toStdString();
            EXPECT_EQ(snapshot(tables), before) << c.name << ": nothing written";
            EXPECT_TRUE(now.isEmpty()) << c.name;
            break;
        case Outcome::Drifts:
            // `answer` is empty when no reply came and holds an error when the call was refused.
            // The message is read only in the second case, so neither failure dereferences
            // something that is not there.
            EXPECT_TRUE(answer && *answer) << c.name << ": " << (answer && !*answer ? answer->error().message : std::string());
            EXPECT_EQ(now.keys(), QStringList{s(kSealed)}) << c.name;
            EXPECT_TRUE(now.value(s(kSealed)).contains(s(c.said))) << c.name << ": " << now.value(s(kSealed)).toStdString();
            // Each sentence also as fields, for the app to word.
            for (const auto &d : readiness(*owner).value(s("driftedMonths")).toArray()) {
                // The reason is one text for the month, while `changes` splits it into entries.
                // Each entry must have a kind from this list, and its name must appear in the
                // text, so the two forms cannot tell of different things. A new kind of drift has
                // to be added to the list.
                const QJsonArray changes = d.toObject().value(s("changes")).toArray();
                EXPECT_FALSE(changes.isEmpty()) << c.name;
                for (const auto &change : changes) {
                    EXPECT_TRUE(QStringList({s("deleted"), s("rows"), s("end"), s("arrived"), s("goal"), s("debt"), s("budget")})
                                    .contains(change.toObject().value(s("kind")).toString()))
                        << c.name;
                    EXPECT_TRUE(now.value(s(kSealed)).contains(change.toObject().value(s("name")).toString())) << c.name;
                }
            }
            break;
        case Outcome::Untouched:
            EXPECT_TRUE(answer && *answer) << c.name << ": " << (answer && !*answer ? answer->error().message : std::string());
            EXPECT_TRUE(now.isEmpty()) << c.name << ": " << now.value(s(kSealed)).toStdString();
            break;
        }
    }

    // The bank's history of an account the household had not closed January with comes into it.
    closeAgain();
    // Named by hand because it runs outside the table: it needs a link session and backfill steps
    // around the call, which a case's arguments cannot give it.
    named.insert(s("plaid:exchangePublicToken"));
    const auto linked = linkABank();
    EXPECT_TRUE(linked && *linked);
    const QString reason = drifted(*owner).value(s(kSealed));
    // The linked accounts bring history from before January's end, so they are told of as Coin Jar
    // was: as accounts that came after the close. The bank's name is matched without regard to
    // case.
    EXPECT_TRUE(reason.contains(s("Lakeside"), Qt::CaseInsensitive) && reason.contains(s("came after January 2025 was closed: ")))
        << reason.toStdString();
    // Closing again accepts the bank's accounts as part of January, which clears the drift but
    // does not open the month: the same January transaction is still refused.
    closeAgain();
    EXPECT_TRUE(drifted(*owner).isEmpty()) << "closed again with them";
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("transactions:addTransaction", add("2025-01-14"))), s("MONTH_CLOSED"));

    // Closing again is a write of the household's, for a month that is closed.
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("monthlyClose:closeAgain", {{s("month"), s(kSealed)}})), s("FORBIDDEN"));
    // February was never closed, so there is nothing to close again. The refusal carries the month
    // that was asked for, not the one that is sealed.
    const auto notSealed = owner->mutate("monthlyClose:closeAgain", {{s("month"), s("2025-02")}});
    EXPECT_EQ(LoopbackMember::refusalCode(notSealed), s("NOT_SEALED"));
    EXPECT_EQ(LoopbackMember::refusalField(notSealed, "month"), s("2025-02"));
    // The neighbour asks for the very month the demo household has sealed and still gets
    // NOT_SEALED. The demo household's close does not count for them, and the answer does not tell
    // them of it.
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("monthlyClose:closeAgain", {{s("month"), s(kSealed)}})), s("NOT_SEALED"));
    named.insert(s("monthlyClose:closeAgain"));

    // Every other household write leaves January alone, whatever it answers to a sample call.
    const std::function<QJsonValue(const ArgSpec &)> sample = [&sample](const ArgSpec &spec) -> QJsonValue {
        switch (spec.kind) {
        case ArgKind::String: return s("x");
        case ArgKind::Number: return 1;
        case ArgKind::Boolean: return false;
        case ArgKind::Object: {
            QJsonObject object;
            for (const ArgSpec &field : spec.fields)
                if (!field.optional)
                    object.insert(field.name, sample(field));
            return object;
        }
        case ArgKind::Array: return QJsonArray();
        case ArgKind::Loose: break;
        }
        return QJsonValue::Null;
    };
    const FunctionTable &table = backend->functions();
    // The list comes from the backend's own table, so a household write registered later is tried
    // here without anyone adding it. One that should be refused or drift January needs a case
    // above, which also takes it out of this loop.
    for (const QString &name : table.names()) {
        const FunctionDef *def = table.find(name);
        if (def->kind == FunctionKind::Query || def->writes != Writes::Household || named.contains(name))
            continue;
        QJsonObject args;
        for (const ArgSpec &arg : def->args)
            if (!arg.optional)
                args.insert(arg.name, sample(arg));
        const std::string function = name.toStdString();
        // The answer is dropped on purpose: ids such as "x" match nothing, so many of these calls
        // may be refused. What counts is that January is unmoved afterwards.
        def->kind == FunctionKind::Mutation ? owner->mutate(function, args) : owner->act(function, args);
        // January is not closed again between these calls, so a drift caused by one is reported
        // for those after it too. The first function named in the output is the one to look at.
        EXPECT_TRUE(drifted(*owner).isEmpty()) << function;
    }
}

// What changed on an account only its owner sees is told to that owner alone, and a closed
// reconciliation shows what it was closed with.
TEST_F(SealedMonthsTest, ADriftIsToldToWhoSeesItAndTheClosedMonthShowsWhatItWasClosedWith)
{
    const QString jordans = account("Jordan");
    ASSERT_FALSE(jordans.isEmpty());
    // The account's owner is read from the store so the test can sign in as that member and
    // compare what the two of them are told about the same write.
    const QString partner = backend->store().get(s("accounts"), jordans)->value(s("ownerUserId")).toString();
    ASSERT_FALSE(partner.isEmpty());
    const auto jordan = member(partner);
    ok(jordan->mutate("transactions:addTransaction", {{s("accountId"), jordans}, {s("type"), s("Expense")}, {s("amount"), -40.0},
                                                      {s("description"), s("Before")}, {s("date"), s("2024-12-02")},
                                                      {s("categoryId"), category.value(s("Groceries"))}}),
       "a row before January on the private account");
    EXPECT_TRUE(drifted(*owner).isEmpty()) << "the owner does not see the account";
    EXPECT_TRUE(drifted(*jordan).value(s(kSealed)).startsWith(s("Jordan's Checking ended January 2025 at")));
    // The time travels as a JSON number. A double holds whole numbers of this size exactly, so the
    // cast back to `qint64` loses nothing.
    const double at = readiness(*jordan).value(s("driftedMonths")).toArray().first().toObject().value(s("driftedAt")).toDouble();
    EXPECT_EQ(qint64(at), noon()) << "when the write moved it";

    // The owner closing January again leaves the account they do not see as it drifted.
    closeAgain();
    EXPECT_FALSE(drifted(*jordan).isEmpty());
    // Jordan is not the household's owner, yet may close the month again, and doing so settles the
    // account that the owner's closing passed over.
    ok(jordan->mutate("monthlyClose:closeAgain", {{s("month"), s(kSealed)}}), "closed again by who sees it");
    EXPECT_TRUE(drifted(*jordan).isEmpty());

    const QJsonObject month{{s("accountId"), checking}, {s("month"), s(kSealed)}};
    // Read before the opening balance changes, so the later answer is compared with what the month
    // showed then and not with a figure written into the test.
    const QJsonObject closed = ok(owner->query("reconciliation:getReconciliation", month), "closed January").toObject();
    const double opening = backend->store().get(s("accounts"), checking)->value(s("openingBalance")).toDouble();
    ok(owner->mutate("accounts:updateAccount",
                     {{s("accountId"), checking}, {s("visibility"), s("shared")}, {s("name"), s("Everyday Checking")}, {s("type"), s("Checking")},
                      {s("issuer"), s("")}, {s("last4"), s("")}, {s("isActive"), true}, {s("openingBalance"), opening + 100}}),
       "a new opening balance");
    const QJsonObject after = ok(owner->query("reconciliation:getReconciliation", month), "closed January after").toObject();
    // The opening balance went up by 100, which would carry into a cleared balance worked out
    // afresh. The closed month must show its old figure with no difference, and the change is told
    // through the drift instead.
    EXPECT_EQ(after.value(s("clearedBalance")).toDouble(), closed.value(s("clearedBalance")).toDouble());
    EXPECT_EQ(after.value(s("liveDifference")).toDouble(), 0.0);
    EXPECT_TRUE(drifted(*owner).value(s(kSealed)).contains(s("Everyday Checking ended January 2025 at")));
}

// Each of a closed month's figures keeps the time of the write that first moved it, whatever
// moves the others later; a write dated after the month moves none, and a figure back where it
// was closed is no longer drifted.
TEST_F(SealedMonthsTest, EachDriftedFigureKeepsWhenAWriteFirstMovedIt)
{
    const QString card = account("Cashback Card");
    ASSERT_FALSE(card.isEmpty());
    // Atomic, so the test can move the time while another thread reads it for a request. The clock
    // reads the variable at each call, so assigning to `now` is enough to change the time of the
    // next write.
    std::atomic<qint64> now = noon();
    backend->store().setClock([&now] { return double(now.load()); });
    // Returns the new transaction's id, so that a case can take the row out again. The date also
    // serves as the label if the call fails.
    const auto add = [&](const QString &accountId, const char *date) {
        return ok(owner->mutate("transactions:addTransaction",
                                {{s("accountId"), accountId}, {s("type"), s("Expense")}, {s("amount"), -9.0}, {s("description"), s("Later")},
                                 {s("date"), s(date)}, {s("categoryId"), category.value(s("Groceries"))}}),
                  date)
            .toString();
    };
    // When each figure of the household's January first moved, by the account it is of.
    const auto drifting = [&] {
        for (const auto &c : backend->store().select(DocumentQuery::from(s("monthlyCloses")).inHousehold(demo)))
            if (c.value(s("month")).toString() == s(kSealed))
                return c.value(s("drifting")).toObject().toVariantMap();
        return QVariantMap();
    };
    const qint64 first = noon(), second = noon() + 60'000;

    const QString before = add(checking, "2024-12-02");
    // Only checking has moved, at noon. The card then moves a minute later and gets its own time,
    // leaving checking's as it was.
    EXPECT_EQ(drifting(), (QVariantMap{{checking, double(first)}}));
    now = second;
    add(card, "2024-11-20");
    EXPECT_EQ(drifting(), (QVariantMap{{checking, double(first)}, {card, double(second)}})) << "the first keeps its time";
    // Two minutes past noon from here on, a time no figure should ever carry. If a later write
    // stamped a figure afresh, it would show up in the maps below.
    now = second + 60'000;
    add(checking, "2025-02-10");
    EXPECT_EQ(drifting(), (QVariantMap{{checking, double(first)}, {card, double(second)}})) << "February moves nothing of January";
    // The -9 added on 2024-12-02 goes out again, so checking ends January at its closed figure and
    // its entry is dropped. The card's -9 still stands, so its entry stays.
    ok(owner->mutate("transactions:deleteTransaction", {{s("transactionId"), before}}), "the December row taken out");
    EXPECT_EQ(drifting(), (QVariantMap{{card, double(second)}})) << "the checking's January is back as it was closed";
    const QString reason = drifted(*owner).value(s(kSealed));
    EXPECT_TRUE(reason.contains(s("Cashback Card")) && !reason.contains(s("Everyday Checking"))) << reason.toStdString();
    // With checking's entry gone, the month's time is the card's, one minute past noon, and no
    // longer the noon of the first write.
    EXPECT_EQ(qint64(readiness(*owner).value(s("driftedMonths")).toArray().first().toObject().value(s("driftedAt")).toDouble()), second);

    // A write of an account can move any figure: all are looked at again, and keep their times.
    ok(owner->mutate("accounts:updateAccount", accountEdit(checking, {})), "the checking saved as it is");
    // Checking still matches its closed figure and gains no entry. The card still differs and
    // keeps the minute-past-noon time, though the clock now stands a minute later.
    EXPECT_EQ(drifting(), (QVariantMap{{card, double(second)}}));
}

} // namespace
} // namespace fenlark::localbackend
