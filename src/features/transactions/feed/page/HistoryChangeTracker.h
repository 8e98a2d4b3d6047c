#pragma once

#include "features/transactions/feed/page/HistoryEdit.h"

#include <QObject>

#include <cstdint>
#include <vector>

class QAbstractItemModel;

namespace fenlark::transactions {

// Counts the changes of a list model, telling apart rows added at its end and rows changed in
// place from every other change, so that a feed can extend itself, or redo only the rows that
// changed, instead of comparing the whole history.
class HistoryChangeTracker : public QObject
{
    Q_OBJECT

public:
    explicit HistoryChangeTracker(QAbstractItemModel *model = nullptr, QObject *parent = nullptr);

    // Follows another model; counts as a change of everything.
    void track(QAbstractItemModel *model);

    std::uint64_t revision() const { return m_revision; }
    // The last revision that changed more than the end, or more rows in place than are kept.
    std::uint64_t rewriteRevision() const { return m_rewriteRevision; }
    // The rows changed in place since that revision, oldest first.
    const std::vector<HistoryEdit> &edits() const { return m_edits; }

Q_SIGNALS:
    void changed();

private:
    void grew();
    void edited(int first, int last);
    void rewrote();

    QAbstractItemModel *m_model = nullptr;
    QMetaObject::Connection m_connections[6];
    std::uint64_t m_revision = 0;
    std::uint64_t m_rewriteRevision = 0;
    std::vector<HistoryEdit> m_edits;
};

} // namespace fenlark::transactions
