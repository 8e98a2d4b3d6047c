#pragma once

#include "localbackend/store/projections/Projection.h"

#include <QByteArrayView>

#include <functional>
#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;

// What each account's transactions come to in each month (document_month_sums), kept on every
// write as the sums per account are: a history's balances month by month cost one row per
// account and month, however many transactions the months hold. Follows the transactions'
// household, account, day and amount.
class MonthSums final : public Projection
{
public:
    struct Sum {
        QString account;
        QString month; // "yyyy-MM"; "" for the transactions without a day
        qint64 rows = 0;
        qint64 cents = 0;
        qint64 odd = 0;
    };
    // The sums of the query's accounts in the months `from` to `to` ("yyyy-MM", inclusive), in
    // account and month order: the query names the household and the accounts left out.
    static std::vector<Sum> read(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to);
    // The same sums as they are read, for a caller that keeps none of the texts: they are UTF-8
    // and last for the one call of `visit`, which must not use the store.
    struct SumView {
        QByteArrayView account, month;
        qint64 rows = 0, cents = 0, odd = 0;
    };
    static void each(const LocalDocumentStore &store, const DocumentQuery &query, const QString &from, const QString &to,
                     const std::function<void(const SumView &)> &visit);

    bool follows(const QString &table) const override;
    KeyColumns columns() const override;
    std::vector<const char *> schema() const override;
    std::vector<const char *> tables() const override;
    std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) override;
    std::optional<SqliteError> rebuild(SqliteConnection &db) override;
};

} // namespace fenlark::localbackend
