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

#include "features/settings/export/records/SettingsJSONValueCodec.h"
#include "features/settings/export/rules/SettingsCsvExport.h"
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
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace fenlark::localbackend {

// Named: in a unity build the anonymous namespaces of several files are one.
namespace pagesaudit {

using fixture::s;

// Rounds to the nearest cent and does not cut off, because a product such as 19.99 * 100 can land
// a hair below 1999 in binary floating point and would then lose a cent. Every comparison between
// the two sides is made on whole cents.
qint64 centsOf(double amount) { return std::llround(amount * 100.0); }
// A missing or non-numeric JSON value reads as 0 here, which would agree with a ledger figure of
// zero. Where a missing key has to count as a difference, the callers test for the key first and
// use kNotShown.
qint64 centsOf(const QJsonValue &value) { return centsOf(value.toDouble()); }

// The first dollar amount of a text in cents, below zero when written "($5.00)" or "-$5.00"; none
// without one.
std::optional<qint64> amountIn(const QString &text)
{
    // The sign counts only directly before the dollar sign, and two decimals are required, so "$5"
    // does not match. From "($1,234.50)" the groups are "(" and "1,234.50", which gives -123450.
    const auto m = QRegularExpression(s("(\\(|-)?\\$([\\d,]+\\.\\d\\d)")).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 cents = std::llround(QString(m.captured(2)).remove(u',').toDouble() * 100);
    return m.captured(1).isEmpty() ? cents : -cents;
}

// Every dollar amount of a text in cents, in order.
std::vector<qint64> amountsIn(const QString &text)
{
    // The sign is dropped here on purpose of the pattern: "($5.00)" gives 500, not -500. A caller
    // that needs the direction takes it from the wording of the text, as categoryFigures does for
    // the month's net.
    std::vector<qint64> out;
    auto it = QRegularExpression(s("\\$([\\d,]+\\.\\d\\d)")).globalMatch(text);
    while (it.hasNext())
        out.push_back(std::llround(QString(it.next().captured(1)).remove(u',').toDouble() * 100));
    return out;
}

// The CSV file of the household's records, as the settings page writes it from the export:
// each section's rows by its title, each row its cells by column.
using CsvRow = std::map<QString, QString>;
// Runs the export through the same decode and CSV writer as the settings page, then parses the
// text back. It works in two passes: the characters become lines of cells, then the lines become
// titled sections. Without a file it fails the test and returns no sections, so the lookups by the
// callers end in kNotShown.
std::map<QString, std::vector<CsvRow>> csvSections(const QJsonObject &exported)
{
    const QByteArray json = QJsonDocument(exported).toJson(QJsonDocument::Compact);
    const auto payload = records::decode<settings::SettingsJSONValue>(std::string_view(json.constData(), std::size_t(json.size())));
    const std::optional<std::string> file = payload ? settings::makeSettingsCSV(*payload) : std::nullopt;
    if (!file) {
        ADD_FAILURE() << "no CSV file";
        return {};
    }
    // Lines of cells, a quoted cell holding commas, quotes and line breaks.
    std::vector<QStringList> lines(1);
    // The parser's whole state is the cell being gathered and whether it is inside quotes. `lines`
    // starts with one empty line, so lines.back() is valid from the first character on.
    QString cell;
    bool quoted = false;
    const QString text = QString::fromStdString(*file);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, and the extra ++i steps over its
            // second half. The cell "a ""b"", c" in the file is read as a "b", c. This test must
            // come before the closing one, or the first of the two quotes would end the cell.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                cell += c, ++i;
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            // std::exchange hands the cell over and leaves an empty one behind, so the next cell
            // starts clean. Two commas in a row give an empty cell, which keeps later cells under
            // their own columns.
            lines.back().append(std::exchange(cell, {}));
        } else if (c == u'\n') {
            // A line break outside quotes ends both the cell and the line. A file that ends with a
            // break therefore leaves one more line holding a single empty cell, which the second
            // pass takes for a blank line.
            lines.back().append(std::exchange(cell, {}));
            lines.emplace_back();
        } else {
            cell += c;
        }
    }
    // The last cell has no comma or break after it, so it is added here.
    lines.back().append(cell);
    std::map<QString, std::vector<CsvRow>> out;
    QString title;
    QStringList columns;
    for (const QStringList &line : lines) {
        // A blank line is one empty cell, not a line of none, because the first pass appends at
        // least one cell to each line. It ends the section by clearing its title.
        if (line.size() == 1 && line.first().isEmpty()) {
            title.clear();
        } else if (line.size() == 1 && line.first().startsWith(u"=== ")) {
            // Cuts the four characters "=== " from the front and " ===" from the back: "===
            // ACCOUNTS ===" has 16 characters, so mid(4, 8) leaves "ACCOUNTS". Clearing the
            // columns makes the next line the section's header.
            title = line.first().mid(4, line.first().size() - 8);
            columns.clear();
        } else if (columns.isEmpty()) {
            columns = line;
        } else {
            // The row is built from the header, not from the line: a short line gets empty cells
            // for what it lacks, and cells beyond the last column are dropped.
            CsvRow row;
            for (qsizetype i = 0; i < columns.size(); ++i)
                row[columns[i]] = i < line.size() ? line[i] : QString();
            out[title].push_back(std::move(row));
        }
    }
    return out;
}

// A column the section does not have reads as empty text, the same as an empty cell.
QString csvCell(const CsvRow &row, const char *column)
{
    const auto it = row.find(s(column));
    return it == row.end() ? QString() : it->second;
}

// An empty cell, a text that is not a number and a column that is not there all give the lowest
// qint64, the value of kNotShown. `number` stays false in each of these cases, so a blank amount
// is not mistaken for zero.
qint64 csvCents(const CsvRow &row, const char *column)
{
    const auto it = row.find(s(column));
    bool number = false;
    const double value = it == row.end() ? 0 : it->second.toDouble(&number);
    return number ? centsOf(value) : std::numeric_limits<qint64>::min();
}

// A value a function does not show at all: it differs from every figure.
constexpr qint64 kNotShown = std::numeric_limits<qint64>::min();

// One account as the stored rows hold it: its opening balance, what its rows come to each day and
// its recorded values (oldest first; of one day, the last by id counts).
struct LedgerAccount {
    QString id, name, type, syncProvider;
    bool active = true;
    // Empty when the stored account has no bank balance, which differs from a bank balance of
    // zero: the bank check is worked out only when there is a value.
    std::optional<qint64> providerBalance;
    qint64 opening = 0;
    QString openingDate;
    // The keys are ISO days, so the map's text order is the order of time and begin() is the first
    // day with a row. Each amount is the day's sum in cents.
    std::map<QString, qint64> rowsByDay;
    // Must stay sorted by day and then by id, as ledgerAccounts fills it: at() lets the last
    // matching value win, and start() and endOf() take the front one as the earliest.
    std::vector<std::pair<QString, qint64>> values;

    // The bank check in monthCloseFigures is asked only for accounts of these providers; any other
    // account is passed over there.
    bool isSynced() const { return syncProvider == s("plaid") || syncProvider == s("mx") || syncProvider == s("financekit"); }
    // The day from which it has a balance: its opening day, else its first row or value.
    QString start() const
    {
        // Days are compared as text throughout, which holds only for the plain ten-character form.
        // An opening day that is not a real date, or that has more text after it, is ignored and
        // the first row or value decides.
        if (QDate::fromString(openingDate, Qt::ISODate).isValid() && openingDate.size() == 10)
            return openingDate;
        // Comes out empty for an account with no valid opening day, no rows and no values. The
        // investment totals leave such an account out.
        QString first = rowsByDay.empty() ? QString() : rowsByDay.begin()->first;
        if (!values.empty() && (first.isEmpty() || values.front().first < first))
            first = values.front().first;
        return first;
    }
    // Its balance at the end of `day`: the latest value recorded through the day and the rows after
    // it through the day; without one, the opening balance and every row through the day.
    qint64 at(const QString &day) const
    {
        // `from` is the day of the value in force, empty while there is none. Say the opening is
        // 10000, the 5th has a row of 500 and a value of 12000, and the 10th a row of -200. Then
        // the 4th gives 10000, the 5th gives 12000 and the 10th gives 11800.
        QString from;
        qint64 balance = opening;
        for (const auto &[valued, cents] : values)
            if (valued <= day) {
                from = valued;
                balance = cents;
            }
        // A row on the very day of the value is not added, since the value is taken as the balance
        // at that day's end; adding it would count the row twice.
        for (const auto &[rowDay, cents] : rowsByDay)
            if (rowDay <= day && (from.isEmpty() || rowDay > from))
                balance += cents;
        return balance;
    }
    // The far day sorts after any ordinary ISO day, so rows and values dated later than today
    // count in the current balance too.
    qint64 now() const { return at(s("9999-12-31")); }
    // Its balance at the end of `day`, nothing while it has not opened and holds nothing yet.
    qint64 endOf(const QString &day) const
    {
        // at() alone would give the opening balance even for days before the account opened. With
        // an opening of 50000 on 10 March and no earlier rows or values, the end of February is 0
        // here, not 50000. An earlier row or value makes the account count from that day on.
        const bool opensLater = openingDate.size() == 10 && openingDate > day;
        const bool holdsSome = (!rowsByDay.empty() && rowsByDay.begin()->first <= day) || (!values.empty() && values.front().first <= day);
        return opensLater && !holdsSome ? 0 : at(day);
    }
    // What the rows strictly later than `day` come to. The bank check takes this off the bank's
    // present balance to get back to what the bank held at a month's end.
    qint64 after(const QString &day) const
    {
        qint64 out = 0;
        for (const auto &[rowDay, cents] : rowsByDay)
            out += rowDay > day ? cents : 0;
        return out;
    }
};

// One number worked out from the stored rows and each place that shows it. Most are cents, but
// counts and months written as yyyymm use the same type. expectAllAgree reports a difference as
// the name, " on " and the place, and the planted cent test searches for those texts, so a renamed
// figure or place has to be renamed there as well.
struct Figure {
    std::string name;
    qint64 ledger = 0;
    std::vector<std::pair<std::string, qint64>> shown;
};

// `first` has to be the first day of its month, as the days are counted on from it: 1 February
// 2024 plus 28 days is the 29th.
QString monthEnd(const QDate &first) { return first.addDays(first.daysInMonth() - 1).toString(Qt::ISODate); }

// The fixture has three groups of helpers: those that read the ledger with SQL, those that pair
// each ledger figure with what the functions return, and those that change the ledger between two
// comparisons. The first group must not call the functions under test, or a mistake in them would
// show on both sides and go unseen.
class LedgerAuditPagesTest : public fixture::InboxBackendTest
{
protected:
    // On the day the run is pinned to: the figures must agree at month and year ends too.
    LedgerAuditPagesTest() { at = fenlark::testing::testNow(); }

    // `at` is set in the constructor, so it already holds the pinned time when the base class sets
    // up. The base comes first here because the backend is used right after it.
    void SetUp() override
    {
        InboxBackendTest::SetUp();
        nowMs = at.toMSecsSinceEpoch();
        // The test drives the bank's history itself: linkSandboxBank calls step() until nothing is
        // left. Work going on by itself could change the rows between the reading of the ledger
        // and the queries compared with it.
        backend->bankBackfills().setAutomatic(false);
        backend->bankBackfills().setPacing({0, 0, 0});
    }

    // The other day helpers build on this one, so the SQL, the arguments of the queries and the
    // assistant all stand on the same day, taken from nowMs.
    QDate todayDate() const { return QDateTime::fromMSecsSinceEpoch(nowMs).date(); }
    QString today() const { return todayDate().toString(Qt::ISODate); }
    QDate thisMonth() const { return QDate(todayDate().year(), todayDate().month(), 1); }
    // Day `n` of this month, or today when that is later than today.
    QString dayOfThisMonth(int n) const { return std::min(todayDate(), thisMonth().addDays(n - 1)).toString(Qt::ISODate); }
    // Day `n` of the month `back` months before this one.
    QString dayOfMonthBefore(int back, int n) const
    {
        // A day the month does not have becomes its last one: day 31 of a February with 28 days
        // gives min(31, 28) - 1 = 27 days after the 1st, the 28th.
        const QDate first = thisMonth().addMonths(-back);
        return first.addDays(std::min(n, first.daysInMonth()) - 1).toString(Qt::ISODate);
    }

    // The queries run as the owner, so the ledger side has to leave out the accounts hidden from
    // that member before the two can agree.
    QJsonValue shown(const char *function, const QJsonObject &args = {}) { return ok(owner->query(function, args), function); }

    // Calls the assistant directly with a context for owner1, not through a query. It is given the
    // same nowMs and day as the rest, so "this month" means the same in its replies as in the SQL.
    assistant::Reply asked(const QString &question)
    {
        CallContext ctx{backend->store(), backend->tokens(), Identity{s("owner1"), 0}, demo, s("owner"), nowMs};
        return assistant::answer(ctx, {question, todayDate(), s("UTC"), std::nullopt});
    }

    // ---- the ledger, by plain SQL ----

    template<class Row>
    void sql(const char *text, const std::function<void(SqliteStatement &)> &bind, const Row &row)
    {
        // `bind` runs once before the first step and `row` once for each result row. Parameters
        // are numbered from 1 and columns from 0.
        backend->store().read([&](const LocalDocumentStore::Reading &r) {
            SqliteStatement st = r.db.prepare(text);
            bind(st);
            while (st.step() == SqliteStatement::Step::Row)
                row(st);
        });
    }

    // The ids come back as the text of one JSON array, which the other statements open with
    // json_each in a NOT IN. A category, goal or debt figure that skipped this list would count
    // money the owner is not shown.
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
        // The accounts are read first because the two later statements only add to accounts
        // already in the map. A row or value of a hidden or deleted account finds no entry and is
        // dropped.
        std::map<QString, LedgerAccount> out;
        const QString hidden = hiddenAccounts();
        const auto bind = [&](SqliteStatement &st) { st.bind(1, demo).bind(2, hidden); };
        // An account with no isActive counts as active, and one with no opening balance opens at
        // zero. The opening is rounded to cents in SQL, so the cast to qint64 later has no
        // fraction to cut.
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
                // Tested for null before reading, so that an account without a bank balance stays
                // apart from one whose bank balance is 0.
                if (!st.isNull(5))
                    a.providerBalance = std::llround(st.real(5) * 100);
                a.opening = qint64(st.real(6));
                a.openingDate = st.text(7);
                out[a.id] = a;
            });
        // Each amount is rounded to cents before the sum, so the fractions of many doubles cannot
        // add up to a wrong cent. total() returns a floating value, 0.0 and not null when there is
        // nothing to add, hence the read as real and the cast. Rows without a date belong to no
        // day and are left out.
        sql(R"(
SELECT json_extract(body, '$.accountId'), json_extract(body, '$.date'), total(round(json_extract(body, '$.amount') * 100))
FROM documents WHERE tbl = 'transactions' AND household = ?1 AND json_extract(body, '$.date') IS NOT NULL GROUP BY 1, 2)",
            bind, [&](SqliteStatement &st) {
                if (auto it = out.find(st.text(0)); it != out.end())
                    it->second.rowsByDay[st.text(1)] += qint64(st.real(2));
            });
        // The order by day and then id is what LedgerAccount::values needs: of two values on one
        // day, the one with the higher id comes last and wins in at().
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
        // Keyed by category id. The key "" is money for which no Uncategorized category of its
        // kind exists, so both maps can hold it.
        std::map<QString, qint64> spent, income;
    };
    FoldedMonth folded(const QString &first, const QString &last)
    {
        // The types are needed before the lines are read, since a line's place depends on whether
        // its category still exists and which kind it is.
        std::map<QString, QString> types;
        QString uncategorizedSpending, uncategorizedIncome;
        for (const auto &c : backend->store().select(DocumentQuery::from(s("categories")).inHousehold(demo))) {
            const QString id = c.value(s("_id")).toString(), type = c.value(s("type")).toString(s("Expense"));
            types[id] = type;
            // The name is matched without regard to case or outer spaces, and the first category
            // of each kind is kept. One with a type other than Income or Expense is not taken,
            // even though the reference above points at the spending id for it.
            if (c.value(s("name")).toString().trimmed().compare(s("Uncategorized"), Qt::CaseInsensitive) == 0) {
                QString &into = type == s("Income") ? uncategorizedIncome : uncategorizedSpending;
                if (into.isEmpty() && (type == s("Income") || type == s("Expense")))
                    into = id;
            }
        }
        FoldedMonth out;
        // Each line gives a category with its spending and its income already in cents, so nothing
        // is multiplied by 100 here.
        sql(fixture::ledger::kLinesSql,
            [&](SqliteStatement &st) { st.bind(1, demo).bind(2, first).bind(3, last).bind(4, hiddenAccounts()); },
            [&](SqliteStatement &st) {
                const QString category = st.text(0);
                const auto type = types.find(category);
                // A line under the spending Uncategorized itself ends on the same key through
                // either branch below. A line whose category was deleted, or is of the other kind,
                // is moved there: spending filed under an income category is uncategorised
                // spending.
                const bool expense = type != types.end() && type->second == s("Expense") && category != uncategorizedSpending;
                const bool income = type != types.end() && type->second == s("Income");
                // A zero creates no entry, because the number of entries is itself compared with
                // the number of categories on the trends.
                if (const auto cents = qint64(st.real(1)))
                    out.spent[expense ? category : uncategorizedSpending] += cents;
                if (const auto cents = qint64(st.real(2)))
                    out.income[income ? category : uncategorizedIncome] += cents;
            });
        // Lines can cancel out across the month: a purchase of 5000 and its refund of -5000 leave
        // a zero entry, which would otherwise count as a category.
        std::erase_if(out.spent, [](const auto &e) { return e.second == 0; });
        std::erase_if(out.income, [](const auto &e) { return e.second == 0; });
        return out;
    }

    // ---- the figures ----

    std::vector<Figure> accountFigures(const std::map<QString, LedgerAccount> &accounts)
    {
        // Compares each account's present balance on the accounts page, in both export files and
        // in the assistant's reply, then follows the assistant's chart back through the month
        // ends.
        std::vector<Figure> out;
        std::map<QString, qint64> page, exported;
        for (const auto &v : shown("accounts:getAccounts").toArray())
            page[v.toObject().value(s("_id")).toString()] = centsOf(v.toObject().value(s("currentBalance")));
        const QJsonObject file = shown("users:exportUserDataBase").toObject();
        std::map<QString, qint64> csv;
        // Not const, because operator[] is used to reach the section. A section the file lacks
        // comes out empty, and each account then reads as not shown.
        auto sections = csvSections(file);
        for (const CsvRow &row : sections[s("ACCOUNTS")])
            csv[csvCell(row, "accountId")] = csvCents(row, "currentBalance");
        for (const auto &v : file.value(s("accounts")).toArray()) {
            const QJsonObject a = v.toObject();
            // Tests for the key first: an exported account without its balance must fail even when
            // the ledger's balance is 0.
            exported[a.value(s("_id")).toString()] = a.contains(s("currentBalance")) ? centsOf(a.value(s("currentBalance"))) : kNotShown;
        }
        // An account the page leaves out gives kNotShown, so it fails under its own name and does
        // not go unnoticed.
        const auto get = [](const std::map<QString, qint64> &by, const QString &id) {
            const auto it = by.find(id);
            return it == by.end() ? kNotShown : it->second;
        };
        for (const auto &[id, a] : accounts) {
            Figure f{"balance of " + a.name.toStdString(), a.now(),
                     {{"accounts", get(page, id)}, {"export", get(exported, id)}, {"csv export", get(csv, id)}}};
            // The assistant names it and follows it to each of the five months' ends before this one.
            const assistant::Reply reply = asked(s("What is the balance of %1?").arg(a.name));
            // The reply's first segment must point at this account. Otherwise its amount belongs
            // to something else, so the figure counts as not shown and the chart is skipped.
            const bool named = !reply.segments.isEmpty() && reply.segments.first().toObject().value(s("id")).toString() == id;
            f.shown.push_back({"assistant", named ? amountIn(reply.text).value_or(kNotShown) : kNotShown});
            out.push_back(std::move(f));
            if (!named)
                continue;
            // The last point of the series is the balance now, and those before it are the ends of
            // the preceding months, oldest first.
            const QJsonArray points = reply.cards.first().toObject().value(s("series")).toArray().first().toObject().value(s("points")).toArray();
            for (int i = 0; i + 1 < int(points.size()); ++i) {
                // With six points in June, i = 0 goes back 4 months to 1 February and one day
                // further to 31 January; i = 4 gives 1 June less a day, 31 May. The loop stops one
                // short of the end, as the last point is compared with now() below.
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
        // These pointers lead into the caller's map, which must stay unchanged while they are
        // used. Inactive accounts and those of other types are in neither the expected total nor
        // the history.
        std::vector<const LedgerAccount *> invested;
        for (const auto &[id, a] : accounts)
            if (a.type == s("Investment") && a.active)
                invested.push_back(&a);
        const QJsonObject overview = shown("investments:getInvestmentsOverview").toObject();
        std::map<QString, qint64> values;
        for (const auto &v : overview.value(s("accounts")).toArray())
            values[v.toObject().value(s("accountId")).toString()] = centsOf(v.toObject().value(s("value")));
        // The loop below asks only for the accounts the ledger expects. This count catches a page
        // that lists one more.
        EXPECT_EQ(values.size(), invested.size()) << "the investment accounts";
        qint64 total = 0;
        QString first;
        for (const LedgerAccount *a : invested) {
            out.push_back({"investment value of " + a->name.toStdString(), a->now(),
                           {{"investments", values.count(a->id) ? values.at(a->id) : kNotShown}}});
            total += a->now();
            // The earliest start among the accounts is the day on which the total's history has to
            // begin. An account without a start has no say in it.
            if (const QString start = a->start(); !start.isEmpty() && (first.isEmpty() || start < first))
                first = start;
        }
        out.push_back({"investments total", total, {{"investments", centsOf(overview.value(s("totalValue")))}}});
        // The total on a day: each account with a balance by then, at its balance that day.
        const auto totalOn = [&](const QString &day) -> std::optional<qint64> {
            // Empty means that no account had a balance yet, which is not the same as a total of
            // 0. With one account of 50000 from 10 January and one of 20000 from 1 March, 5
            // January has no total, 1 February has 50000 and 1 March 70000.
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
        // Both end days count, so a history from the 1st to the 3rd has 3 days. Since `drawn` is
        // keyed by day, this catches a history that begins too early, which the loop over the
        // expected days would not see.
        out.push_back({"days of the investments' history", first.isEmpty() ? 0 : QDate::fromString(first, Qt::ISODate).daysTo(todayDate()) + 1,
                       {{"investments history", qint64(drawn.size())}}});
        // Walks every calendar day, also those without a row or value, so a gap in the drawn
        // history fails on its own day. With no start at all the date is invalid and the loop does
        // not run.
        for (QDate d = QDate::fromString(first, Qt::ISODate); d.isValid() && d <= todayDate(); d = d.addDays(1)) {
            const QString day = d.toString(Qt::ISODate);
            out.push_back({"investments total on " + day.toStdString(), totalOn(day).value_or(0),
                           {{"investments history", drawn.count(day) ? drawn.at(day) : kNotShown}}});
        }
        // Here the function's own points lead: each one drawn for an account is compared with that
        // account's balance on the day. A series for an account outside the ledger's map fails the
        // test, as the owner may not see it.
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
        // A month on the monthly investing section: its start and end, and its activity by kind.
        QJsonArray investedIds;
        // The ids go into the SQL below as one JSON array, opened with json_each, so one parameter
        // covers however many accounts there are.
        for (const LedgerAccount *a : invested)
            investedIds.append(a->id);
        const QString investedList = QString::fromUtf8(QJsonDocument(investedIds).toJson(QJsonDocument::Compact));
        for (const QDate &month : {thisMonth(), thisMonth().addMonths(-1)}) {
            const QJsonObject m = shown("investing:getMonthlyInvesting", {{s("month"), month.toString(s("yyyy-MM"))}}).toObject();
            // The month starts from the balance at the end of the day before it. This month is
            // still running, so its end is today; ISO days compare correctly as text, which is why
            // std::min works on the strings.
            const QString before = month.addDays(-1).toString(Qt::ISODate), end = std::min(monthEnd(month), today());
            const std::string at = " of " + month.toString(s("yyyy-MM")).toStdString();
            // A key the function leaves out becomes kNotShown. Where the ledger has no start or
            // end either, its side is kNotShown too, so the two agree only when both have nothing.
            const auto figure = [&](const char *key) { return m.contains(s(key)) ? centsOf(m.value(s(key))) : kNotShown; };
            const std::optional<qint64> start = totalOn(before), finish = totalOn(end);
            out.push_back({"investments' start" + at, start.value_or(kNotShown), {{"monthly investing", figure("startValue")}}});
            out.push_back({"investments' end" + at, finish.value_or(kNotShown), {{"monthly investing", figure("endValue")}}});
            std::map<QString, qint64> byKind;
            // Sums the month's investment rows by kind. Rows without a kind are grouped under "",
            // which keeps them out of the named figures.
            sql(R"(
SELECT coalesce(json_extract(body, '$.investmentKind'), ''), total(round(json_extract(body, '$.amount') * 100)) FROM documents
WHERE tbl = 'transactions' AND household = ?1 AND json_extract(body, '$.type') = 'Investment'
  AND json_extract(body, '$.date') BETWEEN ?2 AND ?3 AND json_extract(body, '$.accountId') IN (SELECT value FROM json_each(?4))
GROUP BY 1)",
                [&](SqliteStatement &st) { st.bind(1, demo).bind(2, month.toString(Qt::ISODate)).bind(3, monthEnd(month)).bind(4, investedList); },
                [&](SqliteStatement &st) { byKind[st.text(0)] = qint64(st.real(1)); });
            // Withdrawals are stored below zero, so adding the two gives the net: 50000 put in and
            // -20000 taken out leave 30000. A kind without rows is 0 through operator[].
            const qint64 net = byKind[s("contribution")] + byKind[s("withdrawal")];
            // The sign turns the stored amounts into the positive figures of the page:
            // withdrawals, fees and purchases are stored below zero, so -20000 becomes 20000
            // withdrawn.
            for (const auto &[key, kind, sign] : {std::tuple{"contributions", "contribution", 1}, {"withdrawals", "withdrawal", -1},
                                                  {"dividends", "dividend", 1}, {"fees", "fee", -1}, {"bought", "buy", -1}, {"sold", "sell", 1}})
                out.push_back({std::string("investments' ") + key + at, sign * byKind[s(kind)], {{"monthly investing", figure(key)}}});
            out.push_back({"investments' net invested" + at, net, {{"monthly investing", figure("netInvested")}}});
            // A change needs a balance at both ends. When both are there, what the net
            // contributions do not explain is the market's: from 1000000 to 1045000 with 30000 put
            // in, the change is 45000 and the market's part 15000.
            if (start && finish) {
                out.push_back({"investments' change" + at, *finish - *start, {{"monthly investing", figure("valueChange")}}});
                out.push_back({"investments' market change" + at, *finish - *start - net, {{"monthly investing", figure("marketChange")}}});
            }
        }
        return out;
    }

    std::vector<Figure> monthCloseFigures(const std::map<QString, LedgerAccount> &accounts)
    {
        std::vector<Figure> out;
        // Kept by account, as the badge is compared inside the loop below. An account without a
        // trust state reads as an empty object, and its badge is then not compared.
        std::map<QString, QJsonObject> trust;
        for (const auto &v : shown("accountTrust:getAccountTrustStates").toArray())
            trust[v.toObject().value(s("accountId")).toString()] = v.toObject();
        // What the bank's balance implies for a month's end, against the balance then.
        for (const auto &[id, a] : accounts) {
            if (!a.isSynced() || !a.providerBalance)
                continue;
            for (const QDate &month : {thisMonth(), thisMonth().addMonths(-1)}) {
                const QString end = monthEnd(month);
                // Taking the later rows off the bank's present balance gives what the bank held at
                // the month's end. With 100000 now and -5000 in later rows, that is 105000;
                // against a ledger of 104000 the difference is 1000.
                const qint64 difference = *a.providerBalance - a.after(end) - a.at(end);
                const QJsonObject check = shown("reconciliation:getAccountBankCheck",
                                                {{s("accountId"), id}, {s("month"), month.toString(s("yyyy-MM"))}, {s("today"), today()}})
                                              .toObject();
                // A match carries no amount and stands for 0, and a discrepancy brings its own.
                // Any other state counts as not shown, so it fails for an account whose bank
                // balance is known.
                const QString state = check.value(s("state")).toString();
                Figure f{"bank check of " + a.name.toStdString() + " for " + month.toString(s("yyyy-MM")).toStdString(), difference,
                         {{"month close", state == s("matched") ? 0 : state == s("discrepancy") ? centsOf(check.value(s("difference"))) : kNotShown}}};
                // This month the accounts page's badge tells the same drift, the other way round.
                const QString badge = trust[id].value(s("state")).toString();
                // The badge speaks of now and the check of the month's end, so they are comparable
                // only while the two balances are the same; a row dated later this month would set
                // them apart. The drift has the opposite sign, hence the minus.
                if (month == thisMonth() && a.at(end) == a.now() && (badge == s("matches") || badge == s("drifted")))
                    f.shown.push_back({"accounts trust badge", badge == s("matches") ? 0 : -centsOf(trust[id].value(s("driftAmount")))});
                out.push_back(std::move(f));
            }
        }
        // Each month a close was started for: the balance at its end, and what its cleared rows
        // leave since the last closed month.
        struct Session {
            // All sessions are read before any is judged, since each one needs to look for the
            // earlier closed session of its account.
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
            // Picks the latest closed session before this month, which need not be the month
            // directly before it. Months written as yyyy-MM compare as text in the order of time.
            const Session *closed = nullptr;
            for (const Session &other : sessions)
                if (other.account == session.account && other.status == s("closed") && other.month < session.month
                    && (!closed || other.month > closed->month))
                    closed = &other;
            // The cleared balance goes on from the last closed month's end, or from the opening
            // balance when none was closed. For May after a close in March, it starts from March's
            // end balance and adds the cleared rows from 1 April to 31 May.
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
            // What the statement says beyond the cleared rows: a statement of 105000 against
            // 104000 cleared leaves 1000, and 0 means that the month can be matched.
            out.push_back({"month close's difference" + what, session.statement - cleared,
                           {{"month close", centsOf(shownClose.value(s("liveDifference")))}}});
        }
        return out;
    }

    // The closed months on the month close: how far and how many months in a row the household
    // closed, and which closed months changed since, each seal's kept figures held against the
    // stored rows as they are: each account's balance at the month's end (nothing before it
    // opens), its rows in the month and what they come to, an account the household's close did
    // not hold with history in the month, the month's contributions, payments and budgets; only
    // what the owner may hear of.
    std::vector<Figure> sealedFigures(const std::map<QString, LedgerAccount> &accounts)
    {
        // What was kept when a month was closed, for the whole household or for one account. One
        // month can have several seals, and they are later reported under the one month.
        struct Seal {
            QString month, account; // the account of a reconciliation's, "" for the household's
            QJsonObject figures;
        };
        std::vector<Seal> seals;
        // Both kinds of close are read in one list: the household's with an empty account, an
        // account's reconciliation with its id. Closes that were begun but not finished are left
        // out by their status.
        sql(R"(
SELECT json_extract(body, '$.month'), '', json_extract(body, '$.figures') FROM documents
WHERE tbl = 'monthlyCloses' AND household = ?1 AND json_extract(body, '$.status') = 'sealed'
UNION ALL
SELECT json_extract(body, '$.month'), json_extract(body, '$.accountId'), json_extract(body, '$.figures') FROM documents
WHERE tbl = 'reconciliations' AND household = ?1 AND json_extract(body, '$.status') = 'closed')",
            [&](SqliteStatement &st) { st.bind(1, demo); },
            [&](SqliteStatement &st) { seals.push_back({st.text(0), st.text(1), QJsonDocument::fromJson(st.text(2).toUtf8()).object()}); });
        std::set<QString> household, drifted;
        // Only the household's own closes count for how far and how many months in a row were
        // closed; a single account's reconciliation does not.
        for (const Seal &seal : seals)
            if (seal.account.isEmpty())
                household.insert(seal.month);
        // Holds the hidden accounts too. It tells an account that is gone from one that exists but
        // that the owner may not see, and only the first may be reported.
        QSet<QString> everyAccount;
        sql("SELECT id FROM documents WHERE tbl = 'accounts' AND household = ?1", [&](SqliteStatement &st) { st.bind(1, demo); },
            [&](SqliteStatement &st) { everyAccount.insert(st.text(0)); });
        // Sums of the month's documents of a table by their parent, each with its account.
        const auto sums = [&](const char *text, const QString &month) {
            // The statements give one row for each document, and the rows are added up under their
            // parent's id. The account is the one of the last row read.
            std::map<QString, std::pair<qint64, QString>> out;
            sql(text, [&](SqliteStatement &st) { st.bind(1, demo).bind(2, month); },
                [&](SqliteStatement &st) {
                    auto &[cents, account] = out[st.text(0)];
                    cents += qint64(st.real(1));
                    account = st.text(2);
                });
            return out;
        };
        for (const Seal &seal : seals) {
            // A seal without kept figures has nothing to compare with, and one for an account the
            // owner cannot see must not be reported. Neither marks its month as changed.
            if (seal.figures.isEmpty() || (!seal.account.isEmpty() && !accounts.count(seal.account)))
                continue;
            const QString first = seal.month + s("-01"), last = monthEnd(QDate::fromString(first, Qt::ISODate));
            bool changed = false;
            const QJsonObject was = seal.figures.value(s("accounts")).toObject();
            for (auto it = was.begin(); it != was.end(); ++it) {
                const auto a = accounts.find(it.key());
                if (a == accounts.end()) {
                    // Gone, when it was no other member's private account.
                    const QString owner = it.value().toObject().value(s("owner")).toString();
                    // An account that is still stored but hidden is passed over without a word.
                    // One that is gone counts as a change only if it was shared or the owner's
                    // own.
                    changed = changed || (!everyAccount.contains(it.key()) && (owner.isEmpty() || owner == s("owner1")));
                    continue;
                }
                qint64 rows = 0, sum = 0;
                // The number of rows is compared as well as their sum, because a sum can survive a
                // change: one row of 1000 split into 600 and 400 still comes to 1000, but the
                // count goes from 1 to 2.
                sql(R"(
SELECT count(*), total(round(json_extract(body, '$.amount') * 100)) FROM documents
WHERE tbl = 'transactions' AND household = ?1 AND json_extract(body, '$.accountId') = ?2 AND json_extract(body, '$.date') BETWEEN ?3 AND ?4)",
                    [&](SqliteStatement &st) { st.bind(1, demo).bind(2, it.key()).bind(3, first).bind(4, last); },
                    [&](SqliteStatement &st) {
                        rows = st.integer(0);
                        sum = qint64(st.real(1));
                    });
                const QJsonObject kept = it.value().toObject();
                // The balance comes from endOf() and not at(), since the kept figures hold 0 for
                // an account that had not opened by the month's end.
                changed = changed || rows != qint64(kept.value(s("rows")).toDouble()) || sum != qint64(kept.value(s("sum")).toDouble())
                    || a->second.endOf(last) != qint64(kept.value(s("end")).toDouble());
            }
            // Looks for accounts that the household's close did not know. One counts when it has a
            // balance at the month's end or a row within the month, so an account opened later
            // with no earlier history changes nothing. An account's own seal holds just that
            // account and is not tested this way.
            if (seal.account.isEmpty() && seal.figures.contains(s("accounts")))
                for (const auto &[id, a] : accounts)
                    if (!was.contains(id) && (a.endOf(last) != 0 || std::any_of(a.rowsByDay.begin(), a.rowsByDay.end(), [&](const auto &d) {
                                                  return d.first >= first && d.first <= last;
                                              })))
                        changed = true;
            // A contribution from a deposit is its account's, one by hand its goal's.
            const auto compare = [&](const char *group, const std::map<QString, std::pair<qint64, QString>> &now) {
                // Goes through the keys of both sides, because a parent can be new since the close
                // or have lost all its documents. The missing side counts as 0: 12555 kept and
                // nothing stored now is a change.
                const QJsonObject kept = seal.figures.value(s(group)).toObject();
                std::set<QString> keys;
                for (const auto &[key, value] : now)
                    keys.insert(key);
                for (const auto &key : kept.keys())
                    keys.insert(key);
                for (const QString &key : keys) {
                    const auto it = now.find(key);
                    const QJsonObject k = kept.value(key).toObject();
                    // The account of the present documents is used when there are some, else the
                    // one kept at the close, so that a parent whose documents were deleted can
                    // still be placed.
                    const QString account = it != now.end() ? it->second.second : k.value(s("account")).toString();
                    if (!seal.account.isEmpty() && account != seal.account)
                        continue;
                    const QString owner = k.value(s("owner")).toString();
                    // Leaves out what belongs to another member: an account that exists but is
                    // hidden from the owner, or an entry with another owner's id. Reporting the
                    // month for such a change would give away that it happened.
                    if ((!account.isEmpty() && !accounts.count(account) && everyAccount.contains(account)) || (!owner.isEmpty() && owner != s("owner1")))
                        continue;
                    changed = changed || (it == now.end() ? 0 : it->second.first) != qint64(k.value(s("cents")).toDouble());
                }
            };
            // The account is the contribution's own, else its goal's, else empty. The left join
            // keeps contributions whose goal was deleted, so they still count in the month's sum.
            compare("goals", sums(R"(
SELECT json_extract(c.body, '$.goalId'), round(json_extract(c.body, '$.amount') * 100),
       coalesce(json_extract(c.body, '$.accountId'), json_extract(g.body, '$.accountId'), '')
FROM documents c LEFT JOIN documents g ON g.tbl = 'savingsGoals' AND g.id = json_extract(c.body, '$.goalId')
WHERE c.tbl = 'savingsContributions' AND c.household = ?1 AND substr(json_extract(c.body, '$.date'), 1, 7) = ?2)",
                                  seal.month));
            // A payment has its account through the debt. A debt without an account gives "",
            // which only the household's seal compares.
            compare("debts", sums(R"(
SELECT json_extract(p.body, '$.debtId'), round(json_extract(p.body, '$.amount') * 100), coalesce(json_extract(d.body, '$.accountId'), '')
FROM documents p LEFT JOIN documents d ON d.tbl = 'debts' AND d.id = json_extract(p.body, '$.debtId')
WHERE p.tbl = 'debtPayments' AND p.household = ?1 AND substr(json_extract(p.body, '$.date'), 1, 7) = ?2)",
                                  seal.month));
            // Budgets belong to no account, so only the household's seal holds them. A personal
            // budget gets the key "category|user", which keeps it apart from the shared one of the
            // same category and from other members' budgets.
            if (seal.account.isEmpty())
                compare("budgets", sums(R"(
SELECT json_extract(body, '$.categoryId') || CASE WHEN json_extract(body, '$.scope') = 'personal' THEN '|' || coalesce(json_extract(body, '$.userId'), '') ELSE '' END,
       round(json_extract(body, '$.amount') * 100), ''
FROM documents WHERE tbl = 'budgets' AND household = ?1 AND json_extract(body, '$.month') = ?2)",
                                        seal.month));
            if (changed)
                drifted.insert(seal.month);
        }
        // The function names the changed months itself; the set above was worked out without
        // asking it.
        const QJsonObject readiness = shown("monthlyClose:getCloseReadiness", {{s("today"), today()}}).toObject();
        std::set<QString> listed;
        for (const auto &v : readiness.value(s("driftedMonths")).toArray())
            listed.insert(v.toObject().value(s("month")).toString());
        std::vector<Figure> out;
        // Here a figure is 1 for a changed month and 0 for an unchanged one. The count that
        // follows catches a listed month for which no seal exists, which this loop would not
        // reach.
        for (const Seal &seal : seals)
            out.push_back({"changed since it was closed: " + seal.month.toStdString() + (seal.account.isEmpty() ? "" : " of " + seal.account.toStdString()),
                           qint64(drifted.count(seal.month)), {{"month close", qint64(listed.count(seal.month))}}});
        out.push_back({"closed months that changed (a count)", qint64(drifted.size()), {{"month close", qint64(listed.size())}}});
        // The set is sorted by yyyy-MM, so its last entry is the latest month closed.
        const QString through = household.empty() ? QString() : *household.rbegin();
        qint64 streak = 0;
        // Walks back from the latest closed month and stops at the first gap: with January,
        // February and April closed the streak is 1. With nothing closed the date is invalid and
        // the streak stays 0.
        for (QDate m = QDate::fromString(through + s("-01"), Qt::ISODate); m.isValid() && household.count(m.toString(s("yyyy-MM"))); m = m.addMonths(-1))
            ++streak;
        // Puts a month into a number so that it fits a Figure: "2024-04" becomes 2024 * 100 + 4 =
        // 202404, and no month becomes 0.
        const auto monthNumber = [](const QString &month) { return month.isEmpty() ? 0 : qint64(month.left(4).toInt() * 100 + month.mid(5, 2).toInt()); };
        out.push_back({"closed through (yyyymm)", monthNumber(through),
                       {{"month close", monthNumber(readiness.value(s("sealedThrough")).toString())}}});
        // A missing streak reads as -1, which no real streak can be, so it does not pass for a
        // streak of 0.
        out.push_back({"months closed in a row", streak, {{"month close", qint64(readiness.value(s("sealedStreak")).toDouble(-1))}}});
        return out;
    }

    // What each goal holds, worked out from the stored rows: a goal that takes money its baseline,
    // what was entered by hand and its shares of the rows still stored (on the row's account and
    // day); the first active goal by id that follows an account what the account's active goals
    // that take money leave of its balance (its recorded values too), less what it kept out when
    // it began, never below zero, and any other follower of the account nothing. The savings page,
    // a goal's panel, the totals, the export and the assistant show it; each contribution names its
    // goal in the export.
    std::vector<Figure> savingsFigures(const std::map<QString, LedgerAccount> &accounts)
    {
        struct StoredGoal {
            QString id, name, account;
            bool follows = false, active = false;
            qint64 baseline = 0, contributions = 0, target = 0;
        };
        std::vector<StoredGoal> goals;
        // A contribution by hand counts as it stands. One from a deposit counts only while its
        // transaction is stored with the same account and day, so a deleted or moved row takes its
        // share with it. The order by id decides which follower of an account comes first.
        sql(R"(
SELECT g.id, json_extract(g.body, '$.name'), coalesce(json_extract(g.body, '$.accountId'), ''),
       coalesce(json_extract(g.body, '$.fundingMode'), '') = 'accountBalance', coalesce(json_extract(g.body, '$.isActive'), 0),
       round(coalesce(json_extract(g.body, '$.baselineAmount'), 0) * 100),
       (SELECT total(round(json_extract(c.body, '$.amount') * 100)) FROM documents c
        WHERE c.tbl = 'savingsContributions' AND c.household = ?1 AND json_extract(c.body, '$.goalId') = g.id
          AND (json_extract(c.body, '$.type') = 'manual'
               OR EXISTS (SELECT 1 FROM documents t WHERE t.tbl = 'transactions' AND t.household = ?1
                          AND t.id = json_extract(c.body, '$.transactionId')
                          AND json_extract(t.body, '$.accountId') = json_extract(c.body, '$.accountId')
                          AND json_extract(t.body, '$.date') = json_extract(c.body, '$.date')))),
       round(coalesce(json_extract(g.body, '$.targetAmount'), 0) * 100)
FROM documents g WHERE g.tbl = 'savingsGoals' AND g.household = ?1
  AND coalesce(json_extract(g.body, '$.accountId'), '') NOT IN (SELECT value FROM json_each(?2))
ORDER BY g.id)",
            [&](SqliteStatement &st) { st.bind(1, demo).bind(2, hiddenAccounts()); },
            [&](SqliteStatement &st) {
                goals.push_back({st.text(0), st.text(1), st.text(2), st.integer(3) != 0, st.integer(4) != 0, qint64(st.real(5)),
                                 qint64(st.real(6)), qint64(st.real(7))});
            });
        std::map<QString, qint64> takersHold;     // by account: its active goals that take money
        std::map<QString, QString> firstFollower; // by account
        // This pass has to finish before held() is called, since what a follower gets depends on
        // all the goals of its account. Inactive goals and those without an account claim nothing.
        for (const auto &g : goals) {
            if (!g.active || g.account.isEmpty())
                continue;
            if (!g.follows)
                takersHold[g.account] += g.baseline + g.contributions;
            else if (!firstFollower.count(g.account))
                firstFollower[g.account] = g.id;
        }
        // With 100000 on the account, 30000 held by goals that take money and 10000 kept out at
        // the start, the follower holds 60000. When the others hold more than the account has, it
        // holds 0. An inactive follower is worked out the same way if no active goal follows the
        // account.
        const auto held = [&](const StoredGoal &g) -> qint64 {
            if (!g.follows)
                return g.baseline + g.contributions;
            const auto a = accounts.find(g.account);
            if (a == accounts.end() || (firstFollower.count(g.account) && firstFollower.at(g.account) != g.id))
                return 0;
            return std::max<qint64>(0, std::max<qint64>(0, a->second.now() - takersHold[g.account]) - g.baseline);
        };

        std::vector<Figure> out;
        const QJsonObject file = shown("users:exportUserDataBase").toObject();
        std::map<QString, qint64> exported, listed;
        for (const auto &v : file.value(s("savingsGoals")).toArray())
            exported[v.toObject().value(s("_id")).toString()] =
                v.toObject().contains(s("currentAmount")) ? centsOf(v.toObject().value(s("currentAmount"))) : kNotShown;
        // Inactive goals are asked for as well, because the ledger side lists them too; without
        // this they would fail as not shown.
        for (const auto &v : shown("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}}).toArray())
            listed[v.toObject().value(s("_id")).toString()] = centsOf(v.toObject().value(s("currentAmount")));
        // The CSV file names a goal by its name, and a contribution's goal by its id.
        auto csv = csvSections(file);
        // The file's goal rows are looked up by name, so the goals in these households need names
        // of their own.
        std::map<QString, qint64> csvByName;
        for (const CsvRow &row : csv[s("SAVINGS GOALS")])
            csvByName[csvCell(row, "name")] = csvCents(row, "currentAmount");
        const auto get = [](const std::map<QString, qint64> &by, const QString &id) {
            const auto it = by.find(id);
            return it == by.end() ? kNotShown : it->second;
        };
        qint64 saved = 0, target = 0;
        for (const auto &g : goals) {
            const qint64 holds = held(g);
            // Only active goals go into the two totals, while each goal on its own is compared
            // whether active or not.
            if (g.active) {
                saved += holds;
                target += g.target;
            }
            const assistant::Reply reply = asked(s("How is the %1 goal going?").arg(g.name));
            // Asked by name, the assistant must answer about this very goal; otherwise the first
            // amount in its reply says nothing about it and counts as not shown.
            const bool named = !reply.segments.isEmpty() && reply.segments.first().toObject().value(s("id")).toString() == g.id;
            const QJsonObject panel = shown("savingsGoals:getSavingsGoal", {{s("goalId"), g.id}}).toObject().value(s("goal")).toObject();
            out.push_back({"saved in goal " + g.name.toStdString(), holds,
                           {{"savings", get(listed, g.id)},
                            {"goal panel", panel.contains(s("currentAmount")) ? centsOf(panel.value(s("currentAmount"))) : kNotShown},
                            {"export", get(exported, g.id)},
                            {"csv export", get(csvByName, g.name)},
                            {"assistant", named ? amountIn(reply.text).value_or(kNotShown) : kNotShown}}});
        }
        const QJsonObject totals = shown("savingsGoals:getSavingsGoalSummary").toObject();
        out.push_back({"saved in active goals", saved, {{"savings totals", centsOf(totals.value(s("totalSaved")))}}});
        out.push_back({"target of active goals", target, {{"savings totals", centsOf(totals.value(s("totalTarget")))}}});
        // Each contribution names its goal in the file.
        std::map<QString, QString> stored;
        // What the rows themselves name as the goal of each contribution, by the contribution's
        // id.
        sql("SELECT id, json_extract(body, '$.goalId') FROM documents WHERE tbl = 'savingsContributions' AND household = ?1",
            [&](SqliteStatement &st) { st.bind(1, demo); }, [&](SqliteStatement &st) { stored[st.text(0)] = st.text(1); });
        qint64 named = 0, inFile = 0;
        for (const auto &v : file.value(s("savingsContributions")).toArray()) {
            const QJsonObject c = v.toObject();
            ++inFile;
            // Adds 1 when the file names the stored goal. The test for an empty id matters because
            // an unknown contribution also reads as "" from `stored` and would otherwise match a
            // file that names none.
            named += c.value(s("savingsGoalId")).toString() == stored[c.value(s("_id")).toString()] && !c.value(s("savingsGoalId")).toString().isEmpty();
        }
        out.push_back({"contributions that name their goal in the export", inFile, {{"export", named}}});
        // Each contribution the owner sees is a line of the CSV file under its goal, day and amount.
        std::multiset<QString> contributions, lines;
        // The inner join leaves out contributions whose goal is gone, and the last condition those
        // whose goal sits on a hidden account.
        sql(R"(
SELECT json_extract(c.body, '$.goalId'), json_extract(c.body, '$.date'), round(json_extract(c.body, '$.amount') * 100)
FROM documents c JOIN documents g ON g.tbl = 'savingsGoals' AND g.id = json_extract(c.body, '$.goalId')
WHERE c.tbl = 'savingsContributions' AND c.household = ?1
  AND coalesce(json_extract(g.body, '$.accountId'), '') NOT IN (SELECT value FROM json_each(?2)))",
            [&](SqliteStatement &st) { st.bind(1, demo).bind(2, hiddenAccounts()); },
            [&](SqliteStatement &st) { contributions.insert(s("%1 %2 %3").arg(st.text(0), st.text(1)).arg(qint64(st.real(2)))); });
        for (const CsvRow &row : csv[s("SAVINGS CONTRIBUTIONS")])
            lines.insert(s("%1 %2 %3").arg(csvCell(row, "savingsGoalId"), csvCell(row, "date")).arg(csvCents(row, "amount")));
        std::vector<QString> both;
        // Needs both ranges sorted, which multisets are. Two equal contributions on one day count
        // twice, so a file holding just one of them comes out one short.
        std::set_intersection(contributions.begin(), contributions.end(), lines.begin(), lines.end(), std::back_inserter(both));
        // The common lines alone would not show a surplus line in the file, so the sizes have to
        // be equal too; if they are not, the figure counts as not shown.
        out.push_back({"contributions on the CSV file under their goal", qint64(contributions.size()),
                       {{"csv export", lines.size() == contributions.size() ? qint64(both.size()) : kNotShown}}});
        return out;
    }

    // What each debt owes: a debt on an account what the account owes (its recorded values
    // too), one kept by hand what it says; what was paid on it and the interest in that, from its
    // payments. The debt page's list, a debt's detail, the plan, the totals and the export show it.
    std::vector<Figure> debtFigures(const std::map<QString, LedgerAccount> &accounts)
    {
        // `kept` is the balance written on the debt itself. For a debt on an account it is not
        // used, as the account's balance decides there.
        struct StoredDebt {
            QString id, name, account;
            bool active = false;
            qint64 kept = 0, minimum = 0, paid = 0, interest = 0;
        };
        std::vector<StoredDebt> debts;
        // The payments and the interest in them are summed over all time, not by month. A payment
        // without interest adds 0 to the interest and its full amount to what was paid.
        sql(R"(
SELECT d.id, json_extract(d.body, '$.name'), coalesce(json_extract(d.body, '$.accountId'), ''), coalesce(json_extract(d.body, '$.isActive'), 0),
       round(coalesce(json_extract(d.body, '$.currentBalance'), 0) * 100), round(coalesce(json_extract(d.body, '$.minimumPayment'), 0) * 100),
       (SELECT total(round(json_extract(p.body, '$.amount') * 100)) FROM documents p
        WHERE p.tbl = 'debtPayments' AND p.household = ?1 AND json_extract(p.body, '$.debtId') = d.id),
       (SELECT total(round(coalesce(json_extract(p.body, '$.interestPaid'), 0) * 100)) FROM documents p
        WHERE p.tbl = 'debtPayments' AND p.household = ?1 AND json_extract(p.body, '$.debtId') = d.id)
FROM documents d WHERE d.tbl = 'debts' AND d.household = ?1
  AND coalesce(json_extract(d.body, '$.accountId'), '') NOT IN (SELECT value FROM json_each(?2)))",
            [&](SqliteStatement &st) { st.bind(1, demo).bind(2, hiddenAccounts()); },
            [&](SqliteStatement &st) {
                debts.push_back({st.text(0), st.text(1), st.text(2), st.integer(3) != 0, qint64(st.real(4)), qint64(st.real(5)),
                                 qint64(st.real(6)), qint64(st.real(7))});
            });
        std::map<QString, qint64> listed, exported, planned;
        for (const auto &v : shown("debts:getDebts", {{s("includeInactive"), true}}).toArray())
            listed[v.toObject().value(s("_id")).toString()] = centsOf(v.toObject().value(s("currentBalance")));
        for (const auto &v : shown("users:exportUserDataBase").toObject().value(s("debts")).toArray())
            exported[v.toObject().value(s("_id")).toString()] = centsOf(v.toObject().value(s("currentBalance")));
        // Takes the starting balances from one of the compared plans. They are looked up only for
        // active debts further down.
        for (const auto &v : shown("debtPlan:comparePayoffMethods").toObject().value(s("avalanche")).toObject().value(s("perDebt")).toArray())
            planned[v.toObject().value(s("debtId")).toString()] = centsOf(v.toObject().value(s("startingBalance")));
        const auto get = [](const std::map<QString, qint64> &by, const QString &id) {
            const auto it = by.find(id);
            return it == by.end() ? kNotShown : it->second;
        };
        std::vector<Figure> out;
        qint64 owedByActive = 0, minimums = 0;
        for (const auto &d : debts) {
            const auto a = accounts.find(d.account);
            // Money owed is a balance below zero on the account: -31250 is 31250 owed, and a card
            // with 500 to its credit owes 0, not -500. A debt with no account the owner sees falls
            // back to the balance kept on it.
            const qint64 owed = d.account.isEmpty() || a == accounts.end() ? d.kept : std::max<qint64>(0, -a->second.now());
            const QJsonObject detail = shown("debts:getDebtById", {{s("debtId"), d.id}}).toObject();
            const std::string what = " of debt " + d.name.toStdString();
            Figure f{"owed" + what, owed,
                     {{"debts", get(listed, d.id)},
                      {"debt detail", centsOf(detail.value(s("debt")).toObject().value(s("currentBalance")))},
                      {"export", get(exported, d.id)}}};
            // Only active debts are expected on the plan and in the totals; an inactive one is
            // still compared on the list, its detail and the export.
            if (d.active) {
                owedByActive += owed;
                minimums += d.minimum;
                f.shown.push_back({"debt plan", get(planned, d.id)});
            }
            out.push_back(std::move(f));
            out.push_back({"paid" + what, d.paid, {{"debt detail", centsOf(detail.value(s("totalPaid")))}}});
            out.push_back({"interest paid" + what, d.interest, {{"debt detail", centsOf(detail.value(s("totalInterestPaid")))}}});
        }
        const QJsonObject summary = shown("debts:getDebtSummary").toObject();
        out.push_back({"owed on active debts", owedByActive, {{"debt totals", centsOf(summary.value(s("totalDebt")))}}});
        out.push_back({"minimum payments of active debts", minimums, {{"debt totals", centsOf(summary.value(s("totalMinimumPayments")))}}});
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
        // The key "" and the id of a deleted category both get the name Uncategorized, the name
        // under which the pages are expected to show them.
        const auto nameOf = [&](const QString &id) {
            return categories.count(id) ? categories.at(id).value(s("name")).toString() : s("Uncategorized");
        };
        for (const QDate &month : {thisMonth(), thisMonth().addMonths(-1)}) {
            const QString first = month.toString(Qt::ISODate), last = monthEnd(month), key = month.toString(s("yyyy-MM"));
            const FoldedMonth m = folded(first, last);
            const std::string at = " of " + key.toStdString();
            // The month before serves as the comparison window that both queries ask for. Only the
            // figures of the current window are compared here.
            const QString before = month.addMonths(-1).toString(Qt::ISODate), beforeLast = month.addDays(-1).toString(Qt::ISODate);
            const QJsonObject trends = shown("trends:getTrendComparisons",
                                             {{s("windows"), QJsonArray{QJsonObject{{s("key"), s("month")}, {s("bucketSize"), s("day")},
                                                                                   {s("startDate"), first}, {s("endDate"), last},
                                                                                   {s("comparisonStartDate"), before},
                                                                                   {s("comparisonEndDate"), beforeLast}}}}})
                                           .toObject().value(s("windows")).toArray().first().toObject();
            // The type is part of the key because the same id, above all "", can stand for both
            // spending and income. The amounts are added up, so several rows of one category count
            // together.
            std::map<std::pair<QString, QString>, qint64> trendRows; // (id, type) → current
            for (const auto &v : trends.value(s("categories")).toArray())
                trendRows[{v.toObject().value(s("categoryId")).toString(), v.toObject().value(s("type")).toString()}] +=
                    centsOf(v.toObject().value(s("current")));
            // Zero rows are dropped as folded() drops them, or the two counts compared next would
            // differ over categories in which nothing remains.
            std::erase_if(trendRows, [](const auto &e) { return e.second == 0; });
            out.push_back({"categories on the trends" + at, qint64(m.spent.size() + m.income.size()), {{"trends", qint64(trendRows.size())}}});
            if (month == thisMonth()) {
                // The assistant's month so far: spent, brought in, and the difference.
                qint64 spent = 0, income = 0;
                for (const auto &[id, cents] : m.spent)
                    spent += cents;
                for (const auto &[id, cents] : m.income)
                    income += cents;
                const QString text = asked(s("How is the month going")).text;
                // The amounts are taken by their place in the sentence: spent first, income
                // second, the difference third. A reply with fewer amounts gives kNotShown for
                // those that are missing.
                const std::vector<qint64> said = amountsIn(text);
                const auto saidAt = [&](std::size_t i) { return i < said.size() ? said[i] : kNotShown; };
                out.push_back({"spending so far" + at, spent, {{"assistant", saidAt(0)}}});
                out.push_back({"income so far" + at, income, {{"assistant", saidAt(1)}}});
                // amountsIn drops signs, so the direction comes from the words: after "less than
                // went out", a third amount of 12000 is read as -12000.
                out.push_back({"net so far" + at, income - spent,
                               {{"assistant", said.size() < 3 ? kNotShown : text.contains(s("less than went out")) ? -said[2] : said[2]}}});
            }
            const QJsonObject cashFlow = shown("analytics:getCashFlowDashboards",
                                               {{s("ranges"), QJsonArray{QJsonObject{{s("preset"), s("month")}, {s("startDate"), first},
                                                                                     {s("endDate"), last}, {s("comparisonStartDate"), before},
                                                                                     {s("comparisonEndDate"), beforeLast}}}}})
                                             .toObject().value(s("dashboards")).toArray().first().toObject();
            std::map<QString, qint64> slices; // by name
            QSet<QString> names;
            for (const auto &v : cashFlow.value(s("spendCategories")).toArray()) {
                const QString name = v.toObject().value(s("categoryName")).toString();
                // The map below would keep only the last of two slices with one name, so a
                // repeated name is caught before it can be overwritten.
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
            // A category whose refunds outweigh its spending is below zero and can have no slice.
            // It is still compared on the trends below.
            std::erase_if(ranked, [](const auto &e) { return e.second <= 0; });
            // Stable, so that categories with equal spending stay in the order of their ids. That
            // decides which of two equals takes the eighth place.
            std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
            qint64 rest = 0;
            for (std::size_t i = 0; i < ranked.size(); ++i) {
                // The indexes 0 to 7 have slices of their own. With ten categories, the ninth and
                // tenth go into `rest` together and must equal the slice Other.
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
            // The id is part of the figure's name, since two income categories, or an unknown id
            // and Uncategorized, can have the same name.
            for (const auto &[id, cents] : m.income)
                out.push_back({"income of " + nameOf(id).toStdString() + " (" + id.toStdString() + ")" + at, cents,
                               {{"trends", get(trendRows, std::pair{id, s("Income")})},
                                {"analytics breakdown", get(breakdownIncome, id)},
                                {"budget breakdown", get(budgetIncome, id)}}});
        }
        // The assistant's trend of each expense category, month by month.
        std::vector<FoldedMonth> months;
        // Fills from the oldest: months[0] is five months back and months[5] is this month, the
        // order in which the assistant's points are read below.
        for (int i = 5; i >= 0; --i)
            months.push_back(folded(thisMonth().addMonths(-i).toString(Qt::ISODate), monthEnd(thisMonth().addMonths(-i))));
        for (const auto &[id, c] : categories) {
            if (c.value(s("type")).toString(s("Expense")) != s("Expense"))
                continue;
            const assistant::Reply reply = asked(s("Show the %1 trend").arg(c.value(s("name")).toString()));
            const bool named = !reply.segments.isEmpty() && reply.segments.first().toObject().value(s("id")).toString() == id;
            const QJsonArray points = named ? reply.cards.first().toObject().value(s("series")).toArray().first().toObject().value(s("points")).toArray()
                                            : QJsonArray();
            // Point i has to be the month at thisMonth() - 5 + i. A month without spending is
            // expected as 0, not as a missing point. If the assistant spoke of another category,
            // `points` is empty and each month fails as not shown.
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
        // Starts at 1, so the running month, which would pull the average down, is left out.
        for (int i = 1; i <= 3; ++i)
            for (const auto &[id, cents] : folded(thisMonth().addMonths(-i).toString(Qt::ISODate), monthEnd(thisMonth().addMonths(-i))).spent)
                three[id] += cents;
        std::vector<std::pair<QString, qint64>> ranked;
        // Keeps uncategorised spending under "" but drops the ids of deleted categories, and
        // passes over totals that are not above zero.
        for (const auto &[id, cents] : three)
            if (cents > 0 && (id.isEmpty() || categories.count(id)) && nameOf(id) != s("Rent"))
                ranked.emplace_back(id, cents);
        // Larger totals come first and equal ones go by id, so that the five that are kept do not
        // depend on chance.
        std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
        ranked.resize(std::min<std::size_t>(ranked.size(), 5));
        QStringList expected, charted;
        // The average is rounded to a cent: 10000 over three months gives 3333. A category counts
        // with a third of its total even if it had spending in just one of the months.
        for (const auto &[id, cents] : ranked)
            expected.append(s("%1 %2").arg(nameOf(id)).arg(std::llround(double(cents) / 3)));
        const assistant::Reply cut = asked(s("Where could we cut back?"));
        for (const auto &card : cut.cards)
            for (const auto &series : card.toObject().value(s("series")).toArray())
                for (const auto &p : series.toObject().value(s("points")).toArray())
                    charted.append(s("%1 %2").arg(p.toObject().value(s("label")).toString()).arg(centsOf(p.toObject().value(s("value")))));
        // Compared as one joined text, so a wrong order, a wrong number of bars or a wrong label
        // fails as well as a wrong amount.
        EXPECT_EQ(charted.join(u"; ").toStdString(), expected.join(u"; ").toStdString()) << "where to cut back";
        return out;
    }

    // The recurring lane's rows and its count.
    std::vector<Figure> inboxFigures()
    {
        // Each series that is neither confirmed nor suppressed adds 1, so a series with any other
        // status, or with none, counts as waiting in the lane.
        qint64 inLane = 0;
        for (const auto &v : shown("recurring:listRecurringSeries").toArray())
            inLane += v.toObject().value(s("status")).toString() != s("confirmed") && v.toObject().value(s("status")).toString() != s("suppressed");
        return {{"series in the recurring lane", inLane,
                 {{"review counts", qint64(shown("review:getReviewCounts").toObject().value(s("recurringSuggestions")).toDouble())}}}};
    }

    std::vector<Figure> everyFigure()
    {
        // The accounts are read once and every part is compared with that one reading, so nothing
        // may change the ledger while the figures are gathered.
        const auto accounts = ledgerAccounts();
        std::vector<Figure> out;
        for (auto &&part : {accountFigures(accounts), investmentFigures(accounts), monthCloseFigures(accounts), savingsFigures(accounts),
                            debtFigures(accounts), sealedFigures(accounts), categoryFigures(), inboxFigures()})
            out.insert(out.end(), part.begin(), part.end());
        return out;
    }

    // Uses EXPECT and not ASSERT, so one run reports every figure that is off. The planted cent
    // test depends on this: it searches all the messages of a run for its places.
    void expectAllAgree(const char *stage)
    {
        for (const auto &f : everyFigure())
            for (const auto &[where, value] : f.shown)
                EXPECT_EQ(value, f.ledger) << stage << ": " << f.name << " on " << where << " (cents)";
    }

    // ---- what changes the ledger ----

    QString accountNamed(const char *name)
    {
        // Takes the first account of that name. When there is none the test is marked as failed
        // but goes on with an empty id.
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
        // Completing the session stands in for the member finishing the bank's dialog, and gives
        // the public token that the next call exchanges. It runs inside the server's write because
        // it changes the store directly.
        ASSERT_TRUE(backend->server().write([&] { token = completeLinkSession(backend->store(), link, s("ins_lakeside"), nowMs); }));
        // An ASSERT leaves only this helper, not the test that called it, which goes on to its
        // next comparison.
        ASSERT_TRUE(token);
        ok(owner->act("plaid:exchangePublicToken", {{s("publicToken"), *token}}), "exchange");
        // Each step brings in part of the history, and 0 means that nothing is left. The limit of
        // 50 keeps a run that does not come to an end from hanging the test.
        for (int step = 0; step < 50 && backend->bankBackfills().step() > 0; ++step) {
        }
    }

    // A file with a transfer into savings, an income of no category and a row for the closed month.
    void importRows()
    {
        // Days of this month are held back to today by dayOfThisMonth, so the file has no rows
        // from the future whatever day the run is pinned to. The transfer names its other account
        // by name, which is how the savings account gets its side of the 100.00.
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
        // The loan is found through its account, as the payment needs the debt's id and not the
        // account's.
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
        // Takes the first goal that does not follow an account's balance. What a follower holds is
        // worked out from its account, so a contribution by hand would not raise it.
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
        // The order matters: the rows are marked cleared first, then the statement is set to the
        // cleared balance that results, and only then is the month closed with a difference of 0.
        const QString card = accountNamed("Summit Balance Card"), month = thisMonth().addMonths(-1).toString(s("yyyy-MM"));
        // The statement balance of 0 is only a start; it is replaced once the cleared balance is
        // known.
        const QString session = ok(owner->mutate("reconciliation:startReconciliation",
                                                 {{s("accountId"), card}, {s("month"), month}, {s("statementEndBalance"), 0.0}}),
                                   "start").toString();
        const auto reconciliation = [&] {
            return shown("reconciliation:getReconciliation", {{s("accountId"), card}, {s("month"), month}}).toObject();
        };
        const QJsonObject open = reconciliation();
        // Older rows that were not cleared count in the cleared balance as well, so both lists are
        // gone through. Rows that already have a status are left as they are.
        for (const char *list : {"transactions", "olderUncleared"})
            for (const auto &v : open.value(s(list)).toArray())
                if (v.toObject().value(s("clearedStatus")).toString().isEmpty())
                    ok(owner->mutate("reconciliation:setTransactionCleared", {{s("transactionId"), v.toObject().value(s("_id"))}, {s("cleared"), true}}),
                       "cleared");
        // Asks for the reconciliation again instead of using `open`, whose cleared balance dates
        // from before the rows were marked.
        ok(owner->mutate("reconciliation:updateReconciliation",
                         {{s("reconciliationId"), session}, {s("statementEndBalance"), reconciliation().value(s("clearedBalance"))}}),
           "statement");
        ok(owner->mutate("reconciliation:closeReconciliation", {{s("reconciliationId"), session}}), "close");
        ASSERT_EQ(reconciliation().value(s("session")).toObject().value(s("status")).toString(), s("closed"));
    }

    // The one clock of the fixture, set in SetUp from the pinned time and passed on to the
    // assistant and the bank link.
    qint64 nowMs = 0;
};

// The stages build on each other in one household, so each comparison also covers what the earlier
// steps left behind. The stage's name opens each failure message and tells after which step a
// figure went wrong.
TEST_F(LedgerAuditPagesTest, EveryFigureHoldsOnTheDemoAfterABankLinkAnImportAPaymentAContributionAndAClose)
{
    expectAllAgree("the demo household");
    linkSandboxBank();
    expectAllAgree("after a bank link");
    // The bank's history reaches the closed month: the month close says so until it is closed again.
    const auto driftedMonths = [&] {
        QStringList out;
        for (const auto &v : shown("monthlyClose:getCloseReadiness", {{s("today"), today()}}).toObject().value(s("driftedMonths")).toArray())
            out.append(v.toObject().value(s("month")).toString());
        return out;
    };
    // Two months back is the month the demo household has closed. After the bank link it must be
    // the only one listed as changed, and closing it again must empty the list, as the kept
    // figures are then the present ones.
    const QString closed = thisMonth().addMonths(-2).toString(s("yyyy-MM"));
    EXPECT_EQ(driftedMonths(), QStringList{closed});
    ok(owner->mutate("monthlyClose:closeAgain", {{s("month"), closed}}), "close again");
    EXPECT_EQ(driftedMonths(), QStringList());
    expectAllAgree("after closing the month again");
    // The file's transfer reaches savings: both accounts move, net worth does not.
    const auto before = ledgerAccounts();
    importRows();
    const auto after = ledgerAccounts();
    const QString checking = accountNamed("Everyday Checking"), savings = accountNamed("Rainy Day Savings");
    // The file only writes the checking side of the transfer, so these 100.00 on savings show that
    // the other side was stored too.
    EXPECT_EQ(after.at(savings).now() - before.at(savings).now(), 10000);
    // These four are the groceries, the side gig, the transfer and the unknown shop, 14784 cents
    // together. The file's fifth row, -23.45 in the closed month, is not among them: checking must
    // not move by it.
    EXPECT_EQ(after.at(checking).now() - before.at(checking).now(), -4217 + 31000 - 10000 - 1999);
    expectAllAgree("after an import");
    payDebts();
    expectAllAgree("after a debt payment");
    contribute();
    expectAllAgree("after a contribution");
    closeLastMonth();
    expectAllAgree("after a month close");
}

// A cent planted in a stored row shows on the pages that count the row from the sums the store
// keeps: the row is written as any is, then its amount raised by a cent in its stored text alone,
// behind the store's back, so that the plain SQL over the rows and those pages part by the cent.
// An investment account's row shows on the accounts, the investments, their history and month,
// the bank check, the assistant and both export files; a card's expense on the debts and the
// month's categories; a contribution on the savings pages; a row of the closed month on the
// month close. (A page that reads each row afresh follows the cent, and agrees.)
TEST_F(LedgerAuditPagesTest, ACentPlantedInAStoredRowShowsOnEveryPageThatCountsIt)
{
    // A goal on an account no goal follows, so that the totals move with it.
    const QString goalName = s("Summer trip"), goal = [&] {
        // Looked up by name, since the expected failures further down are built from the same
        // name.
        for (const auto &v : shown("savingsGoals:getSavingsGoals").toArray())
            if (v.toObject().value(s("name")).toString() == goalName)
                return v.toObject().value(s("_id")).toString();
        return QString();
    }();
    ASSERT_FALSE(goal.isEmpty());
    const auto row = [&](const char *account, const char *type, double amount, const QString &day) {
        // Written straight into the store and not through a mutation, so the document has to bring
        // along its month, cut from the day as "2024-05" from "2024-05-14", and its review status.
        return QJsonObject{{s("householdId"), demo}, {s("accountId"), accountNamed(account)}, {s("type"), s(type)}, {s("amount"), amount},
                           {s("description"), s("Planted")}, {s("date"), day}, {s("month"), day.left(7)}, {s("reviewStatus"), s("reviewed")}};
    };
    // The month the demo closed, and the one after it.
    const std::string closed = thisMonth().addMonths(-2).toString(s("yyyy-MM")).toStdString();
    // The close of this month goes on from the closed one, so a changed row there reaches its
    // ledger balance too.
    const std::string afterClosed = thisMonth().addMonths(-1).toString(s("yyyy-MM")).toStdString();
    // Falls on the 4th of last month, the first day plus 3, so that it lies in a full month that
    // the trends, the cash flow and the assistant's trend all cover.
    QJsonObject groceries = row("Summit Balance Card", "Expense", -31.2, thisMonth().addMonths(-1).addDays(3).toString(Qt::ISODate));
    groceries.insert(s("categoryId"), id("categories", "Groceries"));
    // The entries of `caught` are parts of failure messages in the form "figure on place". A part
    // is enough: "on investments history" is met by whichever day of the history comes out wrong.
    struct Plant {
        const char *what;
        const char *table;
        QJsonObject doc; // stored first, its amount then raised by a cent; none: an existing row of the closed month
        std::vector<std::string> caught;
    };
    const std::vector<Plant> plants = {
        {"a dividend", "transactions", row("Index Fund Brokerage", "Investment", 61.4, today()),
         {"balance of Index Fund Brokerage on accounts", "balance of Index Fund Brokerage on export",
          "balance of Index Fund Brokerage on csv export", "balance of Index Fund Brokerage on assistant",
          "investment value of Index Fund Brokerage on investments", "investments total on investments", "on investments history",
          "investments' end of " + today().left(7).toStdString() + " on monthly investing", "bank check of Index Fund Brokerage"}},
        {"a card's groceries", "transactions", groceries,
         {"balance of Summit Balance Card on accounts", "owed of debt Summit Balance Card on debts",
          "owed of debt Summit Balance Card on debt detail", "owed of debt Summit Balance Card on export",
          "owed of debt Summit Balance Card on debt plan", "owed on active debts on debt totals",
          "spending of Groceries of " + thisMonth().addMonths(-1).toString(s("yyyy-MM")).toStdString() + " on trends",
          "spending slice Groceries of " + thisMonth().addMonths(-1).toString(s("yyyy-MM")).toStdString() + " on cash flow",
          "spending of Groceries in " + thisMonth().addMonths(-1).toString(s("yyyy-MM")).toStdString() + " on assistant trend"}},
        {"a contribution by hand", "savingsContributions",
         {{s("householdId"), demo}, {s("goalId"), goal}, {s("amount"), 20.0}, {s("date"), today()}, {s("type"), s("manual")}},
         {"saved in goal " + goalName.toStdString() + " on savings", "saved in goal " + goalName.toStdString() + " on goal panel",
          "saved in goal " + goalName.toStdString() + " on export", "saved in goal " + goalName.toStdString() + " on csv export",
          "saved in goal " + goalName.toStdString() + " on assistant", "saved in active goals on savings totals"}},
        {"a row of the closed month", "transactions", {},
         {"balance of Everyday Checking on accounts", "changed since it was closed: " + closed + " on month close",
          "closed months that changed (a count) on month close", "month close's ledger balance of Everyday Checking for " + afterClosed,
          "month close's cleared balance of Everyday Checking for " + closed, "spending of Rent in " + closed + " on assistant trend"}},
    };
    for (const Plant &plant : plants) {
        QString planted;
        // An empty document stands for a row the demo already has, as the kept figures of the
        // closed month cover that one. The end "-31" works for shorter months too, since the days
        // are compared as text.
        if (plant.doc.isEmpty())
            sql("SELECT id FROM documents WHERE tbl = 'transactions' AND household = ?1 AND account = ?2 AND day BETWEEN ?3 AND ?4 "
                "ORDER BY id LIMIT 1",
                [&](SqliteStatement &st) {
                    st.bind(1, demo).bind(2, accountNamed("Everyday Checking")).bind(3, QString::fromStdString(closed + "-01"))
                        .bind(4, QString::fromStdString(closed + "-31"));
                },
                [&](SqliteStatement &st) { planted = st.text(0); });
        else
            EXPECT_TRUE(backend->server().write([&] { planted = backend->store().insert(s(plant.table), plant.doc); }));
        ASSERT_FALSE(planted.isEmpty()) << plant.what;
        // Everything must still agree with the new row in place, so that the failures gathered
        // below can only come from the cent.
        expectAllAgree(plant.what);
        // Changes the stored text directly on the connection. An ordinary write would bring the
        // store's kept sums up to date as well, and the two sides would go on agreeing.
        backend->store().withConnection([&](SqliteConnection &db) {
            SqliteStatement st = db.prepare("UPDATE documents SET body = json_set(body, '$.amount', json_extract(body, '$.amount') + 0.01) "
                                            "WHERE id = ?1");
            st.bind(1, planted);
            ASSERT_TRUE(st.run());
        });
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            // The failures are expected here, so the reporter collects them and the test does not
            // fail by them. It catches only those of this thread. The block ends right after, so
            // that the checks on the result are reported in the normal way.
            expectAllAgree("with a planted cent");
        }
        for (const std::string &where : plant.caught) {
            bool caught = false;
            // Searches all the collected messages for the text. More failures than those listed
            // are allowed; a listed one that is missing is what fails the test.
            for (int i = 0; i < failures.size() && !caught; ++i)
                caught = std::string(failures.GetTestPartResult(i).message()).find(where) != std::string::npos;
            EXPECT_TRUE(caught) << plant.what << ": not caught on " << where;
        }
        // The cent taken back, before the next one.
        backend->store().withConnection([&](SqliteConnection &db) {
            // Only the cent is taken back; the planted row itself stays for the plants that
            // follow. Adding and then subtracting 0.01 can leave a tiny remainder in the double,
            // which the rounding to cents removes, so the next comparison starts from agreement.
            SqliteStatement st = db.prepare("UPDATE documents SET body = json_set(body, '$.amount', json_extract(body, '$.amount') - 0.01) "
                                            "WHERE id = ?1");
            st.bind(1, planted);
            ASSERT_TRUE(st.run());
        });
    }
}

} // namespace pagesaudit

} // namespace fenlark::localbackend
