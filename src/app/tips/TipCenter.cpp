/*
 * Passes tip queries and changes on to the tip store, adding only a revision counter.
 */
#include "app/tips/TipCenter.h"

#include "platform/tips/TipStore.h"

namespace fenlark::app {

TipCenter::TipCenter(tips::TipStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

bool TipCenter::shouldDisplay(const QString &tipId) const
{
    return m_store.shouldDisplay(tipId);
}

void TipCenter::markShown(const QString &tipId)
{
    m_store.markShown(tipId);
}

void TipCenter::dismiss(const QString &tipId)
{
    m_store.invalidate(tipId, tips::TipStore::InvalidationReason::TipClosed);
    // Counted after the store has changed and before the signal, so bindings that re-read find
    // both new.
    ++m_revision;
    Q_EMIT tipsChanged();
}

} // namespace fenlark::app
