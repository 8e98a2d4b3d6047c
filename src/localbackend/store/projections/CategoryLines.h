#pragma once

#include "localbackend/store/projections/Projection.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;
class SqliteConnection;

// What each transaction counts for per category (DocumentKeys::lines), kept on every write
// (document_lines): its day, account, amount, kind of money, merchant, cents and whether it is
// its transaction's first line (which counts the transaction once). A category's rows and sums,
// and the insights' sums by day, kind, category, account and merchant, are read from its indexes
// alone. Follows the transactions' household, account, day and lines.
//
// The reads name the table, the household and the accounts left out in their query.
class CategoryLines final : public Projection
{
public:
    struct Page {
        QList<QJsonObject> rows;
        bool hasMore = false;
    };
    // `size` rows of the query that count for `category`, newest first, after `query.after`.
    static Page page(const LocalDocumentStore &store, DocumentQuery query, const QString &category, int size);
    static qint64 count(const LocalDocumentStore &store, const DocumentQuery &query, const QString &category);
    // The day and id of every such row, newest first, read from the index alone.
    static std::vector<PagePosition> rowKeys(const LocalDocumentStore &store, const DocumentQuery &query, const QString &category);
    struct MonthTotal {
        QString month; // "yyyy-MM"
        QString kind;  // the kind of money, as DocumentKeys::Line::kind
        double amount = 0;
    };
    // The sums of their amounts for the category per month and kind of money, within the query's days.
    static std::vector<MonthTotal> monthTotals(const LocalDocumentStore &store, const DocumentQuery &query, const QString &category);

    // Sums of the lines' cents and counts of their transactions (each once, by its first line)
    // within the query's days, grouped by the `Group`s in `by`, read from the lines' day index
    // alone. The query names the household and the accounts left out.
    enum Group : unsigned {
        ByMonth = 1u << 0, // `period` is the line's "yyyy-MM"
        ByDay = 1u << 1,   // `period` is the line's day
        ByKind = 1u << 2,
        ByCategory = 1u << 3,
        ByMerchant = 1u << 4,
    };
    struct LineTotal {
        QString period, kind, category, merchant;
        qint64 cents = 0;
        qint64 count = 0;
    };
    static std::vector<LineTotal> totals(const LocalDocumentStore &store, const DocumentQuery &query, unsigned by);
    // How many transactions within the query's days have a line of `kind` whose category is none
    // of `categories`: each once, whichever of its lines it is.
    static qint64 transactionsOutside(const LocalDocumentStore &store, const DocumentQuery &query, const QString &kind,
                                      const std::vector<QString> &categories);
    // Each of the query's lines as it is read from the day index, in day order, ungrouped: its
    // day, kind, category, merchant, cents, whether its account is one of `marked`, and `count`
    // 1 on its transaction's first line. Grouping in SQL sorts, and a sort of every line of two
    // years costs several times the reading of them. The texts are UTF-8 and last for the one
    // call of `visit`, which must not use the store.
    struct LineView {
        QByteArrayView day, kind, category, merchant;
        bool marked = false;
        qint64 cents = 0;
        qint64 count = 0;
    };
    static void each(const LocalDocumentStore &store, const DocumentQuery &query, const std::vector<QString> &marked,
                     const std::function<void(const LineView &)> &visit);
    // The first and the last day of the query's lines ("" when there are none).
    static std::pair<QString, QString> daySpan(const LocalDocumentStore &store, const DocumentQuery &query);
    // The statements of `totals` and `each` for a query with days and accounts left out (for a
    // look at their plans).
    static std::string totalsSql(unsigned by, bool withOutside = true);
    static std::string scanSql(bool withMarked, bool withOutside = true);

    // The SQL function the scan of `each` hands its rows through, on every connection of a store.
    static bool addFunctions(SqliteConnection &db);

    bool follows(const QString &table) const override;
    KeyColumns columns() const override;
    std::vector<const char *> schema() const override;
    std::vector<const char *> tables() const override;
    std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) override;
    // The rows whose one line keeps all but its category and kind (a refile) by one statement.
    std::optional<SqliteError> updateMany(SqliteConnection &db, const std::vector<DocumentChange> &changes) override;
    std::optional<SqliteError> rebuild(SqliteConnection &db) override;
    std::optional<SqliteError> rebuildFrom(SqliteConnection &db, const KeyedTransactions &transactions) override;
    // A category moved in bulk: the rows without split lines, whose one line is their category.
    std::optional<std::string> bulkCondition(KeyColumns changed) const override;
    std::optional<SqliteError> moveInBulk(SqliteConnection &db, const QString &table, const std::vector<QString> &ids,
                                          const DocumentKeys &from, const DocumentKeys &to) override;
    // The columns data version 8 added to lines of earlier versions, where they are missing.
    static std::optional<SqliteError> addColumnsSince8(SqliteConnection &db);
    // The category index of lines of earlier versions, made anew with the kinds data version 19 added.
    static std::optional<SqliteError> widenCategoryIndexSince19(SqliteConnection &db);
};

} // namespace fenlark::localbackend
