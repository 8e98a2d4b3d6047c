#pragma once

#include "localbackend/store/projections/Projection.h"
#include "localbackend/store/projections/SumChanges.h"

#include <QByteArrayView>

#include <cstdint>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;

// What each account's transactions come to in each period of their days, kept on every write as
// the sums per account are: a history's balances period by period cost one row per account and
// period, however many transactions the periods hold. A period is named by the start of its day
// key: "yyyy-MM" for a month, the whole "yyyy-MM-dd" for a day; "" for the transactions without a
// day. Follows the transactions' household, account, day and amount.
class PeriodSums : public Projection
{
public:
    struct Sum {
        QString account;
        QString period;
        qint64 rows = 0;
        qint64 cents = 0;
        qint64 odd = 0;
    };
    // The same sums as they are read, for a caller that keeps none of the texts: they are UTF-8
    // and last for the one call of `visit`, which must not use the store.
    struct SumView {
        QByteArrayView account, period;
        qint64 rows = 0, cents = 0, odd = 0;
    };
    // The periods `from` (after it, where `after`) to `to` (inclusive; none: open above); "" is the
    // period of no day. `low` and `high` are the days they hold, for the read set.
    struct Span {
        QString from;
        std::optional<QString> to;
        bool after = false;
        std::optional<QString> low, high;
    };

    bool follows(const QString &table) const override;
    KeyColumns columns() const override;
    std::vector<const char *> schema() const override;
    std::vector<const char *> tables() const override;
    // A transaction's changes are added up per account and period and written at `flush`.
    std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) override;
    std::optional<SqliteError> flush(SqliteConnection &db) override;
    void discard() override;
    std::optional<SqliteError> rebuild(SqliteConnection &db) override;

protected:
    // `table` names the kept table and `column` its period, `schema` makes it; a period is the
    // first `length` characters of a day key.
    PeriodSums(const char *table, const char *column, const char *schema, qsizetype length);

    // The sums of the query's accounts in the span, in account and period order: the query names
    // the household, the accounts left out and at most one account.
    static void each(const LocalDocumentStore &store, const char *table, const char *column, const DocumentQuery &query,
                     const Span &span, const std::function<void(const SumView &)> &visit);
    static std::vector<Sum> read(const LocalDocumentStore &store, const char *table, const char *column, const DocumentQuery &query,
                                 const Span &span);

private:
    QString periodOf(const QString &day) const { return day.left(m_length); }

    const char *m_table;
    const char *m_schema;
    qsizetype m_length;
    std::string m_add, m_drop, m_insert;
    SumChanges m_changes;
};

// The sums of each month (document_month_sums).
class MonthSums final : public PeriodSums
{
public:
    MonthSums();
    // The sums in the months `from` to `to` ("yyyy-MM", inclusive).
    static std::vector<Sum> read(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to);
    static void each(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to,
                     const std::function<void(const SumView &)> &visit);
    // One month's whole cents of one account: its index in the accounts asked for, and the month
    // as sums::monthNumber counts it (-1 for a period that is no "yyyy-MM").
    struct MonthCents {
        std::uint32_t account = 0;
        std::int32_t month = 0;
        qint64 cents = 0;
    };
    // The whole cents alone of the months `from` to `to` of each of `accounts` (of the query's
    // household), account by account in their order, each month in order: a statement per
    // account whose rows carry no account, for a history of every month of many accounts. Added
    // to `out`, a row per kept month: no call per row. Only for accounts whose sum per account
    // counts no odd amount: none of their months has one then.
    static void readCents(const LocalDocumentStore &store, const DocumentQuery &query, const std::vector<QString> &accounts,
                          const QString &from, const QString &to, std::vector<MonthCents> &out);
};

// The sums of each day (document_day_sums): an account's running balance day by day, and the
// days a month is cut at, without a look at its transactions.
class DaySums final : public PeriodSums
{
public:
    DaySums();
    // The sums on the days `from` to `to` ("yyyy-MM-dd", inclusive; `from` "" takes in the
    // transactions without a day).
    static std::vector<Sum> read(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to);
    static void each(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to,
                     const std::function<void(const SumView &)> &visit);
    // The sums on the days through `day`, without those of the transactions without a day.
    static void eachThrough(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day,
                            const std::function<void(const SumView &)> &visit);
    // The sums on the days after `day`, then those of the transactions without a day.
    static void eachAfter(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day,
                          const std::function<void(const SumView &)> &visit);
    // The same from `day` on, `day` with them.
    static void eachFrom(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day,
                         const std::function<void(const SumView &)> &visit);
};

} // namespace fenlark::localbackend
