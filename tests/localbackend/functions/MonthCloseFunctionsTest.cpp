// Month close over loopback as the demo household's owner and viewer and as the owner of the
// household next door: a month started against its statement, rows marked cleared and the month
// closed at exactly zero; the closed month refusing every write into its account while another
// account's same month stays writable; a close on a full disk leaving the month open.
#include "InboxHouseholdTest.h"
#include "localbackend/store/SqliteConnection.h"
#include "store/FullDiskVfs.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Helpers that write to the store set up a state directly; those that go through a member exercise
// the functions over loopback with that member's rights.
class MonthCloseFunctionsTest : public fixture::InboxHouseholdTest
{
protected:
    // Adds a shared, active checking account to the demo household and returns its id. A default
    // is filled in only where extra lacks the key, so a caller can override any of them. The
    // opening date lies before the rows these tests add, the earliest being 2024-12-20.
    QString addAccount(const char *name, double opening, QJsonObject extra = {})
    {
        for (const auto &[key, value] : std::initializer_list<std::pair<const char *, QJsonValue>>{
                 {"householdId", demo}, {"name", s(name)}, {"type", s("Checking")}, {"last4", s("4242")},
                 {"openingBalance", opening}, {"openingBalanceDate", s("2024-12-01")}, {"isActive", true},
                 {"visibility", s("shared")}})
            if (!extra.contains(s(key)))
                extra.insert(s(key), value);
        return backend->store().insert(s("accounts"), extra);
    }
    // Closes the account's month as a finished reconciliation leaves it.
    QString closeDirectly(const QString &accountId, const char *month)
    {
        // Writes only the session document, with no balance check and no change to rows or
        // account. The zeros therefore need not agree with the account's own opening balance.
        return backend->store().insert(s("reconciliations"), {{s("householdId"), demo}, {s("accountId"), accountId},
                                                               {s("month"), s(month)}, {s("status"), s("closed")},
                                                               {s("statementEndBalance"), 0.0}, {s("systemEndBalance"), 0.0},
                                                               {s("difference"), 0.0}});
    }
    static QJsonObject monthOf(const QString &accountId, const char *month)
    {
        return {{s("accountId"), accountId}, {s("month"), s(month)}};
    }
    // Works on its own copy of the arguments, so one base object such as feb or byId serves many
    // calls with different balances.
    static QJsonObject withBalance(QJsonObject args, double balance)
    {
        args.insert(s("statementEndBalance"), balance);
        return args;
    }
    // The month as the owner sees it. A month that was never started answers null, which becomes
    // an empty object here, so tests for that case query directly.
    QJsonObject detail(const QString &accountId, const char *month)
    {
        return ok(owner->query("reconciliation:getReconciliation", monthOf(accountId, month)), "detail").toObject();
    }
    // Returns the raw result so the same helper serves marks that must succeed and marks that must
    // be refused.
    std::optional<LoopbackMember::Result> mark(LoopbackMember &who, const QString &id, bool cleared)
    {
        return who.mutate("reconciliation:setTransactionCleared", {{s("transactionId"), id}, {s("cleared"), cleared}});
    }
    // Reads the store, not an answer. An uncleared row has no mark and gives an empty string, and
    // so does a row that does not exist.
    QString statusOf(const QString &id)
    {
        return backend->store().get(s("transactions"), id).value_or(QJsonObject()).value(s("clearedStatus")).toString();
    }
};

TEST_F(MonthCloseFunctionsTest, AnOwnerStartsMarksAndClosesAMonthAViewerAndANeighbourChangeNothing)
{
    // The figures for the whole test: opening 100, income 50, expenses 20, 5 (pending) and 3 (from
    // December). Everything together is 100 + 50 - 20 - 5 - 3 = 122; without the pending row it is
    // 127, the balance the statement shows.
    const QString books = addAccount("Books Checking", 100);
    const QString in = addRow(demo, books, "Income", 50, "2025-02-03");
    const QString out = addRow(demo, books, "Expense", -20, "2025-02-10");
    const QString pending = addRow(demo, books, "Expense", -5, "2025-02-27", {{s("isPending"), true}});
    // The month before last is the demo household's sealed one: an older row comes from before it.
    const QString older = addRow(demo, books, "Expense", -3, "2024-12-20");
    const QJsonObject feb = monthOf(books, "2025-02");

    // Asking for a month nobody has started is no error: the owner gets null, while the neighbour
    // below is refused for the same question.
    EXPECT_TRUE(ok(owner->query("reconciliation:getReconciliation", feb), "none yet").isNull());
    const QJsonObject check = ok(owner->query("reconciliation:getAccountBankCheck",
                                              {{s("accountId"), books}, {s("month"), s("2025-02")}, {s("today"), s("2025-03-15")}}),
                                 "check")
                                  .toObject();
    EXPECT_EQ(check.value(s("state")).toString(), s("unavailable"));
    EXPECT_FALSE(check.value(s("message")).toString().isEmpty());

    const QStringList tables{s("reconciliations"), s("transactions"), s("accounts")};
    // Taken before the refused calls and compared after them, so a refusal that still wrote
    // something to one of these tables would show.
    const QJsonObject untouched = snapshot(tables);
    // The two refusals differ on purpose: the viewer belongs to the household and may not change
    // it, while the neighbour is answered as if the account did not exist.
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("reconciliation:startReconciliation", withBalance(feb, 127))), s("FORBIDDEN"));
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("reconciliation:startReconciliation", withBalance(feb, 127))), s("NOT_FOUND"));
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->query("reconciliation:getReconciliation", feb)), s("NOT_FOUND"));
    const auto noStatement = owner->mutate("reconciliation:startReconciliation", feb);
    EXPECT_EQ(LoopbackMember::refusalCode(noStatement), s("STATEMENT_REQUIRED"));
    EXPECT_EQ(LoopbackMember::refusalSentence(noStatement), s("Enter the ending balance from your statement to start."));
    EXPECT_EQ(snapshot(tables), untouched);

    // The balance has a fraction of a cent: 127.004 is stored as 127.00, which the session check
    // below confirms.
    const QString id = ok(owner->mutate("reconciliation:startReconciliation", withBalance(feb, 127.004)), "start").toString();
    ASSERT_FALSE(id.isEmpty());
    // A second start returns the existing session and ignores its new balance. The 999 must not
    // replace the 127 read back below.
    EXPECT_EQ(ok(owner->mutate("reconciliation:startReconciliation", withBalance(feb, 999)), "again").toString(), id);
    EXPECT_EQ(backend->store().select(DocumentQuery::from(s("reconciliations")).where(DocumentKey::Account, books)).size(), 1)
        << "two starts make one session";

    QJsonObject d = detail(books, "2025-02");
    EXPECT_EQ(d.value(s("session")).toObject().value(s("_id")).toString(), id);
    EXPECT_DOUBLE_EQ(d.value(s("session")).toObject().value(s("statementEndBalance")).toDouble(), 127) << "rounded to cents";
    EXPECT_EQ(d.value(s("account")).toObject().value(s("name")).toString(), s("Books Checking"));
    // Nothing is marked yet, so cleared is the opening 100, the ledger counts uncleared and
    // pending rows too and gives 122, and the live difference is statement minus cleared, 127 -
    // 100 = 27.
    EXPECT_DOUBLE_EQ(d.value(s("clearedBalance")).toDouble(), 100) << "the opening balance, nothing cleared";
    EXPECT_DOUBLE_EQ(d.value(s("ledgerBalance")).toDouble(), 122);
    EXPECT_DOUBLE_EQ(d.value(s("liveDifference")).toDouble(), 27);
    QStringList dates;
    for (const auto &t : d.value(s("transactions")).toArray())
        dates.append(t.toObject().value(s("date")).toString());
    // The month's rows come in date order and include the pending one. The December row is not
    // among them; it is listed apart as older and uncleared.
    EXPECT_EQ(dates, (QStringList{s("2025-02-03"), s("2025-02-10"), s("2025-02-27")}));
    ASSERT_EQ(d.value(s("olderUncleared")).toArray().size(), 1);
    EXPECT_EQ(d.value(s("olderUncleared")).toArray().at(0).toObject().value(s("_id")).toString(), older);

    EXPECT_EQ(LoopbackMember::refusalCode(mark(*viewer, in, true)), s("FORBIDDEN"));
    EXPECT_EQ(LoopbackMember::refusalCode(mark(*neighbour, in, true)), s("NOT_FOUND"));
    // Dated after the month being reconciled, and March has no session yet, so there is nothing
    // this row could be cleared in.
    const QString march = addRow(demo, books, "Expense", -1, "2025-03-02");
    EXPECT_EQ(LoopbackMember::refusalCode(mark(*owner, march, true)), s("NOT_IN_RECONCILIATION")) << "a later month's row";
    // The December row can be cleared in February's session although its own month has none;
    // without its -3 the cleared balance would be 130, not 127.
    for (const auto &t : {in, out, older, pending})
        ok(mark(*owner, t, true), "mark");
    // Takes the pending row out again. Left cleared, it would bring the balance to 122 and the
    // month would be 5 off.
    ok(mark(*owner, pending, false), "unmark");
    EXPECT_EQ(statusOf(in), s("cleared"));
    // Unmarking brings the row back to having no mark, not to a separate "uncleared" value.
    EXPECT_EQ(statusOf(pending), QString());
    d = detail(books, "2025-02");
    EXPECT_DOUBLE_EQ(d.value(s("clearedBalance")).toDouble(), 127);
    EXPECT_DOUBLE_EQ(d.value(s("liveDifference")).toDouble(), 0);
    // Once cleared, the December row leaves the older list.
    EXPECT_TRUE(d.value(s("olderUncleared")).toArray().isEmpty());

    const QJsonObject byId{{s("reconciliationId"), id}};
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("reconciliation:closeReconciliation", byId)), s("FORBIDDEN"));
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("reconciliation:closeReconciliation", byId)), s("NOT_FOUND"));
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("reconciliation:updateReconciliation", withBalance(byId, 1))), s("FORBIDDEN"));
    // A new statement balance is accepted while the month is open, even one that does not match.
    // 127.01 against 127 leaves one cent, which is enough to refuse the close.
    ok(owner->mutate("reconciliation:updateReconciliation", withBalance(byId, 127.01)), "one cent off");
    const auto unbalanced = owner->mutate("reconciliation:closeReconciliation", byId);
    EXPECT_EQ(LoopbackMember::refusalCode(unbalanced), s("MONTH_NOT_BALANCED"));
    EXPECT_EQ(LoopbackMember::refusalSentence(unbalanced), s("This month doesn't balance yet."));
    EXPECT_EQ(statusOf(in), s("cleared")) << "nothing reconciled by a refused close";
    ok(owner->mutate("reconciliation:updateReconciliation", withBalance(byId, 127)), "fixed");
    ok(owner->mutate("reconciliation:closeReconciliation", byId), "close");

    // Both names hold the month's whole detail; the stored session is the object under its
    // "session" key, hence the double lookups.
    const QJsonObject session = d = detail(books, "2025-02");
    EXPECT_EQ(session.value(s("session")).toObject().value(s("status")).toString(), s("closed"));
    EXPECT_TRUE(session.value(s("session")).toObject().contains(s("closedAt")));
    EXPECT_DOUBLE_EQ(session.value(s("session")).toObject().value(s("systemEndBalance")).toDouble(), 127);
    // Closing turns cleared rows into reconciled ones, including the older December row that was
    // cleared in this session.
    for (const auto &t : {in, out, older})
        EXPECT_EQ(statusOf(t), s("reconciled"));
    EXPECT_EQ(statusOf(pending), QString()) << "an uncleared row stays uncleared";
    // The account itself remembers the last closed month, next to the session document.
    EXPECT_EQ(backend->store().get(s("accounts"), books)->value(s("reconciledThrough")).toString(), s("2025-02"));

    // A closed month takes no statement, no second close, no new start and no mark.
    for (const auto &refused : {owner->mutate("reconciliation:updateReconciliation", withBalance(byId, 5)),
                                owner->mutate("reconciliation:closeReconciliation", byId),
                                owner->mutate("reconciliation:startReconciliation", withBalance(feb, 127)),
                                mark(*owner, pending, true)}) {
        // The four calls have already run, in the order written, before the loop looks at the
        // first result. Each therefore met the same closed month, and none of them reopened it for
        // the next.
        EXPECT_EQ(LoopbackMember::refusalCode(refused), s("MONTH_CLOSED"));
        EXPECT_EQ(LoopbackMember::refusalSentence(refused), s("This month is closed."));
    }

    // The next month starts from the closed month's end.
    ok(owner->mutate("reconciliation:startReconciliation", withBalance(monthOf(books, "2025-03"), 126)), "march");
    // March has no cleared rows, so its cleared balance is the 127 February ended with, and 126 -
    // 127 = -1. That is exactly the March expense still unmarked.
    d = detail(books, "2025-03");
    EXPECT_DOUBLE_EQ(d.value(s("clearedBalance")).toDouble(), 127);
    EXPECT_DOUBLE_EQ(d.value(s("liveDifference")).toDouble(), -1);
}

// The month's rows are read from their stored text: a row whose text is damaged is left out of
// the list and of the cleared balance, and counted, as every other read leaves it out.
TEST_F(MonthCloseFunctionsTest, ADamagedRowIsLeftOutOfTheMonth)
{
    // Both rows are already cleared, so the damaged one would count if it could be read: 100 - 20
    // + 50 = 130 instead of 80.
    const QString books = addAccount("Books Checking", 100);
    const QString kept = addRow(demo, books, "Expense", -20, "2025-02-10", {{s("clearedStatus"), s("cleared")}});
    const QString damaged = addRow(demo, books, "Income", 50, "2025-02-03", {{s("clearedStatus"), s("cleared")}});
    // Goes below the document interface to the database itself, because the damage has to be in
    // the stored text. ASSERT_TRUE leaves only the lambda, which must therefore return nothing;
    // the test itself carries on after a failed update.
    backend->store().withConnection([&](SqliteConnection &db) {
        // Cuts the last three characters, which takes the closing brace with them, so the text no
        // longer parses whatever the row holds.
        const std::string sql = "UPDATE documents SET body = substr(body, 1, length(body) - 3) WHERE id = '" + damaged.toStdString() + "'";
        ASSERT_TRUE(db.exec(sql.c_str()));
    });
    // The statement says 80, the balance from the readable row alone, so the difference comes to
    // zero only if the damaged row is left out.
    ok(owner->mutate("reconciliation:startReconciliation", withBalance(monthOf(books, "2025-02"), 80)), "start");
    const QJsonObject d = detail(books, "2025-02");
    const QJsonArray rows = d.value(s("transactions")).toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).toObject().value(s("_id")).toString(), kept);
    EXPECT_DOUBLE_EQ(d.value(s("clearedBalance")).toDouble(), 80);
    EXPECT_DOUBLE_EQ(d.value(s("liveDifference")).toDouble(), 0);
    // The row is not dropped silently: the store reports it as one document it could not read.
    EXPECT_EQ(backend->store().unreadableCount(), 1);
}

TEST_F(MonthCloseFunctionsTest, ArgumentsFromTheClientAreChecked)
{
    const QString books = addAccount("Books Checking", 100);
    // The demo household has sessions of its own, so the check at the end compares with this count
    // and not with zero.
    const qsizetype sessions = backend->store().documents(s("reconciliations")).size();
    const QString theirs = account("Jordan");
    // An empty id would be refused as NOT_FOUND as well, and the private account cases would then
    // prove nothing about privacy.
    ASSERT_FALSE(theirs.isEmpty());
    struct Case {
        const char *name;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // Each case has one thing wrong and the rest in order, so the code names that one check. The
    // balance is one dollar over a trillion, still exact in a double, and 2025-02-30 has the right
    // shape but is no calendar day. The unknown session is a real id, that of an account, used
    // where a session's id belongs.
    const std::vector<Case> cases = {
        {"another member's private account", "reconciliation:getReconciliation", monthOf(theirs, "2025-02"), "NOT_FOUND"},
        {"a start on it", "reconciliation:startReconciliation", withBalance(monthOf(theirs, "2025-02"), 1), "NOT_FOUND"},
        {"a month without a dash", "reconciliation:getReconciliation", monthOf(books, "202502"), "INVALID_MONTH"},
        {"a thirteenth month", "reconciliation:startReconciliation", withBalance(monthOf(books, "2025-13"), 1), "INVALID_MONTH"},
        {"a month not begun", "reconciliation:startReconciliation", withBalance(monthOf(books, "2025-05"), 1), "FUTURE_MONTH"},
        {"a balance past a trillion", "reconciliation:startReconciliation", withBalance(monthOf(books, "2025-02"), 1e12 + 1), "INVALID_BALANCE"},
        {"a day that is no day", "reconciliation:getAccountBankCheck",
         QJsonObject{{s("accountId"), books}, {s("month"), s("2025-02")}, {s("today"), s("2025-02-30")}}, "INVALID_DATE"},
        {"an unknown session", "reconciliation:closeReconciliation", QJsonObject{{s("reconciliationId"), books}}, "NOT_FOUND"},
    };
    for (const auto &c : cases) {
        // Queries and mutations are sent by different calls; in this table the queries are the
        // functions whose name begins with get after the colon.
        const bool isQuery = std::string(c.function).find(":get") != std::string::npos;
        const auto answer = isQuery ? owner->query(c.function, c.args) : owner->mutate(c.function, c.args);
        EXPECT_EQ(LoopbackMember::refusalCode(answer), s(c.code)) << c.name;
    }
    // None of the refused starts left a session behind.
    EXPECT_EQ(backend->store().documents(s("reconciliations")).size(), sessions);
}

TEST_F(MonthCloseFunctionsTest, TenThousandDimesMeetAThousandDollarStatementExactly)
{
    const QString books = addAccount("Books Checking", 0);
    // The rows go in as one transaction instead of ten thousand separate ones.
    backend->store().transact([&] {
        // 0.1 has no exact binary form, and adding it ten thousand times as doubles ends slightly
        // off 1000. Counted in cents it is 10000 x 10 = 100000, exactly 1000.00. The rows
        // alternate between two days, so they are not stored in date order.
        for (int i = 0; i < 10000; ++i)
            addRow(demo, books, "Income", 0.1, i % 2 ? "2025-02-11" : "2025-02-20", {{s("clearedStatus"), s("cleared")}});
        return true;
    });
    const QString id = ok(owner->mutate("reconciliation:startReconciliation", withBalance(monthOf(books, "2025-02"), 1000)), "start")
                           .toString();
    const QJsonObject d = detail(books, "2025-02");
    // Compared with EXPECT_EQ because EXPECT_DOUBLE_EQ would accept a result a few rounding steps
    // away, the very error this test looks for.
    EXPECT_EQ(d.value(s("liveDifference")).toDouble(), 0.0) << "summed in cents, not in floating point";
    EXPECT_EQ(d.value(s("clearedBalance")).toDouble(), 1000.0);
    // The close demands a zero difference, so it would be refused if the sum carried a rounding
    // error.
    ok(owner->mutate("reconciliation:closeReconciliation", {{s("reconciliationId"), id}}), "close");
}

// Every way a write reaches a transaction, aimed at a closed month of one account: refused with
// "This month is closed." and nothing written, or skipped by a bulk write; the same month of
// another account stays writable.
TEST_F(MonthCloseFunctionsTest, AClosedAccountMonthRefusesEveryWriteIntoIt)
{
    // Twin accounts with matching February rows: whatever is refused for one and accepted for the
    // other depends on the account's month, not on the date alone.
    const QString closed = addAccount("Closed Books", 100), open = addAccount("Open Books", 100);
    const QString row = addRow(demo, closed, "Expense", -12, "2025-02-10", {{s("categoryId"), category.value(s("Groceries"))}});
    const QString openRow = addRow(demo, open, "Expense", -12, "2025-02-10", {{s("categoryId"), category.value(s("Groceries"))}});
    // Lies in the closed account but in a month still open, so that moving it into February can be
    // tried.
    const QString marchRow = addRow(demo, closed, "Expense", -4, "2025-03-05");
    // A transfer pair: its other side in the closed month.
    const QString out = addRow(demo, open, "Transfer", -30, "2025-03-03", {{s("isTransfer"), true}});
    // The side in the closed account is dated February 28 and its partner March 3. The partner's
    // own account and month are open, so it can be refused only because of this row.
    const QString in = addRow(demo, closed, "Transfer", 30, "2025-02-28", {{s("isTransfer"), true}});
    // The two sides point at each other, and the ids exist only once both rows are inserted, so
    // the links are patched in afterwards.
    backend->store().patch(s("transactions"), out, {{s("linkedTransactionId"), in}, {s("transferAccountId"), closed}});
    backend->store().patch(s("transactions"), in, {{s("linkedTransactionId"), out}, {s("transferAccountId"), open}});
    const QString importId = ok(owner->mutate("imports:createImportSession", {{s("importType"), s("transactions")},
                                                                               {s("fileName"), s("bank.csv")}, {s("totalRows"), 1.0}}),
                                "import")
                                 .toString();
    // Import rows name their account by its name, as a bank file would, not by its id.
    const auto importRow = [](const char *accountName, const char *day) {
        return QJsonObject{{s("date"), s(day)}, {s("account"), s(accountName)}, {s("type"), s("Expense")},
                           {s("amount"), -7.0}, {s("category"), s("Groceries")}, {s("description"), s("Imported")}};
    };
    // Has to happen while February is open: the rollback case further down needs an imported row
    // that lies inside the closed month.
    ok(owner->mutate("imports:importTransactions", {{s("importId"), importId}, {s("transactions"), QJsonArray{importRow("Closed Books", "2025-02-12")}}}),
       "import before the close");
    // From here on February is closed for this account. The rows above were put in first, because
    // the rest of the test expects writes into the month to be turned away.
    closeDirectly(closed, "2025-02");

    // Arguments for a new row on 2025-02-14, inside the closed month for one account and in an
    // open month for the other. The fixed fields are set last, so extra can add to them but not
    // replace them.
    const auto add = [&](const QString &accountId, const char *type, double amount, QJsonObject extra = {}) {
        extra.insert(s("accountId"), accountId);
        extra.insert(s("type"), s(type));
        extra.insert(s("amount"), amount);
        extra.insert(s("description"), s("Added"));
        extra.insert(s("date"), s("2025-02-14"));
        return extra;
    };
    // Arguments for a call about one existing row, with the fields to change in extra.
    const auto one = [](const QString &id, QJsonObject extra = {}) {
        extra.insert(s("transactionId"), id);
        return extra;
    };
    struct Case {
        const char *name;
        const char *function;
        QJsonObject args;
    };
    // A write is refused for where a row is, for where it would go and for where its partner is.
    // The March row is refused for its new date, 2025-02-20. The transfer update names a March
    // date and would raise 30 to 31 on both sides, one of them in closed February. Deleting that
    // transfer would take the February side with it.
    const std::vector<Case> refused = {
        {"an update", "transactions:updateTransaction", one(row, {{s("amount"), -13.0}})},
        {"a move into it", "transactions:updateTransaction", one(marchRow, {{s("date"), s("2025-02-20")}})},
        {"a delete", "transactions:deleteTransaction", one(row)},
        {"counting in the budget", "investmentActivity:countInBudget", one(row)},
        {"a mark", "reconciliation:setTransactionCleared", one(row, {{s("cleared"), true}})},
        {"an add into it", "transactions:addTransaction", add(closed, "Expense", -5, {{s("categoryId"), category.value(s("Groceries"))}})},
        {"a transfer added into it", "transactions:addTransaction", add(open, "Transfer", -5, {{s("transferAccountId"), closed}})},
        {"a transfer update of its other side", "transactions:updateTransferTransaction",
         one(out, {{s("sourceAccountId"), open}, {s("destinationAccountId"), closed}, {s("amount"), 31.0}, {s("description"), s("Move")},
                   {s("date"), s("2025-03-03")}, {s("tagIds"), QJsonArray()}, {s("note"), QJsonValue::Null}})},
        {"deleting the other side", "transactions:deleteTransaction", one(out)},
        {"a rollback", "imports:rollbackImport", QJsonObject{{s("importId"), importId}}},
    };
    const QStringList tables{s("transactions"), s("reconciliations")};
    for (const auto &c : refused) {
        // Taken anew for each case, so a write that slips through is reported under its own name
        // and does not fail the cases after it.
        const QJsonObject before = snapshot(tables);
        const auto answer = owner->mutate(c.function, c.args);
        EXPECT_EQ(LoopbackMember::refusalCode(answer), s("MONTH_CLOSED")) << c.name;
        // Matches only the part the sentences share, leaving the words around it free to differ
        // between functions.
        EXPECT_TRUE(LoopbackMember::refusalSentence(answer).contains(s("is closed"))) << c.name;
        EXPECT_EQ(snapshot(tables), before) << c.name;
    }

    // Bulk writes and new rows leave it out.
    const QString rent = category.value(s("Rent"));
    // Without this, a missing category would give an empty id, and the bulk update below would not
    // be moving rows to a real category.
    ASSERT_FALSE(rent.isEmpty());
    // Both rows are dated 2025-02-10 and differ in their account. The call as a whole succeeds,
    // skips the one in the closed month and reports how many it skipped, so a mixed selection is
    // not refused outright.
    const QJsonObject bulk = ok(owner->mutate("transactions:bulkUpdateTransactionCategory",
                                              {{s("transactionIds"), QJsonArray{row, openRow}}, {s("categoryId"), rent}}),
                                "bulk")
                                 .toObject();
    EXPECT_EQ(bulk.value(s("skippedSealed")).toDouble(), 1);
    EXPECT_EQ(backend->store().get(s("transactions"), row)->value(s("categoryId")).toString(), category.value(s("Groceries")));
    EXPECT_EQ(backend->store().get(s("transactions"), openRow)->value(s("categoryId")).toString(), rent);
    const QString second = ok(owner->mutate("imports:createImportSession", {{s("importType"), s("transactions")},
                                                                             {s("fileName"), s("more.csv")}, {s("totalRows"), 2.0}}),
                              "second import")
                               .toString();
    // Two rows alike except for the account. The import is accepted, and the row for the closed
    // month comes back as its single error.
    const QJsonObject imported = ok(owner->mutate("imports:importTransactions",
                                                  {{s("importId"), second},
                                                   {s("transactions"), QJsonArray{importRow("Closed Books", "2025-02-15"),
                                                                                  importRow("Open Books", "2025-02-15")}}}),
                                    "import into it")
                                     .toObject();
    EXPECT_EQ(imported.value(s("errors")).toArray().size(), 1) << QJsonDocument(imported).toJson().toStdString();

    // The same month of the other account takes every write.
    ok(owner->mutate("transactions:updateTransaction", one(openRow, {{s("amount"), -13.0}})), "update the other account");
    ok(owner->mutate("transactions:addTransaction", add(open, "Expense", -5, {{s("categoryId"), rent}})), "add to the other account");
    // Comes last because the update above still needs this row.
    ok(owner->mutate("transactions:deleteTransaction", one(openRow)), "delete in the other account");
}

// The demo household checks by hand: its checking account reconciled through the month before
// last, last month open and $42.17 off; the savings agree with the bank and the money market
// does not; the investment account kept by hand is open on last month with older rows uncleared.
TEST_F(MonthCloseFunctionsTest, TheDemoHouseholdClosesItsMonthsByHand)
{
    const auto settings = backend->store().select(DocumentQuery::from(s("householdSettings")).inHousehold(demo));
    // Stops here if the settings are missing or doubled, since the next line reads the first
    // entry.
    ASSERT_EQ(settings.size(), 1);
    EXPECT_FALSE(settings.first().value(s("accountChecksAutomatic")).toBool());

    const QString checking = account("Everyday Checking");
    // The closed month is still worked out from its rows when read, so a zero here means the demo
    // data really balances and is not just marked closed.
    const QJsonObject january = detail(checking, "2025-01");
    EXPECT_EQ(january.value(s("session")).toObject().value(s("status")).toString(), s("closed"));
    EXPECT_DOUBLE_EQ(january.value(s("liveDifference")).toDouble(), 0);
    for (const auto &t : january.value(s("transactions")).toArray())
        EXPECT_EQ(t.toObject().value(s("clearedStatus")).toString(), s("reconciled"));
    const QJsonObject february = detail(checking, "2025-02");
    EXPECT_EQ(february.value(s("session")).toObject().value(s("status")).toString(), s("open"));
    // 42.17 has no exact binary form, so a tiny tolerance is allowed, far below a cent.
    EXPECT_NEAR(february.value(s("liveDifference")).toDouble(), 42.17, 1e-9);
    // Gathers the different marks found in the month; an uncleared row adds the empty string,
    // which the check below looks for beside "cleared".
    QSet<QString> marks;
    bool pending = false;
    for (const auto &t : february.value(s("transactions")).toArray()) {
        marks.insert(t.toObject().value(s("clearedStatus")).toString());
        pending = pending || t.toObject().value(s("isPending")).toBool();
    }
    EXPECT_TRUE(marks.contains(s("cleared")) && marks.contains(QString())) << "cleared and uncleared rows";
    // March has not been started for this account, so the answer is null and not an empty session.
    EXPECT_TRUE(ok(owner->query("reconciliation:getReconciliation", monthOf(checking, "2025-03")), "march").isNull());

    // Asks for the bank check of a named account for February as seen on March 15, and gives back
    // only its state.
    const auto check = [&](const char *name) {
        return ok(owner->query("reconciliation:getAccountBankCheck",
                               {{s("accountId"), account(name)}, {s("month"), s("2025-02")}, {s("today"), s("2025-03-15")}}),
                  name)
            .toObject()
            .value(s("state"))
            .toString();
    };
    // The three accounts between them cover the three states seen in these tests: agreement, a
    // difference, and no bank figure to compare with.
    EXPECT_EQ(check("Rainy Day Savings"), s("matched"));
    EXPECT_EQ(check("Harbor Money Market"), s("discrepancy"));
    EXPECT_EQ(check("Everyday Checking"), s("unavailable"));

    const QString plan = account("Company Stock Plan");
    // account() finds accounts by name; an empty id would make the detail below meaningless.
    ASSERT_FALSE(plan.isEmpty());
    const QJsonObject held = detail(plan, "2025-02");
    EXPECT_NEAR(held.value(s("liveDifference")).toDouble(), 42.17, 1e-9);
    EXPECT_FALSE(held.value(s("olderUncleared")).toArray().isEmpty());
    // Set once any row of the month is pending, so the month must contain at least one such row.
    bool heldPending = false;
    for (const auto &t : held.value(s("transactions")).toArray())
        heldPending = heldPending || t.toObject().value(s("isPending")).toBool();
    EXPECT_TRUE(heldPending);
}

// The close on a full disk answers with the disk's error and leaves the month as it was.
TEST(MonthCloseStorage, ACloseOnAFullDiskLeavesTheMonthOpen)
{
    // The database is opened through this file layer by its name, so it has to be registered
    // before the backend starts.
    fixture::FullDiskVfs::install();
    // Declared before the backend and so destroyed after it: the folder is removed only once the
    // backend has let go of its database.
    QTemporaryDir dir;
    LocalBackend::Options options;
    options.dataFolder = dir.path();
    // A clock set to March 15, 2025 makes February a past month that may be started and closed.
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
    options.sqliteVfs = QString::fromLatin1(fixture::FullDiskVfs::name);
    LocalBackend backend(options);
    ASSERT_TRUE(backend.start());
    auto &db = backend.store();
    // The backend starts with a household already in its store; the test joins that one and does
    // not create its own.
    const QString household = db.documents(s("households")).first().value(s("_id")).toString();
    // Makes the user who signs in below an owner, the role the start and the close need.
    db.insert(s("members"), {{s("householdId"), household}, {s("userId"), s("owner1")}, {s("role"), s("owner")}});
    const QString books = db.insert(s("accounts"), {{s("householdId"), household}, {s("name"), s("Books")}, {s("type"), s("Checking")},
                                                     {s("last4"), s("1")}, {s("openingBalance"), 10.0}, {s("visibility"), s("shared")}});
    // Already cleared, so 10 + 5 = 15 meets the statement of 15 started below. The month balances,
    // and only the disk can stop the close.
    const QString row = db.insert(s("transactions"), {{s("householdId"), household}, {s("accountId"), books}, {s("type"), s("Income")},
                                                      {s("amount"), 5.0}, {s("description"), s("Pay")}, {s("date"), s("2025-02-02")},
                                                      {s("month"), s("2025-02")}, {s("clearedStatus"), s("cleared")}});
    LoopbackMember member(backend.deploymentUrl(), backend.tokens(), s("owner1"));
    ASSERT_TRUE(member.signIn());
    const auto started = member.mutate("reconciliation:startReconciliation", {{s("accountId"), books}, {s("month"), s("2025-02")},
                                                                               {s("statementEndBalance"), 15.0}});
    // The first part says an answer arrived, the second that it was accepted; only then may the
    // value inside be read on the next line.
    ASSERT_TRUE(started && *started);
    const QString id = (**started).toString();

    // Full only for the duration of the close, so sign-in and start have already been written
    // normally.
    fixture::FullDiskVfs::setFull(true);
    const auto closing = member.mutate("reconciliation:closeReconciliation", {{s("reconciliationId"), id}});
    // Reset before any assertion. The switch is static, and an ASSERT that returned early would
    // leave the disk full for tests that run later.
    fixture::FullDiskVfs::setFull(false);
    // The member must get an answer, and that answer must be a refusal; a dropped connection or a
    // reported success would both be wrong.
    ASSERT_TRUE(closing);
    EXPECT_FALSE(*closing);
    // A close changes three documents: the session, the cleared row and the account. None of them
    // may show a trace of the failed attempt, so the writes stand or fall together.
    EXPECT_EQ(db.get(s("reconciliations"), id)->value(s("status")).toString(), s("open"));
    EXPECT_EQ(db.get(s("transactions"), row)->value(s("clearedStatus")).toString(), s("cleared"));
    EXPECT_FALSE(db.get(s("accounts"), books)->contains(s("reconciledThrough")));
    // The same call on the same session, with nothing repaired in between, now goes through. The
    // failure left neither a half-closed month nor a store that refuses further writes.
    const auto again = member.mutate("reconciliation:closeReconciliation", {{s("reconciliationId"), id}});
    ASSERT_TRUE(again && *again) << "closes once the disk has room";
    EXPECT_EQ(db.get(s("transactions"), row)->value(s("clearedStatus")).toString(), s("reconciled"));
}

} // namespace
} // namespace fenlark::localbackend
