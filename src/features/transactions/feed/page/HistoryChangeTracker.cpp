/*
 * Numbers a model's changes in three kinds: growth at the end, edits in place and rewrites. Growth
 * only raises the revision, an edit also records its rows, and a rewrite drops the recorded edits
 * and moves the rewrite revision up. A reader that saw revision 5, with no rewrite since, needs
 * only the edits numbered above 5 and the rows added at the end.
 */
#include "features/transactions/feed/page/HistoryChangeTracker.h"

#include <QAbstractItemModel>

namespace fenlark::transactions {

namespace {

// Beyond this many edits between rewrites, redoing everything costs no more than following them.
constexpr std::size_t kEditLimit = 256;

} // namespace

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
    // Removed or moved rows shift the others, so row numbers in the recorded edits would no longer
    // fit; such changes count as rewrites.
    m_connections[1] = connect(model, &QAbstractItemModel::rowsRemoved, this, &HistoryChangeTracker::rewrote);
    m_connections[2] = connect(model, &QAbstractItemModel::dataChanged, this,
                               [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                   // Only a valid range of top-level rows can be recorded; any
                                   // other range falls back to a rewrite.
                                   if (topLeft.isValid() && !topLeft.parent().isValid() && bottomRight.row() >= topLeft.row())
                                       edited(topLeft.row(), bottomRight.row());
                                   else
                                       rewrote();
                               });
    m_connections[3] = connect(model, &QAbstractItemModel::modelReset, this, &HistoryChangeTracker::rewrote);
    m_connections[4] = connect(model, &QAbstractItemModel::rowsMoved, this, &HistoryChangeTracker::rewrote);
    m_connections[5] = connect(model, &QAbstractItemModel::layoutChanged, this, &HistoryChangeTracker::rewrote);
}

void HistoryChangeTracker::grew()
{
    ++m_revision;
    Q_EMIT changed();
}

void HistoryChangeTracker::edited(int first, int last)
{
    // With 256 edits held, the next one becomes a rewrite, which empties the list and starts the
    // count again.
    if (m_edits.size() >= kEditLimit) {
        rewrote();
        return;
    }
    ++m_revision;
    // Stored after the revision is raised, so the edit carries the number that readers see when
    // `changed` arrives.
    m_edits.push_back({m_revision, std::uint32_t(first), std::uint32_t(last)});
    Q_EMIT changed();
}

void HistoryChangeTracker::rewrote()
{
    m_edits.clear();
    m_rewriteRevision = ++m_revision;
    Q_EMIT changed();
}

} // namespace fenlark::transactions
