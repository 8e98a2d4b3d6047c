/*
 * Sorts a model's signals into growth at the end and everything else, and numbers each change.
 * Both kinds raise the revision, but only `rewrote` also moves the rewrite revision up to it. A
 * reader that last saw revision 5 and finds 7 with a rewrite revision of 4 knows that rows were
 * only added at the end.
 */
#include "features/transactions/feed/HistoryChangeTracker.h"

#include <QAbstractItemModel>

namespace fenlark::transactions {

HistoryChangeTracker::HistoryChangeTracker(QAbstractItemModel *model, QObject *parent)
    : QObject(parent)
{
    track(model);
}

void HistoryChangeTracker::track(QAbstractItemModel *model)
{
    for (auto &connection : m_connections)
        disconnect(connection);
    m_model = model;
    // Emits even for a null model, so listeners learn that the old rows no longer count.
    rewrote();
    if (!model)
        return;
    m_connections[0] = connect(model, &QAbstractItemModel::rowsInserted, this,
                               [this](const QModelIndex &parent, int, int last) {
                                   // Inserted at the end: the rows after them are none.
                                   if (!parent.isValid() && last + 1 == m_model->rowCount())
                                       grew();
                                   else
                                       rewrote();
                               });
    m_connections[1] = connect(model, &QAbstractItemModel::rowsRemoved, this, &HistoryChangeTracker::rewrote);
    m_connections[2] = connect(model, &QAbstractItemModel::dataChanged, this, &HistoryChangeTracker::rewrote);
    m_connections[3] = connect(model, &QAbstractItemModel::modelReset, this, &HistoryChangeTracker::rewrote);
    m_connections[4] = connect(model, &QAbstractItemModel::rowsMoved, this, &HistoryChangeTracker::rewrote);
    m_connections[5] = connect(model, &QAbstractItemModel::layoutChanged, this, &HistoryChangeTracker::rewrote);
}

void HistoryChangeTracker::grew()
{
    ++m_revision;
    Q_EMIT changed();
}

void HistoryChangeTracker::rewrote()
{
    m_rewriteRevision = ++m_revision;
    Q_EMIT changed();
}

} // namespace fenlark::transactions
