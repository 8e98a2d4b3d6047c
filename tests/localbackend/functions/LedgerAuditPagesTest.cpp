// The ledger audit of the pages that follow money over time: each account's balance on a day (its
// recorded values too) as the accounts, investments, month close, assistant and export pages show
// it; the investments' total and its history; the savings figures the export and the assistant
// quote; the one category fold of the trends, the cash flow and the breakdowns; and the inbox's
// recurring lane. Each is worked out from the stored rows with plain SQL and compared, to the cent,
// with every function that shows it: on the demo, after a bank link, an import, a debt payment, a
// savings contribution and a month close. A cent planted in a row behind the functions' back shows
// on every page that counts it.
#include "InboxBackendTest.h"
#include "LedgerSql.h"

#include "localbackend/functions/assistant/Responder.h"
#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "support/TestNow.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace fenlark::localbackend {

// Named: in a unity build the anonymous namespaces of several files are one.
namespace pagesaudit {

using fixture::s;

qint64 centsOf(double amount) { return std::llround(amount * 100.0); }
qint64 centsOf(const QJsonValue &value) { return centsOf(value.toDouble()); }

// The first dollar amount of a text in cents, below zero when written "($5.00)" or "-$5.00"; none
// without one.
std::optional<qint64> amountIn(const QString &text)
{
    const auto m = QRegularExpression(s("(\\(|-)?\\$([\\d,]+\\.\\d\\d)")).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 cents = std::llround(QString(m.captured(2)).remove(u',').toDouble() * 100);
    return m.captured(1).isEmpty() ? cents : -cents;
}

// A value a function does not show at all: it differs from every figure.
constexpr qint64 kNotShown = std::numeric_limits<qint64>::min();

// One account as the stored rows hold it: its opening balance, what its rows come to each day and
// its recorded values (oldest first; of one day, the last by id counts).
struct LedgerAccount {
    QString id, name, type, syncProvider;
    bool active = true;
    std::optional<qint64> providerBalance;
    qint64 opening = 0;
    QString openingDate;
    std::map<QString, qint64> rowsByDay;
    std::vector<std::pair<QString, qint64>> values;

    bool isSynced() const { return syncProvider == s("plaid") || syncProvider == s("mx") || syncProvider == s("financekit"); }
    // The day from which it has a balance: its opening day, else its first row or value.
    QString start() const
    {
        if (QDate::fromString(openingDate, Qt::ISODate).isValid() && openingDate.size() == 10)
            return openingDate;
        QString first = rowsByDay.empty() ? QString() : rowsByDay.begin()->first;
        if (!values.empty() && (first.isEmpty() || values.front().first < first))
            first = values.front().first;
        return first;
    }
    // Its balance at the end of `day`: the latest value recorded through the day and the rows after
    // it through the day; without one, the opening balance and every row through the day.
    qint64 at(const QString &day) const
    {
        QString from;
        qint64 balance = opening;
        for (const auto &[valued, cents] : values)
            if (valued <= day) {
                from = valued;
                balance = cents;
            }
        for (const auto &[rowDay, cents] : rowsByDay)
            if (rowDay <= day && (from.isEmpty() || rowDay > from))
                balance += cents;
        return balance;
    }
    qint64 now() const { return at(s("9999-12-31")); }
    qint64 after(const QString &day) const
    {
        qint64 out = 0;
        for (const auto &[rowDay, cents] : rowsByDay)
            out += rowDay > day ? cents : 0;
        return out;
    }
};

struct Figure {
    std::string name;
    qint64 ledger = 0;
    std::vector<std::pair<std::string, qint64>> shown;
};

QString monthEnd(const QDate &first) { return first.addDays(first.daysInMonth() - 1).toString(Qt::ISODate); }

class LedgerAuditPagesTest : public fixture::InboxBackendTest
{
protected:
    // On the day the run is pinned to: the figures must agree at month and year ends too.
    LedgerAuditPagesTest() { at = fenlark::testing::testNow(); }

    void SetUp() override
    {
        InboxBackendTest::SetUp();
        nowMs = at.toMSecsSinceEpoch();
        backend->bankBackfills().setAutomatic(false);
        backend->bankBackfills().setPacing({0, 0, 0});
    }

    QDate todayDate() const { return QDateTime::fromMSecsSinceEpoch(nowMs).date(); }
    QString today() const { return todayDate().toString(Qt::ISODate); }
    QDate thisMonth() const { return QDate(todayDate().year(), todayDate().month(), 1); }
    // Day `n` of this month, or today when that is later than today.
    QString dayOfThisMonth(int n) const { return std::min(todayDate(), thisMonth().addDays(n - 1)).toString(Qt::ISODate); }
    // Day `n` of the month `back` months before this one.
    QString dayOfMonthBefore(int back, int n) const
    {
        const QDate first = thisMonth().addMonths(-back);
        return first.addDays(std::min(n, first.daysInMonth()) - 1).toString(Qt::ISODate);
    }

    QJsonValue shown(const char *function, const QJsonObject &args = {}) { return ok(owner->query(function, args), function); }

    assistant::Reply asked(const QString &question)
    {
        CallContext ctx{backend->store(), backend->tokens(), Identity{s("owner1"), 0}, demo, s("owner"), nowMs};
        return assistant::answer(ctx, {question, todayDate(), s("UTC"), std::nullopt});
    }

    // ---- the ledger, by plain SQL ----

    template<class Row>
    void sql(const char *text, const std::function<void(SqliteStatement &)> &bind, const Row &row)
    {
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            SqliteStatement st = r.db.prepare(text);
            bind(st);
            while (st.step() == SqliteStatement::Step::Row)
                row(st);
        });
    }

    QString hiddenAccounts()
    {
        QString out;
        sql(fixture::ledger::kHiddenAccountsSql, [&](SqliteStatement &st) { st.bind(1, demo).bind(2, s("owner1")); },
            [&](SqliteStatement &st) { out = st.text(0); });
        return out;
    }

    // The accounts the owner sees, with their rows and values.
    std::map<QString, LedgerAccount> ledgerAccounts()
    {
        std::map<QString, LedgerAccount> out;
        const QString hidden = hiddenAccounts();
        const auto bind = [&](SqliteStatement &st) { st.bind(1, demo).bind(2, hidden); };
        sql(R"(
SELECT id, json_extract(body, '$.name'), json_extract(body, '$.type'), coalesce(json_extract(body, '$.isActive'), 1),
       coalesce(json_extract(body, '$.syncProvider'), ''), json_extract(body, '$.providerBalance'),
       round(coalesce(json_extract(body, '$.openingBalance'), 0) * 100), coalesce(json_extract(body, '$.openingBalanceDate'), '')
FROM documents WHERE tbl = 'accounts' AND household = ?1 AND id NOT IN (SELECT value FROM json_each(?2)))",
            bind, [&](SqliteStatement &st) {
                LedgerAccount a;
                a.id = st.text(0);
                a.name = st.text(1);
                a.type = st.text(2);
                a.active = st.integer(3) != 0;
                a.syncProvider = st.text(4);
                if (!st.isNull(5))
                    a.providerBalance = std::llround(st.real(5) * 100);
                a.opening = qint64(st.real(6));
                a.openingDate = st.text(7);
                out[a.id] = a;
            });
        sql(R"(
SELECT json_extract(body, '$.accountId'), json_extract(body, '$.date'), total(round(json_extract(body, '$.amount') * 100))
FROM documents WHERE tbl = 'transactions' AND household = ?1 AND json_extract(body, '$.date') IS NOT NULL GROUP BY 1, 2)",
            bind, [&](SqliteStatement &st) {
                if (auto it = out.find(st.text(0)); it != out.end())
                    it->second.rowsByDay[st.text(1)] += qint64(st.real(2));
            });
        sql(R"(
SELECT json_extract(body, '$.accountId'), json_extract(body, '$.date'), round(json_extract(body, '$.value') * 100)
FROM documents WHERE tbl = 'accountValues' AND household = ?1 ORDER BY json_extract(body, '$.date'), id)",
            bind, [&](SqliteStatement &st) {
                if (auto it = out.find(st.text(0)); it != out.end())
                    it->second.values.emplace_back(st.text(1), qint64(st.real(2)));
            });
        return out;
    }

    // The month's spending and income by category as every page counts them: spending under an
    // expense category stays there, any other is Uncategorized's; income under an income category
    // stays there, any other is uncategorised income (under an income Uncategorized, else "").
    struct FoldedMonth {
        std::map<QString, qint64> spent, income;
    };
    FoldedMonth folded(const QString &first, const QString &last)
    {
        std::map<QString, QString> types;
        QString uncategorizedSpending, uncategorizedIncome;
        for (const auto &c : backend->store().select(DocumentQuery::from(s("categories")).inHousehold(demo))) {
            const QString id = c.value(s("_id")).toString(), type = c.value(s("type")).toString(s("Expense"));
            types[id] = type;
            if (c.value(s("name")).toString().trimmed().compare(s("Uncategorized"), Qt::CaseInsensitive) == 0) {
                QString &into = type == s("Income") ? uncategorizedIncome : uncategorizedSpending;
                if (into.isEmpty() && (type == s("Income") || type == s("Expense")))
                    into = id;
            }
        }
        FoldedMonth out;
        sql(fixture::ledger::kLinesSql,
            [&](SqliteStatement &st) { st.bind(1, demo).bind(2, first).bind(3, last).bind(4, hiddenAccounts()); },
            [&](SqliteStatement &st) {
                const QString category = st.text(0);
                const auto type = types.find(category);
                const bool expense = type != types.end() && type->second == s("Expense") && category != uncategorizedSpending;
                const bool income = type != types.end() && type->second == s("Income");
                if (const auto cents = qint64(st.real(1)))
                    out.spent[expense ? category : uncategorizedSpending] += cents;
                if (const auto cents = qint64(st.real(2)))
                    out.income[income ? category : uncategorizedIncome] += cents;
            });
        std::erase_if(out.spent, [](const auto &e) { return e.second == 0; });
        std::erase_if(out.income, [](const auto &e) { return e.second == 0; });
        return out;
    }

    // ---- the figures ----

    std::vector<Figure> accountFigures(const std::map<QString, LedgerAccount> &accounts)
    {
        std::vector<Figure> out;
        std::map<QString, qint64> page, exported;
        for (const auto &v : shown("accounts:getAccounts").toArray())
            page[v.toObject().value(s("_id")).toString()] = centsOf(v.toObject().value(s("currentBalance")));
        const QJsonObject file = shown("users:exportUserDataBase").toObject();
        for (const auto &v : file.value(s("accounts")).toArray()) {
            const QJsonObject a = v.toObject();
            exported[a.value(s("_id")).toString()] = a.contains(s("currentBalance")) ? centsOf(a.value(s("currentBalance"))) : kNotShown;
        }
        const auto get = [](const std::map<QString, qint64> &by, const QString &id) {
            const auto it = by.find(id);
            return it == by.end() ? kNotShown : it->second;
        };
        for (const auto &[id, a] : accounts) {
            Figure f{"balance of " + a.name.toStdString(), a.now(), {{"accounts", get(page, id)}, {"export", get(exported, id)}}};
            // The assistant names it and follows it to each of the five months' ends before this one.
            const assistant::Reply reply = asked(s("What is the balance of %1?").arg(a.name));
            const bool named = !reply.segments.isEmpty() && reply.segments.first().toObject().value(s("id")).toString() == id;
            f.shown.push_back({"assistant", named ? amountIn(reply.text).value_or(kNotShown) : kNotShown});
            out.push_back(std::move(f));
            if (!named)
                continue;
            const QJsonArray points = reply.cards.first().toObject().value(s("series")).toArray().first().toObject().value(s("points")).toArray();
            for (int i = 0; i + 1 < int(points.size()); ++i) {
                const QString end = thisMonth().addMonths(-(int(points.size()) - 2 - i)).addDays(-1).toString(Qt::ISODate);
                out.push_back({"balance of " + a.name.toStdString() + " on " + end.toStdString(), a.at(end),
                               {{"assistant chart", centsOf(points[i].toObject().value(s("value")))}}});
            }
            out.push_back({"balance of " + a.name.toStdString() + " now", a.now(),
                           {{"assistant chart", centsOf(points.last().toObject().value(s("value")))}}});
        }
        return out;
    }

    std::vector<Figure> investmentFigures(const std::map<QString, LedgerAccount> &accounts)
    {
        std::vector<Figure> out;
        std::vector<const LedgerAccount *> invested;
        for (const auto &[id, a] : accounts)
            if (a.type == s("Investment") && a.active)
                invested.push_back(&a);
        const QJsonObject overview = shown("investments:getInvestmentsOverview").toObject();
        std::map<QString, qint64> values;
        for (const auto &v : overview.value(s("accounts")).toArray())
            values[v.toObject().value(s("accountId")).toString()] = centsOf(v.toObject().value(s("value")));
        EXPECT_EQ(values.size(), invested.size()) << "the investment accounts";
        qint64 total = 0;
        QString first;
        for (const LedgerAccount *a : invested) {
            out.push_back({"investment value of " + a->name.toStdString(), a->now(),
                           {{"investments", values.count(a->id) ? values.at(a->id) : kNotShown}}});
            total += a->now();
            if (const QString start = a->start(); !start.isEmpty() && (first.isEmpty() || start < first))
                first = start;
        }
        out.push_back({"investments total", total, {{"investments", centsOf(overview.value(s("totalValue")))}}});
        // The total on a day: each account with a balance by then, at its balance that day.
        const auto totalOn = [&](const QString &day) -> std::optional<qint64> {
            std::optional<qint64> sum;
            for (const LedgerAccount *a : invested)
                if (const QString start = a->start(); !start.isEmpty() && start <= day)
                    sum = sum.value_or(0) + a->at(day);
            return sum;
        };
        const QJsonObject history = shown("investments:getInvestmentValueHistory").toObject();
        std::map<QString, qint64> drawn;
        for (const auto &p : history.value(s("total")).toArray())
            drawn[p.toObject().value(s("date")).toString()] = centsOf(p.toObject().value(s("value")));
        out.push_back({"days of the investments' history", first.isEmpty() ? 0 : QDate::fromString(first, Qt::ISODate).daysTo(todayDate()) + 1,
                       {{"investments history", qint64(drawn.size())}}});
        for (QDate d = QDate::fromString(first, Qt::ISODate); d.isValid() && d <= todayDate(); d = d.addDays(1)) {
            const QString day = d.toString(Qt::ISODate);
            out.push_back({"investments total on " + day.toStdString(), totalOn(day).value_or(0),
                           {{"investments history", drawn.count(day) ? drawn.at(day) : kNotShown}}});
        }
        for (const auto &v : history.value(s("accounts")).toArray()) {
            const QJsonObject series = v.toObject();
            const auto a = accounts.find(series.value(s("accountId")).toString());
            if (a == accounts.end()) {
                ADD_FAILURE() << "a history of an account the owner does not see";
                continue;
            }
            for (const auto &p : series.value(s("points")).toArray()) {
                const QString day = p.toObject().value(s("date")).toString();
                out.push_back({"investment value of " + a->second.name.toStdString() + " on " + day.toStdString(), a->second.at(day),
                               {{"investments history", centsOf(p.toObject().value(s("value")))}}});
            }
        }
        // A month's start and end on the monthly investing section.
        for (const QDate &month : {thisMonth(), thisMonth().addMonths(-1)}) {
            const QJsonObject m = shown("investing:getMonthlyInvesting", {{s("month"), month.toString(s("yyyy-MM"))}}).toObject();
            const QString before = month.addDays(-1).toString(Qt::ISODate), end = std::min(monthEnd(month), today());
            const std::string at = " of " + month.toString(s("yyyy-MM")).toStdString();
            out.push_back({"investments' start" + at, totalOn(before).value_or(kNotShown),
                           {{"monthly investing", m.contains(s("startValue")) ? centsOf(m.value(s("startValue"))) : kNotShown}}});
            out.push_back({"investments' end" + at, totalOn(end).value_or(kNotShown),
                           {{"monthly investing", m.contains(s("endValue")) ? centsOf(m.value(s("endValue"))) : kNotShown}}});
        }
        return out;
    }

    std::vector<Figure> monthCloseFigures(const std::map<QString, LedgerAccount> &accounts)
    {
        std::vector<Figure> out;
        std::map<QString, QJsonObject> trust;
        for (const auto &v : shown("accountTrust:getAccountTrustStates").toArray())
            trust[v.toObject().value(s("accountId")).toString()] = v.toObject();
        // What the bank's balance implies for a month's end, against the balance then.
        for (const auto &[id, a] : accounts) {
            if (!a.isSynced() || !a.providerBalance)
                continue;
            for (const QDate &month : {thisMonth(), thisMonth().addMonths(-1)}) {
                const QString end = monthEnd(month);
                const qint64 difference = *a.providerBalance - a.after(end) - a.at(end);
                const QJsonObject check = shown("reconciliation:getAccountBankCheck",
                                                {{s("accountId"), id}, {s("month"), month.toString(s("yyyy-MM"))}, {s("today"), today()}})
                                              .toObject();
                const QString state = check.value(s("state")).toString();
                Figure f{"bank check of " + a.name.toStdString() + " for " + month.toString(s("yyyy-MM")).toStdString(), difference,
                         {{"month close", state == s("matched") ? 0 : state == s("discrepancy") ? centsOf(check.value(s("difference"))) : kNotShown}}};
                // This month the accounts page's badge tells the same drift, the other way round.
                const QString badge = trust[id].value(s("state")).toString();
                if (month == thisMonth() && a.at(end) == a.now() && (badge == s("matches") || badge == s("drifted")))
                    f.shown.push_back({"accounts trust badge", badge == s("matches") ? 0 : -centsOf(trust[id].value(s("driftAmount")))});
                out.push_back(std::move(f));
            }
        }
        // Each month a close was started for: the balance at its end, and what its cleared rows
        // leave since the last closed month.
        struct Session {
            QString account, month, status;
            qint64 statement = 0, systemEnd = 0;
        };
        std::vector<Session> sessions;
        sql(R"(
SELECT json_extract(body, '$.accountId'), json_extract(body, '$.month'), json_extract(body, '$.status'),
       round(coalesce(json_extract(body, '$.statementEndBalance'), 0) * 100), round(coalesce(json_extract(body, '$.systemEndBalance'), 0) * 100)
FROM documents WHERE tbl = 'reconciliations' AND household = ?1)",
            [&](SqliteStatement &st) { st.bind(1, demo); },
            [&](SqliteStatement &st) { sessions.push_back({st.text(0), st.text(1), st.text(2), qint64(st.real(3)), qint64(st.real(4))}); });
        for (const Session &session : sessions) {
            const auto a = accounts.find(session.account);
            if (a == accounts.end())
                continue;
            const QDate first = QDate::fromString(session.month + s("-01"), Qt::ISODate);
            const QString end = monthEnd(first);
            const Session *closed = nullptr;
            for (const Session &other : sessions)
                if (other.account == session.account && other.status == s("closed") && other.month < session.month
                    && (!closed || other.month > closed->month))
                    closed = &other;
            qint64 cleared = closed ? closed->systemEnd : a->second.opening;
            const QString from = closed ? QDate::fromString(closed->month + s("-01"), Qt::ISODate).addMonths(1).toString(Qt::ISODate) : QString();
            sql(R"(
SELECT total(round(json_extract(body, '$.amount') * 100)) FROM documents
WHERE tbl = 'transactions' AND household = ?1 AND json_extract(body, '$.accountId') = ?2
  AND json_extract(body, '$.date') >= ?3 AND json_extract(body, '$.date') <= ?4
  AND json_extract(body, '$.clearedStatus') IN ('cleared', 'reconciled'))",
                [&](SqliteStatement &st) { st.bind(1, demo).bind(2, session.account).bind(3, from).bind(4, end); },
                [&](SqliteStatement &st) { cleared += qint64(st.real(0)); });
            const QJsonObject shownClose = shown("reconciliation:getReconciliation", {{s("accountId"), session.account}, {s("month"), session.month}})
                                               .toObject();
            const std::string what = " of " + a->second.name.toStdString() + " for " + session.month.toStdString();
            out.push_back({"month close's ledger balance" + what, a->second.at(end), {{"month close", centsOf(shownClose.value(s("ledgerBalance")))}}});
            out.push_back({"month close's cleared balance" + what, cleared, {{"month close", centsOf(shownClose.value(s("clearedBalance")))}}});
            out.push_back({"month close's difference" + what, session.statement - cleared,
                           {{"month close", centsOf(shownClose.value(s("liveDifference")))}}});
        }
        return out;
    }

    // What each goal holds and whose contributions are whose, as the export and the assistant quote
    // them: the savings page's own figure (which the ledger audit holds to the stored rows).
    std::vector<Figure> savingsFigures()
    {
        std::vector<Figure> out;
        const QJsonObject file = shown("users:exportUserDataBase").toObject();
        std::map<QString, qint64> exported;
        for (const auto &v : file.value(s("savingsGoals")).toArray())
            exported[v.toObject().value(s("_id")).toString()] =
                v.toObject().contains(s("currentAmount")) ? centsOf(v.toObject().value(s("currentAmount"))) : kNotShown;
        for (const auto &v : shown("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}}).toArray()) {
            const QJsonObject goal = v.toObject();
            const QString id = goal.value(s("_id")).toString();
            const assistant::Reply reply = asked(s("How is the %1 goal going?").arg(goal.value(s("name")).toString()));
            const bool named = !reply.segments.isEmpty() && reply.segments.first().toObject().value(s("id")).toString() == id;
            out.push_back({"saved in goal " + goal.value(s("name")).toString().toStdString(), centsOf(goal.value(s("currentAmount"))),
                           {{"export", exported.count(id) ? exported.at(id) : kNotShown},
                            {"assistant", named ? amountIn(reply.text).value_or(kNotShown) : kNotShown}}});
        }
        // Each contribution names its goal in the file.
        std::map<QString, QString> stored;
        sql("SELECT id, json_extract(body, '$.goalId') FROM documents WHERE tbl = 'savingsContributions' AND household = ?1",
            [&](SqliteStatement &st) { st.bind(1, demo); }, [&](SqliteStatement &st) { stored[st.text(0)] = st.text(1); });
        qint64 named = 0, listed = 0;
        for (const auto &v : file.value(s("savingsContributions")).toArray()) {
            const QJsonObject c = v.toObject();
            ++listed;
            named += c.value(s("savingsGoalId")).toString() == stored[c.value(s("_id")).toString()] && !c.value(s("savingsGoalId")).toString().isEmpty();
        }
        out.push_back({"contributions that name their goal in the export", listed, {{"export", named}}});
        return out;
    }

    // The month's categories on the trends, the cash flow and the breakdowns, each by the one fold;
    // the assistant's category trend and where it would cut back.
    std::vector<Figure> categoryFigures()
    {
        std::vector<Figure> out;
        std::map<QString, QJsonObject> categories;
        for (const auto &c : backend->store().select(DocumentQuery::from(s("categories")).inHousehold(demo)))
            categories[c.value(s("_id")).toString()] = c;
        const auto nameOf = [&](const QString &id) {
            return categories.count(id) ? categories.at(id).value(s("name")).toString() : s("Uncategorized");
        };
        for (const QDate &month : {thisMonth(), thisMonth().addMonths(-1)}) {
            const QString first = month.toString(Qt::ISODate), last = monthEnd(month), key = month.toString(s("yyyy-MM"));
            const FoldedMonth m = folded(first, last);
            const std::string at = " of " + key.toStdString();
            const QString before = month.addMonths(-1).toString(Qt::ISODate), beforeLast = month.addDays(-1).toString(Qt::ISODate);
            const QJsonObject trends = shown("trends:getTrendComparisons",
                                             {{s("windows"), QJsonArray{QJsonObject{{s("key"), s("month")}, {s("bucketSize"), s("day")},
                                                                                   {s("startDate"), first}, {s("endDate"), last},
                                                                                   {s("comparisonStartDate"), before},
                                                                                   {s("comparisonEndDate"), beforeLast}}}}})
                                           .toObject().value(s("windows")).toArray().first().toObject();
            std::map<std::pair<QString, QString>, qint64> trendRows; // (id, type) → current
            for (const auto &v : trends.value(s("categories")).toArray())
                trendRows[{v.toObject().value(s("categoryId")).toString(), v.toObject().value(s("type")).toString()}] +=
                    centsOf(v.toObject().value(s("current")));
            std::erase_if(trendRows, [](const auto &e) { return e.second == 0; });
            out.push_back({"categories on the trends" + at, qint64(m.spent.size() + m.income.size()), {{"trends", qint64(trendRows.size())}}});
            const QJsonObject cashFlow = shown("analytics:getCashFlowDashboards",
                                               {{s("ranges"), QJsonArray{QJsonObject{{s("preset"), s("month")}, {s("startDate"), first},
                                                                                     {s("endDate"), last}, {s("comparisonStartDate"), before},
                                                                                     {s("comparisonEndDate"), beforeLast}}}}})
                                             .toObject().value(s("dashboards")).toArray().first().toObject();
            std::map<QString, qint64> slices; // by name
            QSet<QString> names;
            for (const auto &v : cashFlow.value(s("spendCategories")).toArray()) {
                const QString name = v.toObject().value(s("categoryName")).toString();
                EXPECT_FALSE(names.contains(name)) << name.toStdString() << at << ": one slice a name";
                names.insert(name);
                slices[name] = centsOf(v.toObject().value(s("amount")));
            }
            std::map<QString, qint64> breakdownIncome, budgetIncome;
            for (const auto &v : shown("analytics:getAnalyticsDashboard", {{s("month"), key}}).toObject().value(s("breakdown")).toArray())
                if (v.toObject().value(s("categoryType")).toString() == s("Income"))
                    breakdownIncome[v.toObject().value(s("categoryId")).toString()] += centsOf(v.toObject().value(s("actual")));
            for (const auto &v : shown("analytics:getCurrentMonthBudgetBreakdown", {{s("month"), key}}).toArray())
                if (v.toObject().value(s("categoryType")).toString() == s("Income"))
                    budgetIncome[v.toObject().value(s("categoryId")).toString()] += centsOf(v.toObject().value(s("actual")));
            // The eight largest slices by name, the rest as one.
            std::vector<std::pair<QString, qint64>> ranked(m.spent.begin(), m.spent.end());
            std::erase_if(ranked, [](const auto &e) { return e.second <= 0; });
            std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
            qint64 rest = 0;
            for (std::size_t i = 0; i < ranked.size(); ++i) {
                if (i >= 8) {
                    rest += ranked[i].second;
                    continue;
                }
                const QString name = nameOf(ranked[i].first);
                out.push_back({"spending slice " + name.toStdString() + at, ranked[i].second,
                               {{"cash flow", slices.count(name) ? slices.at(name) : kNotShown}}});
            }
            if (rest > 0)
                out.push_back({"spending slice Other" + at, rest, {{"cash flow", slices.count(s("Other")) ? slices.at(s("Other")) : kNotShown}}});
            const auto get = [](const auto &by, const auto &key) {
                const auto it = by.find(key);
                return it == by.end() ? kNotShown : it->second;
            };
            for (const auto &[id, cents] : m.spent)
                out.push_back({"spending of " + nameOf(id).toStdString() + at, cents, {{"trends", get(trendRows, std::pair{id, s("Expense")})}}});
            for (const auto &[id, cents] : m.income)
                out.push_back({"income of " + nameOf(id).toStdString() + " (" + id.toStdString() + ")" + at, cents,
                               {{"trends", get(trendRows, std::pair{id, s("Income")})},
                                {"analytics breakdown", get(breakdownIncome, id)},
                                {"budget breakdown", get(budgetIncome, id)}}});
        }
        // The assistant's trend of each expense category, month by month.
        std::vector<FoldedMonth> months;
        for (int i = 5; i >= 0; --i)
            months.push_back(folded(thisMonth().addMonths(-i).toString(Qt::ISODate), monthEnd(thisMonth().addMonths(-i))));
        for (const auto &[id, c] : categories) {
            if (c.value(s("type")).toString(s("Expense")) != s("Expense"))
                continue;
            const assistant::Reply reply = asked(s("Show the %1 trend").arg(c.value(s("name")).toString()));
            const bool named = !reply.segments.isEmpty() && reply.segments.first().toObject().value(s("id")).toString() == id;
            const QJsonArray points = named ? reply.cards.first().toObject().value(s("series")).toArray().first().toObject().value(s("points")).toArray()
                                            : QJsonArray();
            for (std::size_t i = 0; i < months.size(); ++i) {
                const auto spent = months[i].spent.find(id);
                out.push_back({"spending of " + c.value(s("name")).toString().toStdString() + " in "
                                   + thisMonth().addMonths(int(i) - 5).toString(s("yyyy-MM")).toStdString(),
                               spent == months[i].spent.end() ? 0 : spent->second,
                               {{"assistant trend", qsizetype(i) < points.size() ? centsOf(points[qsizetype(i)].toObject().value(s("value"))) : kNotShown}}});
            }
        }
        // Where to cut back: the five largest monthly averages of the three months before this one
        // (rent aside), uncategorised spending among them.
        std::map<QString, qint64> three;
        for (int i = 1; i <= 3; ++i)
            for (const auto &[id, cents] : folded(thisMonth().addMonths(-i).toString(Qt::ISODate), monthEnd(thisMonth().addMonths(-i))).spent)
                three[id] += cents;
        std::vector<std::pair<QString, qint64>> ranked;
        for (const auto &[id, cents] : three)
            if (cents > 0 && categories.count(id) && nameOf(id) != s("Rent"))
                ranked.emplace_back(id, cents);
        std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
        ranked.resize(std::min<std::size_t>(ranked.size(), 5));
        QStringList expected, charted;
        for (const auto &[id, cents] : ranked)
            expected.append(s("%1 %2").arg(nameOf(id)).arg(std::llround(double(cents) / 3)));
        const assistant::Reply cut = asked(s("Where could we cut back?"));
        for (const auto &card : cut.cards)
            for (const auto &series : card.toObject().value(s("series")).toArray())
                for (const auto &p : series.toObject().value(s("points")).toArray())
                    charted.append(s("%1 %2").arg(p.toObject().value(s("label")).toString()).arg(centsOf(p.toObject().value(s("value")))));
        EXPECT_EQ(charted.join(u"; ").toStdString(), expected.join(u"; ").toStdString()) << "where to cut back";
        return out;
    }

    // The recurring lane's rows and its count.
    std::vector<Figure> inboxFigures()
    {
        qint64 inLane = 0;
        for (const auto &v : shown("recurring:listRecurringSeries").toArray())
            inLane += v.toObject().value(s("status")).toString() != s("confirmed") && v.toObject().value(s("status")).toString() != s("suppressed");
        return {{"series in the recurring lane", inLane,
                 {{"review counts", qint64(shown("review:getReviewCounts").toObject().value(s("recurringSuggestions")).toDouble())}}}};
    }

    std::vector<Figure> everyFigure()
    {
        const auto accounts = ledgerAccounts();
        std::vector<Figure> out;
        for (auto &&part : {accountFigures(accounts), investmentFigures(accounts), monthCloseFigures(accounts), savingsFigures(),
                            categoryFigures(), inboxFigures()})
            out.insert(out.end(), part.begin(), part.end());
        return out;
    }

    void expectAllAgree(const char *stage)
    {
        for (const auto &f : everyFigure())
            for (const auto &[where, value] : f.shown)
                EXPECT_EQ(value, f.ledger) << stage << ": " << f.name << " on " << where << " (cents)";
    }

    // ---- what changes the ledger ----

    QString accountNamed(const char *name)
    {
        for (const auto &a : backend->store().select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
            if (a.value(s("name")).toString() == s(name))
                return a.value(s("_id")).toString();
        ADD_FAILURE() << "no account " << name;
        return {};
    }

    void linkSandboxBank()
    {
        const QString link = ok(owner->act("plaid:createLinkToken", {{s("platform"), s("web")}}), "link token").toString();
        std::optional<QString> token;
        ASSERT_TRUE(backend->server().write([&] { token = completeLinkSession(backend->store(), link, s("ins_lakeside"), nowMs); }));
        ASSERT_TRUE(token);
        ok(owner->act("plaid:exchangePublicToken", {{s("publicToken"), *token}}), "exchange");
        for (int step = 0; step < 50 && backend->bankBackfills().step() > 0; ++step) {
        }
    }

    // A file with a transfer into savings, an income of no category and a row for the closed month.
    void importRows()
    {
        const QJsonArray rows{
            QJsonObject{{s("date"), dayOfThisMonth(10)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Expense")},
                        {s("amount"), -42.17}, {s("category"), s("Groceries")}, {s("description"), s("Corner shop")}},
            QJsonObject{{s("date"), dayOfThisMonth(12)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Income")},
                        {s("amount"), 310.0}, {s("description"), s("Side gig")}},
            QJsonObject{{s("date"), dayOfThisMonth(13)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Transfer")},
                        {s("amount"), -100.0}, {s("description"), s("Move to savings")}, {s("transferAccount"), s("Rainy Day Savings")}},
            QJsonObject{{s("date"), dayOfMonthBefore(1, 20)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Expense")},
                        {s("amount"), -19.99}, {s("description"), s("Unknown shop")}},
            QJsonObject{{s("date"), dayOfMonthBefore(2, 20)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Expense")},
                        {s("amount"), -23.45}, {s("description"), s("Hardware Haven")}},
        };
        const QString session = ok(owner->mutate("imports:createImportSession", {{s("importType"), s("transactions")},
                                                                                 {s("fileName"), s("bank.csv")},
                                                                                 {s("totalRows"), double(rows.size())}}),
                                   "session").toString();
        ok(owner->mutate("imports:importTransactions", {{s("importId"), session}, {s("transactions"), rows}}), "import");
    }

    // A payment recorded on the car loan, and a card paid from checking.
    void payDebts()
    {
        QString carLoan;
        for (const auto &v : shown("debts:getDebts").toArray())
            if (v.toObject().value(s("accountId")).toString() == accountNamed("Car Loan"))
                carLoan = v.toObject().value(s("_id")).toString();
        ASSERT_FALSE(carLoan.isEmpty());
        ok(owner->mutate("debts:recordDebtPayment", {{s("debtId"), carLoan}, {s("amount"), 412.0}, {s("date"), dayOfThisMonth(14)}}), "car loan");
        ok(owner->mutate("transactions:addTransaction", {{s("accountId"), accountNamed("Everyday Checking")}, {s("type"), s("Credit Card Payment")},
                                                         {s("amount"), 250.0}, {s("description"), s("Card payment")}, {s("date"), dayOfThisMonth(14)},
                                                         {s("transferAccountId"), accountNamed("Summit Balance Card")}}),
           "card payment");
    }

    // A contribution by hand to a goal that keeps its own.
    void contribute()
    {
        QString goal;
        for (const auto &v : shown("savingsGoals:getSavingsGoals").toArray())
            if (v.toObject().value(s("fundingMode")).toString() != s("accountBalance") && goal.isEmpty())
                goal = v.toObject().value(s("_id")).toString();
        ASSERT_FALSE(goal.isEmpty());
        ok(owner->mutate("savingsGoals:addManualContribution", {{s("goalId"), goal}, {s("amount"), 125.55}, {s("date"), dayOfThisMonth(14)}}),
           "contribution");
    }

    // Last month closed on the card: every row it lists marked cleared, the statement made to meet them.
    void closeLastMonth()
    {
        const QString card = accountNamed("Summit Balance Card"), month = thisMonth().addMonths(-1).toString(s("yyyy-MM"));
        const QString session = ok(owner->mutate("reconciliation:startReconciliation",
                                                 {{s("accountId"), card}, {s("month"), month}, {s("statementEndBalance"), 0.0}}),
                                   "start").toString();
        const auto reconciliation = [&] {
            return shown("reconciliation:getReconciliation", {{s("accountId"), card}, {s("month"), month}}).toObject();
        };
        const QJsonObject open = reconciliation();
        for (const char *list : {"transactions", "olderUncleared"})
            for (const auto &v : open.value(s(list)).toArray())
                if (v.toObject().value(s("clearedStatus")).toString().isEmpty())
                    ok(owner->mutate("reconciliation:setTransactionCleared", {{s("transactionId"), v.toObject().value(s("_id"))}, {s("cleared"), true}}),
                       "cleared");
        ok(owner->mutate("reconciliation:updateReconciliation",
                         {{s("reconciliationId"), session}, {s("statementEndBalance"), reconciliation().value(s("clearedBalance"))}}),
           "statement");
        ok(owner->mutate("reconciliation:closeReconciliation", {{s("reconciliationId"), session}}), "close");
        ASSERT_EQ(reconciliation().value(s("session")).toObject().value(s("status")).toString(), s("closed"));
    }

    qint64 nowMs = 0;
};

TEST_F(LedgerAuditPagesTest, EveryFigureHoldsOnTheDemoAfterABankLinkAnImportAPaymentAContributionAndAClose)
{
    expectAllAgree("the demo household");
    linkSandboxBank();
    expectAllAgree("after a bank link");
    // The file's transfer reaches savings: both accounts move, net worth does not.
    const auto before = ledgerAccounts();
    importRows();
    const auto after = ledgerAccounts();
    const QString checking = accountNamed("Everyday Checking"), savings = accountNamed("Rainy Day Savings");
    EXPECT_EQ(after.at(savings).now() - before.at(savings).now(), 10000);
    EXPECT_EQ(after.at(checking).now() - before.at(checking).now(), -4217 + 31000 - 10000 - 1999);
    expectAllAgree("after an import");
    payDebts();
    expectAllAgree("after a debt payment");
    contribute();
    expectAllAgree("after a contribution");
    closeLastMonth();
    expectAllAgree("after a month close");
}

// A cent planted in a row of an investment account, behind every kept sum's back, shows on each
// page that counts the account's balance: the accounts, the investments and their history, the
// month close's bank check, the assistant and the export.
TEST_F(LedgerAuditPagesTest, ACentPlantedInARowShowsOnEveryPageThatCountsIt)
{
    const QString brokerage = accountNamed("Index Fund Brokerage");
    QString row;
    EXPECT_TRUE(backend->server().write([&] {
        row = backend->store().insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), brokerage}, {s("type"), s("Investment")},
                                                          {s("amount"), 61.4}, {s("description"), s("Dividend")}, {s("date"), today()},
                                                          {s("month"), today().left(7)}, {s("reviewStatus"), s("reviewed")}});
    }));
    expectAllAgree("before the planted cent");
    backend->store().withConnection([&](SqliteConnection &db) {
        SqliteStatement st = db.prepare("UPDATE documents SET body = json_set(body, '$.amount', 61.41) WHERE tbl = 'transactions' AND id = ?1");
        st.bind(1, row);
        ASSERT_TRUE(st.run());
    });
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        expectAllAgree("with a planted cent");
    }
    QSet<QString> caught;
    for (int i = 0; i < failures.size(); ++i) {
        const QString message = QString::fromUtf8(failures.GetTestPartResult(i).message());
        for (const char *where : {"balance of Index Fund Brokerage on accounts", "balance of Index Fund Brokerage on export",
                                  "balance of Index Fund Brokerage on assistant", "investment value of Index Fund Brokerage on investments",
                                  "investments total on investments", "on investments history", "on monthly investing",
                                  "bank check of Index Fund Brokerage"})
            if (message.contains(s(where)))
                caught.insert(s(where));
    }
    EXPECT_EQ(caught.size(), 8) << QStringList(caught.begin(), caught.end()).join(u"; ").toStdString();
}

} // namespace pagesaudit

} // namespace fenlark::localbackend
