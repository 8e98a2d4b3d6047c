#pragma once

#include "localbackend/store/DocumentQuery.h"

#include <QByteArrayView>
#include <QDate>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;
class SqliteConnection;

// Sums and keys of documents read through the documents' own indexes, without their bodies.
namespace sums {

struct Total {
    QString key;
    QString thenKey;
    double amount = 0;
};

// Sums of "amount" per value of `by` (and `thenBy`).
std::vector<Total> totals(const LocalDocumentStore &store, const DocumentQuery &query, DocumentKey by,
                          std::optional<DocumentKey> thenBy = std::nullopt);
// The sum of "amount" over the query's documents after `day` or without a day: what came after a
// day, read from that day on instead of from the start of the history.
double amountAfter(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day);
// Sums of "amount" per account (`key`) and bucket (`thenKey`): the first of `bucketEnds`, a
// rising list of day keys, on or after the document's day; documents after the last end are
// left out. Read through the account index, in account order: the query names the table and
// the household.
std::vector<Total> bucketTotalsByAccount(const LocalDocumentStore &store, DocumentQuery query, const QStringList &bucketEnds);
// The same in whole cents (each amount rounded to its cents), of the days after the first end
// alone: the whole months a bucket holds from the sums by month, the other days through the day
// index. With `centsAfterByAccount` and the sums per account a history of any length costs what
// its range holds. An account's bucket may come in parts, to be added up, in no order.
std::vector<Total> bucketCentsByAccount(const LocalDocumentStore &store, DocumentQuery query, const QStringList &bucketEnds);
// Sums of "amount" per day (`key`) and account (`thenKey`) of the query's documents through
// `day`, in that order: from the kept sums by day where they answer the query (its household,
// one account at most) and every amount there is whole cents, else from the documents.
std::vector<Total> dayTotals(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day);
// Sums in whole cents per account of the query's documents after `day` or without a day.
std::vector<Total> centsAfterByAccount(const LocalDocumentStore &store, const DocumentQuery &query, const QString &day);

// The id, account, day and amount of each of the query's documents, newest first, read from the
// day index alone, without a body: to pick the few rows worth reading (those that pair by size
// and day) from a day window. A change of other fields does not touch what it read. The texts
// are UTF-8 and last for the one call of `visit`, which must not use the store.
struct RowKey {
    QByteArrayView id, account, day;
    std::optional<double> amount;
};
void eachRowKey(const LocalDocumentStore &store, DocumentQuery query, const std::function<void(const RowKey &)> &visit);
// How many of the query's documents hold a list with at least one entry under the top-level key
// `field`, counted in the database.
qint64 countWithList(const LocalDocumentStore &store, const DocumentQuery &query, const QString &field);

// Months counted from year 0 (year * 12 + month - 1), of a date or of a "yyyy-MM" key (-1 for any
// other key), and the key of such a number.
int monthNumber(const QDate &day);
int monthNumber(QByteArrayView key);
QString monthKeyOf(int number);

// Buckets ending on `bucketEnds` (the first end's own day left out), split for the kept sums: the
// whole months a bucket holds, each with its bucket's index (by month number from `firstMonth`;
// -1 for a month between that no bucket holds whole), and the other days as few runs as there are.
struct MonthSplit {
    std::vector<std::pair<QDate, QDate>> cutDays;
    std::vector<qsizetype> bucketOfMonth;
    int firstMonth = 0;
};
// None when an end is not a day.
std::optional<MonthSplit> splitByMonth(const QStringList &bucketEnds);

// The SQL function the sums by bucket fill their buckets with, on every connection of a store.
bool addFunctions(SqliteConnection &db);

} // namespace sums

} // namespace fenlark::localbackend
