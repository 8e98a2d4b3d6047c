#pragma once

#include <QObject>

#include <cstdint>

class QAbstractItemModel;

namespace fenlark::transactions {

// Counts the changes of a list model, telling apart rows added at its end from every other
// change, so that a feed can extend itself instead of comparing the whole history.
class HistoryChangeTracker : public QObject
{
    Q_OBJECT

public:
    explicit HistoryChangeTracker(QAbstractItemModel *model = nullptr, QObject *parent = nullptr);

    // Follows another model; counts as a change of everything.
    void track(QAbstractItemModel *model);

    std::uint64_t revision() const { return m_revision; }
    // The last revision that changed more than the end.
    std::uint64_t rewriteRevision() const { return m_rewriteRevision; }

Q_SIGNALS:
    void changed();

private:
    void grew();
    void rewrote();

    QAbstractItemModel *m_model = nullptr;
    QMetaObject::Connection m_connections[6];
    std::uint64_t m_revision = 0;
    std::uint64_t m_rewriteRevision = 0;
};

} // namespace fenlark::transactions
