#pragma once

#include "localbackend/store/projections/Projection.h"

#include <QHash>
#include <QStringList>

namespace fenlark::localbackend {

class LocalDocumentStore;

// What the children of a parent (DocumentKeys::parent) come to, kept per parent and account on
// every write (document_refs), so that the cost does not grow with the parents' histories: how
// many there are, the day of the first and of the last (the newest, the greatest id among a
// day's), the last one's amount and what their amounts add up to in whole cents (each rounded to
// its cents). Follows every table's parent, household, account, day and amount.
class ChildCounts final : public Projection
{
public:
    struct Children {
        qint64 count = 0;
        QString firstDay, lastDay;
        double lastAmount = 0;
        qint64 cents = 0;
    };
    // For each of `parents` that has children among the query's documents; the query names the
    // table, the household and the accounts left out.
    static QHash<QString, Children> read(const LocalDocumentStore &store, const DocumentQuery &query, const QStringList &parents);

    bool follows(const QString &table) const override;
    KeyColumns columns() const override;
    std::vector<const char *> schema() const override;
    std::vector<const char *> tables() const override;
    std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) override;
    std::optional<SqliteError> rebuild(SqliteConnection &db) override;

private:
    // The first and the last child of one parent on one account, read again from the index.
    static std::optional<SqliteError> refresh(SqliteConnection &db, const QString &table, const QString &household,
                                              const QString &parent, const QString &account);
};

} // namespace fenlark::localbackend
