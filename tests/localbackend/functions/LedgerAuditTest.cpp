// The ledger audit: every figure two pages show, worked out from the stored rows with plain SQL
// and compared, to the cent, with each backend function that shows it: on the demo household,
// after a sandbox bank link and after a file import. A page that adds a figure adds its ledger
// query and the functions that show it to `figuresOf`.
#include "InboxBackendTest.h"
#include "LedgerSql.h"

#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/functions/assistant/Responder.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "support/TestNow.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace fenlark::localbackend;
using fixture::LoopbackMember;
using fixture::s;

namespace {

// Rounds to whole cents, so figures are compared exactly as integers. Rounding rather than cutting
// off matters because a decimal amount is rarely exact as a double: 19.99 * 100 comes out just
// below 1999, and a plain cast would lose the cent. Percentages go through here too, which turns
// 12.5 into 1250 hundredths.
qint64 centsOf(double amount) { return std::llround(amount * 100.0); }

// Amounts are in cents, with spending held as a positive number, so net() is income less spending:
// 3000.00 in and 1250.00 out gives 175000. The maps keep category ids exactly as stored, even
// empty or unknown ones. spentByKnownCategory() later decides where those count.
struct LedgerMonth {
    qint64 spent = 0, income = 0;
    std::map<QString, qint64> spentBy, incomeBy; // by category id as stored
    std::map<QString, QSet<QString>> expenseIds;  // the expenses with a line in the category
    qint64 net() const { return income - spent; }
};

// Compares two independent readings of one household: the ledger helpers run SQL on the store,
// while shown() and asked() go through the functions as the owner. A Figure pairs one ledger value
// with the values shown, and expectAgrees() does the comparing. Everything depends on `nowMs`, so
// both sides talk about the same day. Tests change the ledger with the helpers near the end of the
// class, then call expectAllAgree() again.
class LedgerAuditTest : public fixture::InboxBackendTest
{
protected:
    // On the day the run is pinned to: the figures must agree at month and year ends too.
    LedgerAuditTest() { at = fenlark::testing::testNow(); }

    // The base class goes first because the lines after it use `backend`. Automatic backfills are
    // turned off so that bank history arrives only when linkSandboxBank() steps it. Otherwise rows
    // could appear between reading the ledger and asking a function, and the two would differ for
    // no real reason.
    void SetUp() override
    {
        InboxBackendTest::SetUp();
        nowMs = at.toMSecsSinceEpoch();
        backend->bankBackfills().setAutomatic(false);
        backend->bankBackfills().setPacing({0, 0, 0});
    }

    // ---- the ledger, by plain SQL ----

    LedgerMonth ledgerMonth(const QString &month, const QString &lastDay = {})
    {
        // `month` is "yyyy-MM". The default last day is the 31st even in shorter months, which
        // works for days compared as ISO text: "2024-02-31" sorts after "2024-02-29" and before
        // "2024-03-01". The hidden accounts are bound too, so that the result is the owner's view
        // and not the whole household's.
        LedgerMonth out;
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            SqliteStatement st = r.db.prepare(fixture::ledger::kLinesSql);
            st.bind(1, demo).bind(2, month + s("-01")).bind(3, lastDay.isEmpty() ? month + s("-31") : lastDay).bind(4, hiddenAccounts());
            while (st.step() == SqliteStatement::Step::Row) {
                const QString category = st.text(0);
                const auto spent = qint64(st.real(1)), income = qint64(st.real(2));
                out.spent += spent;
                out.income += income;
                out.spentBy[category] += spent;
                out.incomeBy[category] += income;
                // The fourth column is a comma-separated list of transaction ids. Empty parts are
                // skipped so that an empty list adds no blank id, and the set keeps an id once
                // even when an expense has several lines in the category.
                for (const QString &id : st.text(3).split(u',', Qt::SkipEmptyParts))
                    out.expenseIds[category].insert(id);
            }
        });
        return out;
    }

    // The other members' private accounts, as a JSON list: the owner sees none of their rows.
    QString hiddenAccounts()
    {
        // The text is bound as a parameter to the queries below, which unpack it with json_each
        // and leave those accounts out. Any ledger query that is compared with an owner's page
        // needs this list, or it counts rows the page leaves out.
        QString out;
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            SqliteStatement st = r.db.prepare(fixture::ledger::kHiddenAccountsSql);
            st.bind(1, demo).bind(2, s("owner1"));
            if (st.step() == SqliteStatement::Step::Row)
                out = st.text(0);
        });
        return out;
    }

    qint64 sqlCount(const char *sql)
    {
        // The query must take the household as ?1 and return one number. The -1 remains when no
        // row comes back, and since no count is negative it can't be mistaken for a real result.
        qint64 n = -1;
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            SqliteStatement st = r.db.prepare(sql);
            st.bind(1, demo);
            if (st.step() == SqliteStatement::Step::Row)
                n = qint64(st.real(0));
        });
        return n;
    }

    // Each account's opening balance plus its rows, for the accounts no valuation overrides.
    std::map<QString, qint64> ledgerBalances()
    {
        // Rounds each amount to cents before adding, so fractions of a cent can't pile up: an
        // opening 100.00 with rows of -42.17 and 12.50 gives 10000 - 4217 + 1250 = 7033. An
        // account with no rows keeps its opening balance. Accounts with a stored valuation and
        // hidden accounts are missing from the map, so callers must test count() before using
        // at().
        std::map<QString, qint64> out;
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            SqliteStatement st = r.db.prepare(R"(
SELECT a.id, round(coalesce(json_extract(a.body, '$.openingBalance'), 0) * 100)
       + coalesce((SELECT total(round(t.amount * 100)) FROM documents t
                   WHERE t.tbl = 'transactions' AND t.household = ?1 AND t.account = a.id), 0)
FROM documents a WHERE a.tbl = 'accounts' AND a.household = ?1
  AND a.id NOT IN (SELECT value FROM json_each(?2))
  AND NOT EXISTS (SELECT 1 FROM documents v WHERE v.tbl = 'accountValues' AND v.account = a.id))");
            st.bind(1, demo).bind(2, hiddenAccounts());
            while (st.step() == SqliteStatement::Step::Row)
                out[st.text(0)] = qint64(st.real(1));
        });
        return out;
    }

    // The household's categories as they are now (an import may add some).
    std::map<QString, QJsonObject> categories()
    {
        // Read from the store on each call rather than kept, because the tests add data between
        // checks and a kept copy could miss a new category.
        std::map<QString, QJsonObject> out;
        for (const auto &c : backend->store().select(DocumentQuery::from(s("categories")).inHousehold(demo)))
            out[c.value(s("_id")).toString()] = c;
        return out;
    }
    QString uncategorized()
    {
        // Matches both name and type, so an income category of the same name isn't taken. The
        // result is an empty id when the household has no such category, and callers have to allow
        // for that.
        for (const auto &[categoryId, c] : categories())
            if (c.value(s("name")).toString() == s("Uncategorized") && c.value(s("type")).toString() == s("Expense"))
                return categoryId;
        return {};
    }
    // Whether the household has the category, of that type (a category of no type is an expense
    // one); the Uncategorized expense category takes spending alone.
    bool isCategoryOf(const QString &category, const char *type)
    {
        // The map is kept in a local because categories() returns a new one on each call. An
        // iterator from one call compared with end() of another would be meaningless.
        const auto all = categories();
        const auto it = all.find(category);
        return it != all.end() && it->second.value(s("type")).toString(s("Expense")) == s(type)
            && !(category == uncategorized() && s(type) == s("Income"));
    }
    // The ledger's spending per category as every page counts it: spending under an expense
    // category stays there; any other (of no category, of one the household does not have, of an
    // income category) is Uncategorized's.
    std::map<QString, qint64> spentByKnownCategory(const LedgerMonth &m)
    {
        // Several stored categories can end up in one entry. With 10.00 under no category and 5.00
        // under an income category, the Uncategorized entry gets 1500 on top of its own spending.
        // The overall sum doesn't change, only where the cents are counted.
        std::map<QString, qint64> out;
        for (const auto &[category, cents] : m.spentBy)
            if (cents != 0)
                out[isCategoryOf(category, "Expense") ? category : uncategorized()] += cents;
        // Merging can bring an entry back to zero, for example 1000 of its own and -1000 moved in
        // from an unknown category. Such entries are dropped, as perCategory() does with the
        // pages' rows.
        std::erase_if(out, [](const auto &e) { return e.second == 0; });
        return out;
    }

    // The period of a savings plan that holds the audit's day, counted by calendar from its first
    // day (a month from the 31st ends the day before the next month's last): the first period
    // while it has not started.
    std::pair<QDate, QDate> planPeriod(const QJsonObject &plan) const
    {
        // Returns the first and last day of the period, both included. Any cadence other than
        // weekly or monthly is counted in years.
        const QDate start = QDate::fromString(plan.value(s("startDate")).toString(), Qt::ISODate);
        const QString cadence = plan.value(s("cadence")).toString();
        // Each period start is counted from the plan's first day, not from the period before, so a
        // short month doesn't shift the later ones. From 31 January 2023, one month on is 28
        // February and two months on is 31 March; stepping on from 28 February would give 28
        // March.
        const auto nth = [&](int k) {
            return cadence == s("weekly") ? start.addDays(7 * k) : cadence == s("monthly") ? start.addMonths(k) : start.addYears(k);
        };
        const QDate day = QDateTime::fromMSecsSinceEpoch(nowMs).date();
        // Moves on while the next period has already begun. From 31 January 2023, a day of 10
        // March gives k = 1, so the period runs from 28 February to 30 March. A plan that starts
        // in the future never enters the loop and keeps period 0.
        int k = 0;
        while (nth(k + 1) <= day)
            ++k;
        return {nth(k), nth(k + 1).addDays(-1)};
    }
    // What a goal's deposits (withdrawals fund nothing) put in between two days, in cents.
    qint64 fundedBetween(const QString &goal, const QDate &from, const QDate &to)
    {
        // Both days are included, and the comparison works on ISO text. Amounts of 75, -20 and 30
        // in the period give 10500, since the withdrawal is left out rather than subtracted.
        // total() returns 0 when nothing matches, so an unfunded period is zero and not null.
        qint64 out = 0;
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            SqliteStatement st = r.db.prepare(R"(
SELECT total(round(json_extract(body, '$.amount') * 100)) FROM documents
WHERE tbl = 'savingsContributions' AND household = ?1 AND json_extract(body, '$.goalId') = ?2
  AND json_extract(body, '$.amount') > 0 AND json_extract(body, '$.date') BETWEEN ?3 AND ?4)");
            st.bind(1, demo).bind(2, goal).bind(3, from.toString(Qt::ISODate)).bind(4, to.toString(Qt::ISODate));
            if (st.step() == SqliteStatement::Step::Row)
                out = qint64(st.real(0));
        });
        return out;
    }

    // ---- what the functions show ----

    // The assistant's reply to the owner's question on the audit's day, worked out as the
    // stream would carry it.
    assistant::Reply asked(const QString &question)
    {
        // The context is built by hand with owner1 as the caller and `nowMs` as the clock, so the
        // reply is based on the same member and day as the ledger queries.
        CallContext ctx{backend->store(), backend->tokens(), Identity{s("owner1"), 0}, demo, s("owner"), nowMs};
        return assistant::answer(ctx, {question, QDateTime::fromMSecsSinceEpoch(nowMs).date(), s("UTC"), std::nullopt});
    }
    // The first dollar amount of a reply in cents: "($5.00)" and what refunds gave back "more
    // than was spent" below zero; -1 for none.
    static qint64 centsIn(const QString &text)
    {
        // Needs exactly this form: a dollar sign, digits with optional commas, and two decimals.
        // "$1,234.50" loses its comma and becomes 123450, and "($5.00)" becomes -500. An amount
        // without decimals doesn't match.
        const auto m = QRegularExpression(s("(\\(?)\\$([\\d,]+\\.\\d\\d)")).match(text);
        if (!m.hasMatch())
            return -1;
        const qint64 cents = std::llround(QString(m.captured(2)).remove(u',').toDouble() * 100);
        // The sign comes from the bracket directly before the dollar sign, or from the wording
        // anywhere in the reply. Either one is enough, and having both still gives one minus.
        return m.captured(1).isEmpty() && !text.contains(s("more than was spent")) ? cents : -cents;
    }

    QJsonValue shown(const char *function, const QJsonObject &args = {})
    {
        // The owner is the member whose view hiddenAccounts() describes, so a query as anyone else
        // could not be compared with the ledger. The function name is passed on to ok() as the
        // label of the call.
        return ok(owner->query(function, args), function);
    }

    // Derived from `nowMs` and not from the system clock, so that the dates in rows and questions
    // stay on the day the run is pinned to.
    QDate todayDate() const { return QDateTime::fromMSecsSinceEpoch(nowMs).date(); }
    QString today() const { return todayDate().toString(Qt::ISODate); }
    QString thisMonth() const { return todayDate().toString(s("yyyy-MM")); }
    // Day `n` of this month, or today when that is later than today.
    QString dayOfThisMonth(int n) const
    {
        // With today on the 5th, asking for day 10 gives the 5th; with today on the 28th it gives
        // the 10th. Rows made for "this month" are therefore never in the future, though early in
        // a month several can fall on the same day.
        return std::min(todayDate(), QDate(todayDate().year(), todayDate().month(), 1).addDays(n - 1)).toString(Qt::ISODate);
    }
    // Day `n` of the month `back` months before this one.
    QString dayOfMonthBefore(int back, int n) const
    {
        // Starts from the first of the month so that going back can't land in the wrong one, then
        // limits `n` to the month's length: day 31 of an April is 30 April.
        const QDate first = QDate(todayDate().year(), todayDate().month(), 1).addMonths(-back);
        return first.addDays(std::min(n, first.daysInMonth()) - 1).toString(Qt::ISODate);
    }
    // The month the demo household closed.
    QString closedMonth() const { return todayDate().addMonths(-2).toString(s("yyyy-MM")); }

    // One figure: what the ledger says and what each function that shows it says.
    struct Figure {
        // The name goes into the failure message, so it should tell the figure, the month or the
        // record. Figures that are counts say so or are plain from their name, because the message
        // labels every value as cents.
        std::string name;
        qint64 ledger = 0;
        std::vector<std::pair<std::string, qint64>> shown;
    };

    std::vector<Figure> figuresOf(const QString &month)
    {
        std::vector<Figure> out;
        const LedgerMonth m = ledgerMonth(month);
        // This local suffix hides the fixture's `at` inside the method. Code here that needs the
        // audit's day has to take it from `nowMs`.
        const std::string at = " of " + month.toStdString();

        const QJsonObject summary = shown("transactions:getTransactionSummary", {{s("month"), month}}).toObject();
        // The dashboard gives spending by category as negative amounts, so subtracting turns it
        // positive: a row of -42.17 adds 4217. The sum is compared with the ledger's total, which
        // also catches an amount listed under a category the ledger doesn't have.
        qint64 byCategory = 0;
        for (const auto &row : summary.value(s("expensesByCategory")).toArray())
            byCategory -= centsOf(row.toObject().value(s("amount")).toDouble());

        // Rows are sorted by their category type, and whatever isn't marked Income counts as
        // spending. `actual` is added as it stands, positive for money spent in a spending row and
        // for money received in an income row.
        const auto breakdownSums = [](const QJsonArray &rows) {
            qint64 spent = 0, income = 0;
            for (const auto &value : rows) {
                const QJsonObject row = value.toObject();
                (row.value(s("categoryType")).toString() == s("Income") ? income : spent) += centsOf(row.value(s("actual")).toDouble());
            }
            return std::pair{spent, income};
        };
        const auto [budgetSpent, budgetIncome] = breakdownSums(shown("analytics:getCurrentMonthBudgetBreakdown", {{s("month"), month}}).toArray());
        const QJsonObject analytics = shown("analytics:getAnalyticsDashboard", {{s("month"), month}}).toObject();
        const auto [analyticsSpent, analyticsIncome] = breakdownSums(analytics.value(s("breakdown")).toArray());
        // The last point of the history is taken as the month asked for. An empty history reads as
        // zeros, which shows up as a difference as soon as the ledger has any amount in the month.
        const QJsonObject history = analytics.value(s("history")).toArray().last().toObject();

        // The month's window on the trends and cash flow pages.
        const QDate first = QDate::fromString(month + s("-01"), Qt::ISODate);
        // The functions get real calendar days, not the "-31" shortcut of the SQL. For March 2024
        // the window is 2024-03-01 to 2024-03-31 and the comparison is 2024-02-01 to 2024-02-29.
        // Only the current window's figures are checked; the comparison dates just complete the
        // request.
        const QString last = first.addDays(first.daysInMonth() - 1).toString(Qt::ISODate);
        const QString before = first.addMonths(-1).toString(Qt::ISODate), beforeLast = first.addDays(-1).toString(Qt::ISODate);
        const QJsonObject window{{s("key"), s("month")}, {s("bucketSize"), s("day")}, {s("startDate"), first.toString(Qt::ISODate)},
                                 {s("endDate"), last}, {s("comparisonStartDate"), before}, {s("comparisonEndDate"), beforeLast}};
        // One window goes in, so the first one that comes back is the answer. A missing key along
        // the way gives an empty object and zeros rather than a crash, and the comparison then
        // reports the difference.
        const QJsonObject trends = shown("trends:getTrendComparisons", {{s("windows"), QJsonArray{window}}})
                                       .toObject().value(s("windows")).toArray().first().toObject().value(s("current")).toObject();
        const QJsonObject range{{s("preset"), s("month-to-date")}, {s("startDate"), first.toString(Qt::ISODate)}, {s("endDate"), last},
                                {s("comparisonStartDate"), before}, {s("comparisonEndDate"), beforeLast}};
        const QJsonObject cashFlow = shown("analytics:getCashFlowDashboards", {{s("ranges"), QJsonArray{range}}})
                                         .toObject().value(s("dashboards")).toArray().first().toObject().value(s("summary")).toObject();
        // A missing key reads as 0. A renamed field is therefore noticed only when the ledger's
        // figure isn't zero itself.
        const auto c = [](const QJsonObject &o, const char *key) { return centsOf(o.value(s(key)).toDouble()); };

        // One ledger number is set against every place that shows it, so a single wrong page is
        // named in the failure while the others still pass.
        out.push_back({"spending" + at, m.spent,
                       {{"dashboard summary", c(summary, "totalExpenses")},
                        {"dashboard by category", byCategory},
                        {"budget breakdown (categories page)", budgetSpent},
                        {"analytics breakdown", analyticsSpent},
                        {"analytics history", c(history, "expenses")},
                        {"trends", c(trends, "spend")},
                        {"cash flow", c(cashFlow, "spend")}}});
        out.push_back({"income" + at, m.income,
                       {{"dashboard summary", c(summary, "totalIncome")},
                        {"analytics history", c(history, "income")},
                        {"trends", c(trends, "income")},
                        {"cash flow", c(cashFlow, "income")}}});
        // Income of no income category is uncategorised income, still income.
        out.push_back({"income by category" + at, m.income,
                       {{"budget breakdown (categories page)", budgetIncome}, {"analytics breakdown", analyticsIncome}}});
        // The history reports net spending, which is spending less income, so its sign is turned:
        // 1250.00 spent and 3000.00 received is -1750.00 there and 175000 here.
        out.push_back({"net" + at, m.net(),
                       {{"dashboard summary", c(summary, "netChange")},
                        {"analytics history", -c(history, "netSpending")},
                        {"trends", c(trends, "netIncome")},
                        {"cash flow", c(cashFlow, "netIncome")}}});

        // Each category's spending, by its lines.
        const auto perCategory = [](const QJsonArray &rows, const char *idKey, const char *amountKey, double sign) {
            // `sign` brings each page to positive spending: -1 for the dashboard's negative
            // amounts and 1 for the breakdowns. Rows with the same id add up. Rows without a type,
            // as well as expense rows, are kept; only Income rows are skipped.
            std::map<QString, qint64> by;
            for (const auto &value : rows) {
                const QJsonObject row = value.toObject();
                if (row.value(s("categoryType")).toString() == s("Income"))
                    continue;
                by[row.value(s(idKey)).toString()] += centsOf(sign * row.value(s(amountKey)).toDouble());
            }
            std::erase_if(by, [](const auto &e) { return e.second == 0; });
            return by;
        };
        const auto dashboardBy = perCategory(summary.value(s("expensesByCategory")).toArray(), "categoryId", "amount", -1);
        const auto budgetBy = perCategory(shown("analytics:getCurrentMonthBudgetBreakdown", {{s("month"), month}}).toArray(), "categoryId", "actual", 1);
        const auto analyticsBy = perCategory(analytics.value(s("breakdown")).toArray(), "categoryId", "actual", 1);
        // Goes by the categories the ledger has spending in. A category that only a page reports
        // gets no figure of its own here, but its amount is still part of that page's sum compared
        // above.
        for (const auto &[category, cents] : spentByKnownCategory(m)) {
            // A category the page leaves out counts as 0 there. Since zero entries were removed
            // from the ledger's map, a category missing from a page always fails here.
            const auto get = [&](const std::map<QString, qint64> &by) {
                const auto it = by.find(category);
                return it == by.end() ? 0 : it->second;
            };
            Figure f{"spending of category " + category.toStdString() + at, cents,
                     {{"dashboard by category", get(dashboardBy)}, {"budget breakdown", get(budgetBy)}, {"analytics breakdown", get(analyticsBy)}}};
            // The id is empty only when there is no Uncategorized category to take the stray
            // spending. The functions below look a category up by its id, so there is nothing to
            // ask them then.
            if (!category.isEmpty()) {
                // Stays 0 when the trend has no point for the month, which then differs from the
                // ledger's amount, as that is never zero here.
                qint64 trend = 0;
                for (const auto &point : shown("analytics:getCategoryMonthlyTrends", {{s("categoryId"), category}}).toArray())
                    if (point.toObject().value(s("month")).toString() == month)
                        trend = centsOf(point.toObject().value(s("spent")).toDouble());
                f.shown.push_back({"category trend", trend});
                // The assistant names the month from its asker's day.
                const QString thisMonth = QDateTime::fromMSecsSinceEpoch(nowMs).date().toString(s("yyyy-MM"));
                const QString lastMonth = QDateTime::fromMSecsSinceEpoch(nowMs).date().addMonths(-1).toString(s("yyyy-MM"));
                // The question is phrased as "this month" or "last month", so an older month has
                // no wording here and is left out of the assistant's check.
                if (month == thisMonth || month == lastMonth) {
                    const assistant::Reply reply = asked(s("How much did we spend on %1 %2?")
                                                             .arg(categories().at(category).value(s("name")).toString(),
                                                                  month == thisMonth ? s("this month") : s("last month")));
                    // The second segment of the reply has to carry this category's id before its
                    // amount is believed. Without the test, a reply about a different category
                    // that happened to have the same total would pass. A reply that isn't about
                    // this category is recorded as -1.
                    const bool found = reply.segments.size() > 1 && reply.segments[1].toObject().value(s("id")).toString() == category;
                    f.shown.push_back({"assistant", found ? centsIn(reply.text) : -1});
                }
            }
            out.push_back(std::move(f));
        }
        if (month == QDateTime::fromMSecsSinceEpoch(nowMs).date().toString(s("yyyy-MM"))) {
            // The budgets table: each budgeted category's spending so far.
            const assistant::Reply budgets = asked(s("How am I doing against my budgets this month?"));
            const auto known = spentByKnownCategory(m);
            for (const auto &card : budgets.cards)
                for (const auto &value : card.toObject().value(s("rows")).toArray()) {
                    const QJsonObject row = value.toObject();
                    // The row's category is read from the link in its `path`, out of the
                    // `categoryId` query item. That is more exact than its visible name, since
                    // names need not be unique.
                    const QString category = QUrlQuery(QUrl(row.value(s("path")).toString()).query()).queryItemValue(s("categoryId"));
                    // A budgeted category with no spending is missing from `known`, so its ledger
                    // figure is 0 and the table must show a zero amount, not leave the cell
                    // without one, which would read as -1.
                    const auto it = known.find(category);
                    out.push_back({"spending of budgeted category " + category.toStdString() + at, it == known.end() ? 0 : it->second,
                                   {{"assistant budgets table", centsIn(row.value(s("cells")).toArray()[2].toString())}}});
                }
            // Where to cut back: the monthly average of the three months before this one.
            std::map<QString, qint64> threeMonths;
            // Works back from the first of the month. For May that adds up April, March and
            // February, each sorted into known categories before it is added.
            const QDate first = QDate::fromString(month + s("-01"), Qt::ISODate);
            for (int i = 1; i <= 3; ++i)
                for (const auto &[category, cents] : spentByKnownCategory(ledgerMonth(first.addMonths(-i).toString(s("yyyy-MM")))))
                    threeMonths[category] += cents;
            // The chart labels its points with names, so the ids have to be looked up by name.
            // Only expense categories, or those with no type, go in; where two share a name, the
            // later id in the map wins.
            std::map<QString, QString> byName; // of the expense categories it ranks
            for (const auto &[id, c] : categories())
                if (c.value(s("type")).toString(s("Expense")) == s("Expense"))
                    byName[c.value(s("name")).toString()] = id;
            for (const auto &card : asked(s("Where could we cut back?")).cards)
                for (const auto &series : card.toObject().value(s("series")).toArray())
                    for (const auto &value : series.toObject().value(s("points")).toArray()) {
                        // A label that is no expense category's name gives an empty id here. The
                        // figure is still added, so the point is compared and not silently passed
                        // over.
                        const QString category = byName[value.toObject().value(s("label")).toString()];
                        // The three months are added in cents first and divided once: 10001 over
                        // three months gives 3333.67, so 3334. Rounding each month's share first
                        // could be a cent out. A month without spending still counts in the
                        // division by three.
                        out.push_back({"monthly spending of " + category.toStdString() + " over the three months before" + at,
                                       std::llround(double(threeMonths[category]) / 3),
                                       {{"assistant cut-back chart", centsOf(value.toObject().value(s("value")).toDouble())}}});
                    }
        }
        // This figure is a number of expenses, not an amount. It is checked for the current month
        // alone, as the dashboard query takes no month.
        if (month == QDateTime::fromMSecsSinceEpoch(nowMs).date().toString(s("yyyy-MM")))
            out.push_back({"uncategorized expenses" + at, [&] {
                           // Each expense once, whichever of its lines has no category.
                           QSet<QString> ids;
                           // An expense split over two unknown categories is listed under both,
                           // but the set counts it once. Uncategorized itself is included next to
                           // the ids that are not an expense category of the household.
                           for (const auto &[category, rows] : m.expenseIds)
                               if (!isCategoryOf(category, "Expense") || category == uncategorized())
                                   ids.unite(rows);
                           return qint64(ids.size());
                       }(),
                       {{"dashboard nudge", [&] {
                             // The count is read from the first word of the insight's title, so a
                             // title that begins with "12 " gives 12. When the insight is absent
                             // the figure is 0, which is right only if the ledger has none either.
                             for (const auto &value : shown("insights:getDashboardInsights").toArray())
                                 if (value.toObject().value(s("id")).toString() == s("uncategorized"))
                                     return qint64(value.toObject().value(s("title")).toString().split(u' ').first().toLongLong());
                             return qint64(0);
                         }()}}});
        return out;
    }

    std::vector<Figure> householdFigures()
    {
        // These figures belong to no month: balances, debts, investments, goals, deposits and the
        // review counts. Later parts build on `balances` and `shownBalance`, so those two are
        // filled first.
        std::vector<Figure> out;
        // Balances and net worth.
        const auto balances = ledgerBalances();
        std::map<QString, qint64> shownBalance;
        // Holds every account the page returns, including those a valuation overrides, which
        // `balances` lacks. The investment check relies on that difference.
        for (const auto &value : shown("accounts:getAccounts").toArray())
            shownBalance[value.toObject().value(s("_id")).toString()] = centsOf(value.toObject().value(s("currentBalance")).toDouble());
        // Goes through the ledger's accounts, so an account the page forgets reads as 0 here and
        // fails unless its balance is zero.
        for (const auto &[account, cents] : balances)
            out.push_back({"balance of " + account.toStdString(), cents, {{"accounts", shownBalance[account]}}});
        // A debt linked to an account owes what the account does, and names that account.
        for (const auto &value : shown("debts:getDebts").toArray()) {
            const QJsonObject debt = value.toObject();
            const QString account = debt.value(s("accountId")).toString();
            if (account.isEmpty())
                continue;
            const std::string what = "debt on " + account.toStdString();
            EXPECT_EQ(debt.value(s("linkedAccount")).toObject().value(s("accountId")).toString(), account) << what;
            // The account may be missing from the ledger's map, and at() below would throw and end
            // the whole test. Reporting the failure and going on lets the remaining figures be
            // checked.
            if (balances.count(account) == 0) {
                ADD_FAILURE() << what << ": an account the ledger does not hold";
                continue;
            }
            // An account that is owed on has a negative balance while the debt shows a positive
            // one, so -1250.00 has to match 1250.00.
            out.push_back({what, std::abs(balances.at(account)), {{"debts", centsOf(debt.value(s("currentBalance")).toDouble())}}});
        }
        // An investment account is worth what the accounts page shows of it (the ledger's balance
        // where no valuation overrides it), and the investments' total adds those up.
        const QJsonObject investments = shown("investments:getInvestmentsOverview").toObject();
        qint64 invested = 0;
        for (const auto &value : investments.value(s("accounts")).toArray()) {
            const QJsonObject a = value.toObject();
            const QString account = a.value(s("accountId")).toString();
            // For an account with a valuation the ledger has nothing to say, so the accounts page
            // is the reference and the check becomes one of agreement between the two pages.
            const qint64 ledger = balances.count(account) ? balances.at(account) : shownBalance[account];
            out.push_back({"investment value of " + account.toStdString(), ledger,
                           {{"investments", centsOf(a.value(s("value")).toDouble())}, {"accounts", shownBalance[account]}}});
            // Adds the reference value and not the one the investments page returned, so a wrong
            // account can't make a wrong total look right.
            invested += ledger;
        }
        out.push_back({"investments total", invested, {{"investments", centsOf(investments.value(s("totalValue")).toDouble())}}});
        // What each goal holds: a goal that takes money its baseline, what was entered by hand and
        // its shares of the rows still stored (on the row's account and day); the first active goal
        // by id that follows an account what the account's active goals that take money leave of
        // its balance, less what it kept out when it began, never below zero, and any other
        // follower of the account nothing. The savings page, the dashboard's goals and a goal's
        // panel show it, and the savings totals add it up.
        std::map<QString, QJsonObject> listedGoals;
        // Inactive goals are asked for as well, because `stored` below has them too and the two
        // lists are compared in size.
        for (const auto &value : shown("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}}).toArray())
            listedGoals[value.toObject().value(s("_id")).toString()] = value.toObject();
        // `baseline` is read in two ways: for a goal that takes money it is added to what the goal
        // holds, and for one that follows an account it is what the goal leaves out.
        // `contributions` is a sum in cents, while `count` is the number of contributions.
        struct StoredGoal {
            QString id, account;
            bool follows, active;
            qint64 baseline, contributions, target, count;
            QJsonObject plan;
        };
        std::vector<StoredGoal> stored;
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            // A contribution counts towards the sum if it is manual, or if its transaction still
            // exists with the same account and day. The separate count takes all of the goal's
            // contributions, so it can be higher than the sum suggests. Goals on hidden accounts
            // are left out. Ordering by id matters, because the code below takes the first
            // follower of an account in this order.
            SqliteStatement st = r.db.prepare(R"(
SELECT g.id, coalesce(json_extract(g.body, '$.fundingMode'), ''), coalesce(json_extract(g.body, '$.accountId'), ''),
       round(coalesce(json_extract(g.body, '$.baselineAmount'), 0) * 100), json_extract(g.body, '$.isActive'),
       (SELECT total(round(json_extract(c.body, '$.amount') * 100)) FROM documents c
        WHERE c.tbl = 'savingsContributions' AND c.household = ?1 AND json_extract(c.body, '$.goalId') = g.id
          AND (json_extract(c.body, '$.type') = 'manual'
               OR EXISTS (SELECT 1 FROM documents t WHERE t.tbl = 'transactions' AND t.household = ?1
                          AND t.id = json_extract(c.body, '$.transactionId')
                          AND json_extract(t.body, '$.accountId') = json_extract(c.body, '$.accountId')
                          AND json_extract(t.body, '$.date') = json_extract(c.body, '$.date')))),
       round(coalesce(json_extract(g.body, '$.targetAmount'), 0) * 100), coalesce(json_extract(g.body, '$.fundingTarget'), ''),
       (SELECT count(*) FROM documents c
        WHERE c.tbl = 'savingsContributions' AND c.household = ?1 AND json_extract(c.body, '$.goalId') = g.id)
FROM documents g WHERE g.tbl = 'savingsGoals' AND g.household = ?1
  AND coalesce(json_extract(g.body, '$.accountId'), '') NOT IN (SELECT value FROM json_each(?2))
ORDER BY g.id)");
            st.bind(1, demo).bind(2, hiddenAccounts());
            // The fields are not filled in column order: column 2 is the account and column 1 the
            // funding mode. A column added to the query in the middle shifts all these numbers.
            // The plan comes out of json_extract as JSON text and is parsed again; without a plan
            // the object stays empty.
            while (st.step() == SqliteStatement::Step::Row)
                stored.push_back({st.text(0), st.text(2), st.text(1) == s("accountBalance"), st.integer(4) != 0, qint64(st.real(3)),
                                  qint64(st.real(5)), qint64(st.real(6)), qint64(st.real(8)),
                                  QJsonDocument::fromJson(st.text(7).toUtf8()).object()});
        });
        std::map<QString, qint64> takersHold;   // by account: its active goals that take money
        std::map<QString, QString> firstFollower; // by account
        for (const auto &g : stored) {
            // Archived goals claim nothing from an account, and goals without an account have no
            // balance to share, so neither may reduce what a follower gets.
            if (!g.active || g.account.isEmpty())
                continue;
            if (!g.follows)
                takersHold[g.account] += g.baseline + g.contributions;
            else if (!firstFollower.count(g.account))
                firstFollower[g.account] = g.id;
        }
        struct HeldGoal {
            QString id;
            qint64 held, target, contributions;
            QJsonObject plan;
        };
        std::vector<HeldGoal> heldGoals;
        qint64 activeSaved = 0, activeTarget = 0, reached = 0, active = 0;
        bool allHeld = true; // no goal follows an account whose balance a valuation sets
        for (const auto &g : stored) {
            // Without a ledger balance there is no way to work out what a follower holds, so it
            // gets no figure, and `allHeld` remembers that the sum is incomplete.
            if (g.follows && !balances.count(g.account)) {
                allHeld = false;
                continue;
            }
            // Also true for an archived follower on an account that has no active one, so its
            // amount is still worked out from the balance. The count() test has to come first,
            // since at() would throw for an account that isn't in the map.
            const bool first = !firstFollower.count(g.account) || firstFollower.at(g.account) == g.id;
            // With a balance of 5000.00, 1200.00 held by the goals that take money and a baseline
            // of 800.00, the follower holds 500000 - 120000 - 80000 = 300000. If the other goals
            // already hold more than the account has, the result is 0 and not a negative amount.
            const qint64 held = !g.follows ? g.baseline + g.contributions
                                : first   ? std::max<qint64>(0, std::max<qint64>(0, balances.at(g.account) - takersHold[g.account]) - g.baseline)
                                          : 0;
            // Only active goals go into the totals, but archived ones still get figures of their
            // own below. A goal with a target of 0 never counts as reached, even though it holds
            // at least that much.
            if (g.active) {
                activeSaved += held;
                activeTarget += g.target;
                reached += g.target > 0 && held >= g.target ? 1 : 0;
                ++active;
            }
            heldGoals.push_back({g.id, held, g.target, g.count, g.plan});
        }
        for (const auto &g : heldGoals) {
            const std::string what = " goal " + g.id.toStdString();
            // A goal missing from the list gets an amount of -1, which becomes -100 cents. Without
            // it the missing goal would read as 0 and pass unnoticed whenever the goal is empty.
            const QJsonObject listed = listedGoals.count(g.id) ? listedGoals.at(g.id) : QJsonObject{{s("currentAmount"), -1}};
            const QJsonObject panel = shown("savingsGoals:getSavingsGoal", {{s("goalId"), g.id}}).toObject().value(s("goal")).toObject();
            out.push_back({"saved in" + what, g.held,
                           {{"goals", centsOf(listed.value(s("currentAmount")).toDouble())},
                            {"goal panel", centsOf(panel.value(s("currentAmount")).toDouble())}}});
            // The list states a number while the panel returns the contributions themselves, so
            // the panel's are counted. The -1 default keeps a missing field from looking like a
            // goal with no contributions.
            out.push_back({"contributions of" + what + " (a count)", g.contributions,
                           {{"goals", listed.value(s("contributionCount")).toInteger(-1)},
                            {"goal panel", shown("savingsGoals:getSavingsGoal", {{s("goalId"), g.id}})
                                               .toObject().value(s("contributions")).toArray().size()}}});
            // Percent in hundredths, within 0 and 100; a goal of no target is at 0.
            const qint64 percent = g.target > 0 ? std::llround(std::clamp(double(g.held) / double(g.target) * 100.0, 0.0, 100.0) * 100.0) : 0;
            out.push_back({"percent of" + what, percent,
                           {{"goals", centsOf(listed.value(s("percentComplete")).toDouble())},
                            {"goal panel", centsOf(panel.value(s("percentComplete")).toDouble())}}});
            if (!g.plan.isEmpty()) {
                const QJsonObject plan = shown("fundingTargets:get", {{s("goalId"), g.id}}).toObject();
                // The period is worked out here by planPeriod() and not taken from the function's
                // answer, so a wrong period shows up as a wrong funded amount.
                const auto [from, to] = planPeriod(g.plan);
                const qint64 funded = fundedBetween(g.id, from, to), amount = centsOf(g.plan.value(s("amount")).toDouble());
                // A refill plan looks at what the goal holds, any other plan at what came in
                // during the period. With an amount of 200.00, 150.00 held and 30.00 funded this
                // period, a refill plan has 50.00 left and another plan 170.00. More than enough
                // money leaves 0.
                const bool refill = g.plan.value(s("behavior")).toString() == s("refill");
                out.push_back({"funded this period in" + what, funded, {{"plan", centsOf(plan.value(s("fundedThisPeriod")).toDouble())}}});
                out.push_back({"left this period in" + what, std::max<qint64>(0, amount - (refill ? g.held : funded)),
                               {{"plan", centsOf(plan.value(s("remaining")).toDouble())}}});
            }
        }
        const QJsonObject savingsTotals = shown("savingsGoals:getSavingsGoalSummary").toObject();
        // Archived goals are out of the totals and of the active count, not of the goals'.
        out.push_back({"active goals (a count)", active,
                       {{"savings totals", savingsTotals.value(s("activeGoals")).toInteger(-1)},
                        {"goals", shown("savingsGoals:getSavingsGoals", {{s("includeInactive"), false}}).toArray().size()}}});
        // Both sides leave out goals on other members' private accounts: the query behind `stored`
        // does so by the hidden accounts, and the list because the owner asks for it.
        out.push_back({"goals (a count)", qint64(stored.size()),
                       {{"savings totals", savingsTotals.value(s("totalGoals")).toInteger(-1)}, {"goals", qint64(listedGoals.size())}}});
        out.push_back({"target of active goals", activeTarget, {{"savings totals", centsOf(savingsTotals.value(s("totalTarget")).toDouble())}}});
        // If a follower was skipped above, the expected sum and the number reached lack that goal,
        // so these two figures can only be compared when every goal was worked out.
        if (allHeld) {
            out.push_back({"saved in active goals", activeSaved, {{"savings totals", centsOf(savingsTotals.value(s("totalSaved")).toDouble())}}});
            out.push_back({"active goals reached (a count)", reached, {{"savings totals", savingsTotals.value(s("goalsReached")).toInteger()}}});
        }
        // What a deposit may still give to goals: its amount less the parts the owner does not
        // see, and no more than the accounts of the goals it may go to (active, taking money)
        // have room for, each its balance less what its goals hold, the deposit's own parts
        // given back; a goal of no account bounds nothing.
        std::set<QString> roomAccounts;
        // `unbounded` means some goal can take money without an account limiting it. `roomKnown`
        // turns false when a goal's account has no ledger balance, as its room can't be worked
        // out.
        bool unbounded = false, roomKnown = true;
        std::map<QString, QString> accountOfGoal;
        for (const auto &g : stored) {
            // Recorded before the test for active goals, because a deposit may already have a part
            // in an archived goal or a follower, and that part's account is looked up later.
            accountOfGoal[g.id] = g.account;
            if (!g.active || g.follows)
                continue;
            if (g.account.isEmpty())
                unbounded = true;
            else if (balances.count(g.account))
                roomAccounts.insert(g.account);
            else
                roomKnown = false;
        }
        // `hidden` is the part of the deposit in goals on accounts the owner can't see. It reduces
        // what is left to give without being tied to an account the owner could compare.
        struct Deposit {
            qint64 amount = 0, hidden = 0;
            std::map<QString, qint64> seenOn; // by the goals' account
        };
        std::map<QString, Deposit> deposits;
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            // The joins start from the contributions, so only deposits that already give something
            // to a goal are found. There is one row per contribution, with the deposit's own
            // amount repeated on each. The last column tells whether the goal sits on a hidden
            // account. Deposits that are themselves on hidden accounts are left out.
            SqliteStatement st = r.db.prepare(R"(
SELECT t.id, round(json_extract(t.body, '$.amount') * 100), json_extract(c.body, '$.goalId'), round(json_extract(c.body, '$.amount') * 100),
       coalesce(json_extract(g.body, '$.accountId'), '') IN (SELECT value FROM json_each(?2))
FROM documents c JOIN documents g ON g.tbl = 'savingsGoals' AND g.id = json_extract(c.body, '$.goalId')
JOIN documents t ON t.tbl = 'transactions' AND t.id = json_extract(c.body, '$.transactionId')
WHERE c.tbl = 'savingsContributions' AND c.household = ?1 AND t.household = ?1 AND json_extract(t.body, '$.amount') > 0
  AND json_extract(t.body, '$.accountId') NOT IN (SELECT value FROM json_each(?2)))");
            st.bind(1, demo).bind(2, hiddenAccounts());
            while (st.step() == SqliteStatement::Step::Row) {
                // The amount is set rather than added, since it is the same on every row of the
                // deposit. Only the contributions add up.
                Deposit &d = deposits[st.text(0)];
                d.amount = qint64(st.real(1));
                if (st.integer(4))
                    d.hidden += qint64(st.real(3));
                else
                    d.seenOn[accountOfGoal[st.text(2)]] += qint64(st.real(3));
            }
        });
        for (const auto &[deposit, d] : deposits) {
            // One unknown account makes the room unknown for every deposit, so all of these
            // figures are left out.
            if (!roomKnown)
                break;
            qint64 room = 0;
            for (const QString &account : roomAccounts) {
                const auto own = d.seenOn.find(account);
                // The deposit's own parts are already inside what the goals hold, so they are
                // added back: a balance of 5000.00, 4500.00 held and 300.00 from this deposit
                // gives room of 800.00. Each account is limited to zero by itself, so one that is
                // overcommitted doesn't eat into the room of another.
                room += std::max<qint64>(0, balances.at(account) - takersHold[account] + (own == d.seenOn.end() ? 0 : own->second));
            }
            // For a deposit of 2000.00 with 200.00 hidden and room of 800.00, the result is
            // min(1800.00, 800.00) = 800.00. With an unbounded goal it would be 1800.00.
            const qint64 capacity = std::max<qint64>(0, unbounded ? d.amount - d.hidden : std::min(d.amount - d.hidden, room));
            out.push_back({"room to give to goals from " + deposit.toStdString(), capacity,
                           {{"allocation", centsOf(shown("savingsGoals:getTransactionAllocationCapacity", {{s("transactionId"), deposit}})
                                                       .toObject().value(s("availableToAllocate")).toDouble())}}});
        }
        // The debt page's figures: each debt owes what its loan or card account does, in the
        // list, its detail and the plan's outcomes, and the debts together what Accounts counts
        // as owed on those accounts.
        std::map<QString, qint64> startingBalance;
        // The starting balances are read from the avalanche method's outcomes and kept by debt id.
        // A debt the plan leaves out reads as 0 below and fails unless nothing is owed on it.
        for (const auto &value : shown("debtPlan:comparePayoffMethods").toObject().value(s("avalanche")).toObject().value(s("perDebt")).toArray())
            startingBalance[value.toObject().value(s("debtId")).toString()] = centsOf(value.toObject().value(s("startingBalance")).toDouble());
        // Three sums run side by side: what the ledger says, what the accounts page shows and what
        // the debt list says. They have to cover exactly the same debts, so every path through the
        // loop adds to all three.
        qint64 owedOnDebtAccounts = 0, shownOnAccounts = 0, listed = 0;
        std::map<QString, qint64> shownOwed;
        // Turns a balance into what is owed: -1250.00 becomes 125000, while an account with money
        // on it owes 0.
        for (const auto &value : shown("accounts:getAccounts").toArray())
            shownOwed[value.toObject().value(s("_id")).toString()] = std::max<qint64>(0, -centsOf(value.toObject().value(s("currentBalance")).toDouble()));
        for (const auto &value : shown("debts:getDebts").toArray()) {
            const QJsonObject debt = value.toObject();
            const QString id = debt.value(s("_id")).toString(), account = debt.value(s("accountId")).toString();
            listed += centsOf(debt.value(s("currentBalance")).toDouble());
            // With no ledger balance to go by, the debt's own figure goes into all three sums. It
            // then can't cause a difference between them, but the debt summary is still checked
            // for including it.
            if (account.isEmpty() || !balances.count(account)) {
                // A debt kept by hand owes what it says, on no account.
                owedOnDebtAccounts += centsOf(debt.value(s("currentBalance")).toDouble());
                shownOnAccounts += centsOf(debt.value(s("currentBalance")).toDouble());
                continue;
            }
            // An overpaid card with a balance of 20.00 owes 0 and not a negative amount, so it
            // can't lower the sum of the other debts.
            const qint64 owed = std::max<qint64>(0, -balances.at(account));
            owedOnDebtAccounts += owed;
            shownOnAccounts += shownOwed[account];
            const QJsonObject detail = shown("debts:getDebtById", {{s("debtId"), id}}).toObject().value(s("debt")).toObject();
            out.push_back({"debt " + id.toStdString() + " on its account", owed,
                           {{"debt list", centsOf(debt.value(s("currentBalance")).toDouble())},
                            {"debt detail", centsOf(detail.value(s("currentBalance")).toDouble())},
                            {"plan outcome", startingBalance[id]}}});
        }
        out.push_back({"debt owed on the debts' accounts", owedOnDebtAccounts,
                       {{"accounts", shownOnAccounts},
                        {"debt list", listed},
                        {"debt summary", centsOf(shown("debts:getDebtSummary").toObject().value(s("totalDebt")).toDouble())}}});
        // What waits for review.
        const qint64 pending = sqlCount("SELECT count(*) FROM documents WHERE tbl = 'transactions' AND household = ?1 AND status = 'pending'");
        const QJsonObject counts = shown("review:getReviewCounts").toObject();
        out.push_back({"transactions to review", pending, {{"review counts", qint64(counts.value(s("pending")).toDouble())}}});
        // Everything the inbox's lanes hold for review: the rows, the transfer pairs, the series the
        // recurring lane lists (neither confirmed nor dismissed) and the set-aside suggestions; the
        // sidebar and the dashboard show the same one count.
        qint64 inLane = 0;
        // A series is counted unless it is confirmed or suppressed, so one with any other status,
        // or none, is waiting. Each comparison gives true or false, which adds 1 or 0.
        for (const auto &value : shown("recurring:listRecurringSeries").toArray())
            inLane += value.toObject().value(s("status")).toString() != s("confirmed")
                && value.toObject().value(s("status")).toString() != s("suppressed");
        // Set-aside suggestions come from two functions, one for releases and one for accruals
        // inferred from history, and both lists count. Leaving either out would make the sum fall
        // short of the total.
        const qint64 inInbox = pending + shown("transferMatch:getTransferSuggestions").toArray().size() + inLane
            + shown("accruals:getAccrualReleaseSuggestions").toArray().size() + shown("accruals:inferAccrualsFromHistory").toArray().size();
        qint64 onDashboard = 0;
        // The number is again the first word of the title. Without a backlog insight it stays 0,
        // which must then also be the number in the inbox.
        for (const auto &value : shown("insights:getDashboardInsights").toArray())
            if (value.toObject().value(s("id")).toString() == s("review-backlog"))
                onDashboard = value.toObject().value(s("title")).toString().split(u' ').first().toLongLong();
        out.push_back({"inbox items to review", inInbox,
                       {{"review counts total", qint64(counts.value(s("total")).toDouble())},
                        {"review counts by lane", qint64(counts.value(s("pending")).toDouble() + counts.value(s("transferSuggestions")).toDouble()
                                                         + counts.value(s("recurringSuggestions")).toDouble()
                                                         + counts.value(s("setAsideSuggestions")).toDouble())},
                        {"dashboard", onDashboard}}});
        return out;
    }

    // What is upcoming: each series' next expected day after its last paid occurrence, the same on
    // the dashboard and in the cash flow; in the past only when named overdue; never one its
    // rows have paid already.
    void expectUpcomingHolds(const char *stage)
    {
        const QString day = today();
        const QJsonObject intel = shown("insights:getCashFlowIntel").toObject();
        // Holds only the markers flagged overdue. They are matched to the upcoming items by name,
        // so for two overdue series with the same name the later marker replaces the earlier one.
        std::map<QString, QString> overdueInCashFlow; // name -> day
        for (const auto &value : intel.value(s("markers")).toArray())
            if (value.toObject().value(s("overdue")).toBool())
                overdueInCashFlow[value.toObject().value(s("name")).toString()] = value.toObject().value(s("date")).toString();
        const QJsonArray items = shown("insights:getUpcomingRecurring").toObject().value(s("items")).toArray();
        for (const auto &value : items) {
            const QJsonObject item = value.toObject();
            const QString due = item.value(s("dueDate")).toString(), name = item.value(s("displayName")).toString();
            const std::string what = std::string(stage) + ": " + name.toStdString() + " due " + due.toStdString();
            // Days are ISO text, so comparing the strings compares the dates. A payment due today
            // is not overdue yet; it becomes so the next day.
            EXPECT_EQ(item.value(s("overdue")).toBool(), due < day) << what;
            if (due < day) {
                // A series missing from the cash flow's overdue markers reads as an empty day
                // here, so this also fails when the marker isn't there at all.
                EXPECT_EQ(overdueInCashFlow[name], due) << what << " in the cash flow";
            }
            const QString seriesId = item.value(s("seriesId")).toString();
            // Starts at -1 so that a query without a result fails the check below instead of
            // passing as "not paid".
            qint64 paid = -1;
            backend->store().read([&](const LocalDocumentStore::Reading &r) {
                // A row up to three days early counts as paying the occurrence: for one due on
                // 2024-05-10, any row of the series from 2024-05-07 up to today. When the due day
                // is more than three days ahead, the range is empty and the count is 0.
                SqliteStatement st = r.db.prepare("SELECT count(*) FROM documents WHERE tbl = 'transactions' AND household = ?1 "
                                                  "AND json_extract(body, '$.recurringSeriesId') = ?2 AND day >= ?3 AND day <= ?4");
                st.bind(1, demo).bind(2, seriesId).bind(3, QDate::fromString(due, Qt::ISODate).addDays(-3).toString(Qt::ISODate)).bind(4, day);
                if (st.step() == SqliteStatement::Step::Row)
                    paid = qint64(st.real(0));
            });
            EXPECT_EQ(paid, 0) << what << ": its rows paid it";
        }
    }

    // What the inbox offers for a second look in the month: the month's charges by plain SQL, the
    // series from what the recurring page lists and the refunds stored.
    void expectSecondLookHolds(const QString &month, const char *stage)
    {
        const QJsonObject look = shown("review:getSecondLook", {{s("month"), month}}).toObject();
        const std::string what = std::string(stage) + ": second look of " + month.toStdString();
        QStringList charges, shownCharges;
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            // The month's charges of 25.00 or more that were categorised automatically into an
            // expense category without a budget. A charge on a private account is held against
            // personal budgets, any other against shared ones. Personal budgets of other members
            // don't count, and one without a user counts as the owner's. With no budget at all in
            // the month nothing is listed. Transfers, linked rows, split rows, system categories
            // and Uncategorized are left out. Amounts are negative, so ascending order puts the
            // largest charge first.
            SqliteStatement st = r.db.prepare(R"(
WITH budgeted AS (
  SELECT json_extract(b.body, '$.categoryId') AS category, coalesce(json_extract(b.body, '$.scope'), '') = 'personal' AS personal
  FROM documents b WHERE b.tbl = 'budgets' AND b.household = ?1 AND json_extract(b.body, '$.month') = ?5
    AND json_extract(b.body, '$.amount') > 0
    AND (coalesce(json_extract(b.body, '$.scope'), '') <> 'personal' OR coalesce(json_extract(b.body, '$.userId'), ?6) = ?6))
SELECT t.id || ' ' || CAST(round(json_extract(t.body, '$.amount') * 100) AS INTEGER) || ' ' || t.day
FROM documents t
JOIN documents c ON c.tbl = 'categories' AND c.household = ?1 AND c.id = json_extract(t.body, '$.categoryId')
LEFT JOIN documents a ON a.tbl = 'accounts' AND a.id = t.account
WHERE t.tbl = 'transactions' AND t.household = ?1 AND t.day >= ?2 AND t.day <= ?3
  AND (t.account IS NULL OR t.account NOT IN (SELECT value FROM json_each(?4)))
  AND json_extract(t.body, '$.type') = 'Expense' AND round(json_extract(t.body, '$.amount') * 100) <= -2500
  AND json_extract(t.body, '$.categorizationDecision.resolution') = 'automatic'
  AND NOT coalesce(json_extract(t.body, '$.isTransfer'), 0) AND coalesce(json_extract(t.body, '$.linkedTransactionId'), '') = ''
  AND NOT coalesce(json_extract(t.body, '$.isCategorySplit'), 0)
  AND NOT coalesce(json_extract(c.body, '$.isSystem'), 0) AND coalesce(json_extract(c.body, '$.type'), 'Expense') = 'Expense'
  AND lower(trim(json_extract(c.body, '$.name'), ' ' || char(9) || char(10) || char(13))) <> 'uncategorized'
  AND EXISTS (SELECT 1 FROM budgeted)
  AND c.id NOT IN (SELECT category FROM budgeted
                   WHERE personal = (coalesce(json_extract(a.body, '$.visibility'), '') = 'private'))
ORDER BY round(json_extract(t.body, '$.amount') * 100), t.day DESC, t.id)");
            // Parameter 5 is the bare month for the budgets, while 2 and 3 are day limits for the
            // transactions. The "-31" works in any month, as the days are compared as text.
            st.bind(1, demo).bind(2, month + s("-01")).bind(3, month + s("-31")).bind(4, hiddenAccounts()).bind(5, month).bind(6, s("owner1"));
            while (st.step() == SqliteStatement::Step::Row)
                charges.append(st.text(0));
        });
        for (const auto &value : look.value(s("charges")).toArray()) {
            const QJsonObject c = value.toObject();
            shownCharges.append(c.value(s("transactionId")).toString() + u' ' + QString::number(centsOf(c.value(s("amount")).toDouble()))
                                + u' ' + c.value(s("date")).toString());
        }
        // Joining the lists into one string compares content and order together, and a failure
        // prints both lists in full. The text of each entry must therefore be built the same way
        // on both sides.
        EXPECT_EQ(shownCharges.join(u"; ").toStdString(), charges.join(u"; ").toStdString()) << what << ": the charges";

        // Each running, confirmed income series the recurring page lists, with the refunds its
        // rows hold.
        std::map<QString, qint64> refunds;
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            // Groups by the first column, the series id, so the map gets one number per series. A
            // series without refunds has no entry at all, which is why count() below is enough to
            // pick out the ones that matter.
            SqliteStatement st = r.db.prepare(R"(
SELECT json_extract(body, '$.recurringSeriesId'), count(*) FROM documents
WHERE tbl = 'transactions' AND household = ?1
  AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?2)))
  AND json_extract(body, '$.type') = 'Refund/Return' AND coalesce(json_extract(body, '$.recurringSeriesId'), '') <> ''
GROUP BY 1)");
            st.bind(1, demo).bind(2, hiddenAccounts());
            while (st.step() == SqliteStatement::Step::Row)
                refunds[st.text(0)] = qint64(st.real(1));
        });
        QStringList series, shownSeries;
        // The expected list follows the order of the recurring page, so the second look has to
        // list its series in that order too. A series with a `lifecycle` field is not treated as
        // running.
        for (const auto &value : shown("recurring:listRecurringSeries").toArray()) {
            const QJsonObject item = value.toObject();
            const QString id = item.value(s("_id")).toString();
            if (item.value(s("direction")).toString() == s("inflow") && item.value(s("status")).toString() == s("confirmed")
                && !item.contains(s("lifecycle")) && item.value(s("kind")).toString() != s("transfer") && refunds.count(id))
                series.append(id + u' ' + QString::number(refunds.at(id)) + u' ' + QString::number(centsOf(item.value(s("latestAmount")).toDouble())));
        }
        for (const auto &value : look.value(s("series")).toArray()) {
            const QJsonObject item = value.toObject();
            shownSeries.append(item.value(s("seriesId")).toString() + u' ' + QString::number(item.value(s("refundCount")).toInteger())
                               + u' ' + QString::number(centsOf(item.value(s("amount")).toDouble())));
        }
        EXPECT_EQ(shownSeries.join(u"; ").toStdString(), series.join(u"; ").toStdString()) << what << ": the income series booked as refunds";
    }

    // The household's recent contributions, newest first, as the savings page's activity and
    // its month's total read them: those of the goals the owner sees, by plain SQL.
    void expectRecentContributionsHold(const char *stage)
    {
        // A small limit checks that the newest ones are chosen, and the larger ones that the rest
        // follow in the right order.
        for (const int limit : {5, 50, 200}) {
            QStringList stored, listed;
            backend->store().read([&](const LocalDocumentStore::Reading &r) {
                // Contributions on the same day are ordered by id, newest id first. Without that
                // second key, the ones at the limit could differ from run to run. A contribution
                // without a transaction gets "-", as it does on the listed side, so that both
                // texts keep the same shape.
                SqliteStatement st = r.db.prepare(R"(
SELECT c.id || ' ' || CAST(round(json_extract(c.body, '$.amount') * 100) AS INTEGER) || ' ' || json_extract(c.body, '$.date')
       || ' ' || json_extract(g.body, '$.name') || ' ' || coalesce(json_extract(c.body, '$.transactionId'), '-')
FROM documents c JOIN documents g ON g.tbl = 'savingsGoals' AND g.household = ?1 AND g.id = json_extract(c.body, '$.goalId')
WHERE c.tbl = 'savingsContributions' AND c.household = ?1
  AND coalesce(json_extract(g.body, '$.accountId'), '') NOT IN (SELECT value FROM json_each(?2))
ORDER BY json_extract(c.body, '$.date') DESC, c.id DESC LIMIT ?3)");
                st.bind(1, demo).bind(2, hiddenAccounts()).bind(3, qint64(limit));
                while (st.step() == SqliteStatement::Step::Row)
                    stored.append(st.text(0));
            });
            for (const auto &value : shown("savingsGoals:getAllContributions", {{s("limit"), limit}}).toArray()) {
                const QJsonObject c = value.toObject();
                listed.append(c.value(s("_id")).toString() + u' ' + QString::number(centsOf(c.value(s("amount")).toDouble())) + u' '
                              + c.value(s("date")).toString() + u' ' + c.value(s("goalName")).toString() + u' '
                              + c.value(s("transactionId")).toString(s("-")));
            }
            EXPECT_EQ(listed.join(u"; ").toStdString(), stored.join(u"; ").toStdString())
                << stage << ": the " << limit << " most recent contributions";
        }
    }

    void expectAgrees(const std::vector<Figure> &figures, const char *stage)
    {
        // Uses EXPECT and not ASSERT, so one run reports every figure that differs, on every page,
        // and not just the first.
        for (const auto &f : figures)
            for (const auto &[where, value] : f.shown)
                EXPECT_EQ(value, f.ledger) << stage << ": " << f.name << " on " << where << " (cents)";
    }

    void expectAllAgree(const char *stage)
    {
        const QDate day = QDateTime::fromMSecsSinceEpoch(nowMs).date();
        // Going back a month from the 31st is limited to the shorter month's last day, so 31 March
        // gives a day in February and the text "yyyy-MM" is still right.
        for (const QDate month : {day, day.addMonths(-1)}) {
            expectAgrees(figuresOf(month.toString(s("yyyy-MM"))), stage);
            expectSecondLookHolds(month.toString(s("yyyy-MM")), stage);
        }
        expectAgrees(householdFigures(), stage);
        expectRecentContributionsHold(stage);
        expectUpcomingHolds(stage);
    }

    // ---- what changes the ledger ----

    void linkSandboxBank()
    {
        // Follows the same path as a member would: ask for a link token, finish the session at the
        // sandbox bank, then exchange the public token. Finishing the session writes to the store,
        // so it happens inside the server's write().
        const QString link = ok(owner->act("plaid:createLinkToken", {{s("platform"), s("web")}}), "link token").toString();
        std::optional<QString> token;
        // ASSERT only leaves this helper, not the test that called it. The token is checked
        // separately, because the write can succeed without giving one.
        ASSERT_TRUE(backend->server().write([&] { token = completeLinkSession(backend->store(), link, s("ins_lakeside"), nowMs); }));
        ASSERT_TRUE(token);
        ok(owner->act("plaid:exchangePublicToken", {{s("publicToken"), *token}}), "exchange");
        // Runs the backfill by hand, as SetUp() turned the automatic one off. It goes on while
        // step() returns more than 0, and the limit of 50 keeps it from running forever if that
        // never changes.
        for (int step = 0; step < 50 && backend->bankBackfills().step() > 0; ++step) {
        }
    }

    void importRows()
    {
        // The rows cover one case each: an expense and a refund in the same category, income
        // without a category, an expense without one in the month before, and one that falls two
        // months back. Days in the current month are limited to today, so early in the month the
        // first three may share a date.
        const QJsonArray rows{
            QJsonObject{{s("date"), dayOfThisMonth(10)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Expense")},
                        {s("amount"), -42.17}, {s("category"), s("Groceries")}, {s("description"), s("Corner shop")}},
            QJsonObject{{s("date"), dayOfThisMonth(11)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Refund/Return")},
                        {s("amount"), 12.5}, {s("category"), s("Groceries")}, {s("description"), s("Corner shop refund")}},
            QJsonObject{{s("date"), dayOfThisMonth(12)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Income")},
                        {s("amount"), 310.0}, {s("description"), s("Side gig")}},
            QJsonObject{{s("date"), dayOfMonthBefore(1, 20)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Expense")},
                        {s("amount"), -19.99}, {s("description"), s("Unknown shop")}},
            // The demo's closed month: refused.
            QJsonObject{{s("date"), dayOfMonthBefore(2, 20)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Expense")},
                        {s("amount"), -23.45}, {s("description"), s("Hardware Haven")}},
        };
        // The import runs in two calls: the session is created first, and its id ties the rows to
        // it. The number of rows stated here is that of the array sent next, including the one
        // that will be refused.
        const QString session = ok(owner->mutate("imports:createImportSession", {{s("importType"), s("transactions")},
                                                                                 {s("fileName"), s("bank.csv")},
                                                                                 {s("totalRows"), double(rows.size())}}),
                                   "session").toString();
        ok(owner->mutate("imports:importTransactions", {{s("importId"), session}, {s("transactions"), rows}}), "import");
    }

    // One of this month's expenses (last month's, early on the first) split in two, its second
    // line naming no category; its id.
    QString splitWithALineOfNoCategory()
    {
        QString id;
        QJsonObject row;
        for (const QString &month : {thisMonth(), todayDate().addMonths(-1).toString(s("yyyy-MM"))}) {
            // Takes the first expense that is over 20.00, not split yet, has a category and isn't
            // in the future. The size leaves both parts well above a cent, and the existing
            // category is what the first line keeps.
            for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).inMonth(month)))
                if (t.value(s("type")).toString() == s("Expense") && t.value(s("amount")).toDouble() < -20 && !t.value(s("isCategorySplit")).toBool()
                    && !t.value(s("categoryId")).toString().isEmpty() && t.value(s("date")).toString() <= today()) {
                    row = t;
                    break;
                }
            if (!row.isEmpty())
                break;
        }
        // ASSERT can't be used here, since it returns without a value and this method returns a
        // string.
        EXPECT_FALSE(row.isEmpty()) << "no expense to split";
        id = row.value(s("_id")).toString();
        // The first part is 30 percent, rounded to cents: -84.50 * 30 is -2535, so -25.35. The
        // second line takes the remainder, -59.15, rather than its own 70 percent, so the two
        // always add up to the original amount.
        const double amount = row.value(s("amount")).toDouble(), part = std::round(amount * 30) / 100;
        const QJsonArray lines{QJsonObject{{s("categoryId"), row.value(s("categoryId"))}, {s("amount"), part}},
                               QJsonObject{{s("categoryId"), s("")}, {s("amount"), std::round((amount - part) * 100) / 100}}};
        // Written straight to the store, which puts a line with an empty category into the ledger
        // without depending on whether a function would accept one.
        EXPECT_TRUE(backend->server().write([&] {
            backend->store().patch(s("transactions"), id, {{s("categoryLines"), lines}, {s("isCategorySplit"), true}});
        }));
        return id;
    }

    // The one clock of the test, in milliseconds since the epoch. SetUp() fills it, and today(),
    // the month windows, the assistant's day and the link session are taken from it.
    qint64 nowMs = 0;
};

TEST_F(LedgerAuditTest, EveryPageShowsTheLedgersFiguresOnTheDemoAfterABankLinkAndAfterAnImport)
{
    // The stages build on each other, each one adding to the same household. The check before any
    // change shows whether a later failure comes from the demo data or from the step just made.
    expectAllAgree("the demo household");
    const QString split = splitWithALineOfNoCategory();
    expectAllAgree("after a split line of no category");
    // The Uncategorized category lists the row its line puts there.
    bool listed = false;
    // A null cursor asks for the first page, and only that page of up to 200 rows is searched. The
    // row's own category is a different one, so it can be found here only through its second line.
    for (const auto &row : shown("transactions:getTransactionsByCategory",
                                 {{s("categoryId"), uncategorized()}, {s("paginationOpts"), QJsonObject{{s("numItems"), 200}, {s("cursor"), QJsonValue()}}}})
                               .toObject().value(s("page")).toArray())
        listed = listed || row.toObject().value(s("_id")).toString() == split;
    // The totals could agree even if the list missed the row, so finding it is checked separately.
    EXPECT_TRUE(listed);
    linkSandboxBank();
    expectAllAgree("after a bank link");
    importRows();
    expectAllAgree("after an import");
    // Investment income counted: this month's dividend is income on every page.
    QString brokerage;
    for (const auto &a : backend->store().select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
        if (a.value(s("name")).toString() == s("Index Fund Brokerage"))
            brokerage = a.value(s("_id")).toString();
    // Without the account the dividend below would be stored on no account, so the test stops here
    // rather than failing later for a less clear reason.
    ASSERT_FALSE(brokerage.isEmpty());
    // Taken before the row is added and before the setting changes, so the difference includes the
    // effect of both.
    const qint64 incomeBefore = ledgerMonth(thisMonth()).income;
    EXPECT_TRUE(backend->server().write([&] {
        backend->store().insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), brokerage}, {s("type"), s("Investment")},
                                                    {s("amount"), 61.4}, {s("description"), s("Dividend")}, {s("date"), dayOfThisMonth(7)},
                                                    {s("month"), thisMonth()}, {s("reviewStatus"), s("reviewed")}});
    }));
    ok(owner->mutate("investmentActivity:setCountInvestmentIncome", {{s("value"), true}}), "count investment income");
    // At least, not exactly, 61.40 more: the setting applies to the household, so other investment
    // rows in the month may start to count as well.
    EXPECT_GE(ledgerMonth(thisMonth()).income, incomeBefore + 6140);
    expectAllAgree("with investment income counted");
}

// One account's money is in one goal at a time: the goals on an account hold no more than the
// account together, and the savings total (the dashboard's) counts each dollar once, on the demo
// and after money added to a goal, a new goal that follows the checking account and a deposit
// split over goals.
TEST_F(LedgerAuditTest, TheGoalsOnAnAccountHoldNoMoreThanItAndTheTotalCountsEachDollarOnce)
{
    // Checks two rules from the functions' own answers, then compares every household figure with
    // the ledger. It reads everything again on each call, so it can be used after every change.
    const auto expectEnvelopesHold = [&](const char *stage) {
        const auto balances = ledgerBalances();
        std::map<QString, qint64> held; // by account
        qint64 saved = 0;
        for (const auto &value : shown("savingsGoals:getSavingsGoals").toArray()) {
            const QJsonObject goal = value.toObject();
            // Goals without an account all fall under an empty key. They are part of `saved`, but
            // since the ledger has no such account, no limit is checked for them.
            held[goal.value(s("accountId")).toString()] += centsOf(goal.value(s("currentAmount")).toDouble());
            saved += centsOf(goal.value(s("currentAmount")).toDouble());
        }
        for (const auto &[account, cents] : held) {
            // Accounts with a valuation are not in the ledger's map, so there is no balance here
            // to hold their goals against. For an overdrawn account the limit is 0, so its goals
            // may hold nothing.
            if (balances.count(account)) {
                EXPECT_LE(cents, std::max<qint64>(0, balances.at(account))) << stage << ": the goals on " << account.toStdString();
            }
        }
        EXPECT_EQ(centsOf(shown("savingsGoals:getSavingsGoalSummary").toObject().value(s("totalSaved")).toDouble()), saved) << stage;
        expectAgrees(householdFigures(), stage);
    };
    expectEnvelopesHold("the demo household");
    // The changes below need ids, and the demo's goals are known here by name.
    QHash<QString, QString> goals;
    for (const auto &value : shown("savingsGoals:getSavingsGoals").toArray())
        goals.insert(value.toObject().value(s("name")).toString(), value.toObject().value(s("_id")).toString());
    ok(owner->mutate("savingsGoals:addManualContribution", {{s("goalId"), goals.value(s("Emergency fund"))}, {s("amount"), 75},
                                                            {s("date"), today()}}),
       "contribution");
    expectEnvelopesHold("after money added to a goal beside one that follows its account");
    // Created with the existing balance included, so this goal claims the account's money at once.
    // That is the case in which a dollar could be counted both here and in another goal on the
    // same account.
    ok(owner->mutate("savingsGoals:createSavingsGoal", {{s("name"), s("New roof")}, {s("targetAmount"), 12000},
                                                        {s("accountId"), id("accounts", "Everyday Checking")},
                                                        {s("fundingMode"), s("accountBalance")}, {s("includeExistingBalance"), true}}),
       "new goal");
    expectEnvelopesHold("after a goal that follows the checking account");
    QString paycheck, paid;
    // Finds the latest payroll deposit. The dates are ISO text, so the greater string is the later
    // day, and starting from an empty string lets the first match in.
    for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo)))
        if (t.value(s("description")).toString() == s("ACME CORP PAYROLL") && t.value(s("date")).toString() > paid) {
            paycheck = t.value(s("_id")).toString();
            paid = t.value(s("date")).toString();
        }
    // 900.00 and 300.00 are given in one call, so both parts come out of the same deposit.
    // householdFigures() afterwards finds it among its deposits and checks the room it has left.
    ok(owner->mutate("savingsGoals:allocateTransactionToGoals",
                     {{s("transactionId"), paycheck},
                      {s("allocations"), QJsonArray{QJsonObject{{s("goalId"), goals.value(s("Emergency fund"))}, {s("amount"), 900}},
                                                    QJsonObject{{s("goalId"), goals.value(s("Summer trip"))}, {s("amount"), 300}}}}}),
       "split");
    expectEnvelopesHold("after a paycheck split over goals");
}

} // namespace

namespace {

// A bank's history and a file's rows come in through the one intake: the household's rules file
// what they match (whatever its capitalisation), the rest waits for review, and the review count
// and the uncategorized nudge count the new rows. None comes into a closed month on an account
// it was closed with; the bank's history of an account that came after it does, and the month
// is reported drifted.
TEST_F(LedgerAuditTest, NewRowsFromABankAndAFileAreFiledByTheRulesOrWaitForReview)
{
    // Only months whose close is sealed count as closed; a close in any other state doesn't
    // protect its month.
    QSet<QString> closed;
    for (const auto &c : backend->store().select(DocumentQuery::from(s("monthlyCloses")).inHousehold(demo)))
        if (c.value(s("status")).toString() == s("sealed"))
            closed.insert(c.value(s("month")).toString());
    ASSERT_TRUE(closed.contains(closedMonth()));
    // Read before any new row comes in, so that the change in the closed month can be compared
    // with the new rows found in it.
    const LedgerMonth closedBefore = ledgerMonth(closedMonth());
    const QString household = id("categories", "Household");
    // Spelled differently from the merchant name in the rows, so a comparison that minds capitals
    // would file nothing and fail below. The rule has to exist before the intake, as it is the new
    // rows it should act on.
    ok(owner->mutate("review:createRule", {{s("matchType"), s("merchant")}, {s("matchValue"), s("hardware HAVEN")},
                                           {s("action"), s("category")}, {s("categoryId"), household}}),
       "rule");
    const auto rows = [&] { return backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo)); };
    // Both sets are taken before the bank is linked. They are what tells new rows from old ones,
    // and an account the household already had from one the link brought in.
    QSet<QString> before, heldAccounts;
    for (const auto &t : rows())
        before.insert(t.value(s("_id")).toString());
    for (const auto &a : backend->store().select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
        heldAccounts.insert(a.value(s("_id")).toString());
    const double pendingBefore = shown("review:getReviewCounts").toObject().value(s("pending")).toDouble();

    linkSandboxBank();
    importRows();
    int filed = 0, waiting = 0;
    qint64 closedSpent = 0, closedIncome = 0; // of the new rows in the closed month
    for (const auto &t : rows()) {
        // Rows that were there before are skipped, so the demo's own reviewed and pending rows
        // don't affect the counts.
        if (before.contains(t.value(s("_id")).toString()))
            continue;
        const bool hardware = t.value(s("merchantName")).toString() == s("Hardware Haven");
        const bool byRule = t.value(s("categorizationDecision")).toObject().value(s("source")).toString() == s("explicit_rule");
        const QString status = t.value(s("reviewStatus")).toString();
        const std::string what = (t.value(s("date")).toString() + u' ' + t.value(s("description")).toString()).toStdString();
        // The first seven characters of an ISO day are its month: "2024-03-15" gives "2024-03",
        // the form in which the closes store it.
        if (closed.contains(t.value(s("date")).toString().left(7))) {
            EXPECT_FALSE(heldAccounts.contains(t.value(s("accountId")).toString())) << what << ": in a closed month on an account it held";
            const auto cents = std::llround(t.value(s("amount")).toDouble() * 100);
            // Expenses are stored as negative amounts and turned positive here, as in LedgerMonth.
            // Rows of any other type than Expense and Income add nothing to these sums.
            closedSpent += t.value(s("type")).toString() == s("Expense") ? -cents : 0;
            closedIncome += t.value(s("type")).toString() == s("Income") ? cents : 0;
        }
        // There are just two outcomes: a row that a rule filed is reviewed, and every other new
        // row is pending. None may be both filed by something else and reviewed.
        EXPECT_EQ(status, s(byRule ? "reviewed" : "pending")) << what;
        if (hardware) {
            ++filed;
            EXPECT_TRUE(byRule) << what;
            EXPECT_EQ(t.value(s("categoryId")).toString(), household) << what;
        }
        waiting += byRule ? 0 : 1;
    }
    // These lower limits make sure the loop had something to check. With no new rows, every check
    // inside it would pass without having tested anything.
    EXPECT_GT(filed, 10);
    EXPECT_GT(waiting, 100);
    // The count has to rise by exactly the rows left waiting, so a row filed by the rule must not
    // be counted.
    EXPECT_EQ(shown("review:getReviewCounts").toObject().value(s("pending")).toDouble(), pendingBefore + waiting);
    const LedgerMonth closedAfter = ledgerMonth(closedMonth());
    // The bank's history must reach into the closed month, otherwise the two comparisons below
    // would hold without any change and the drift would have no cause.
    EXPECT_GT(closedSpent, 0);
    EXPECT_EQ(closedAfter.spent, closedBefore.spent + closedSpent);
    EXPECT_EQ(closedAfter.income, closedBefore.income + closedIncome);
    QStringList drifted;
    for (const auto &d : shown("monthlyClose:getCloseReadiness", {{s("today"), today()}}).toObject().value(s("driftedMonths")).toArray())
        drifted.append(d.toObject().value(s("month")).toString());
    // Compares the whole list, so the month must be reported once and no other month may be named.
    EXPECT_EQ(drifted, QStringList{closedMonth()});
    expectAllAgree("after the intake");
}

} // namespace
