/*
 * Reduces the household overview feed to one read-only flag. The subscription made by start passes
 * each snapshot to applySnapshot, which inverts canWrite and signals only a real change. Until a
 * first snapshot arrives the flag is false, so pages offer their writes.
 */
#include "features/household/access/OrganizationWriteAccessStore.h"

#include "backend/facade/BackendCalls.h"
#include "features/household/records/HouseholdAccessSnapshot.h"

#include <QPointer>

namespace fenlark::household {

OrganizationWriteAccessStore::OrganizationWriteAccessStore(QObject *parent)
    : QObject(parent)
{
}

OrganizationWriteAccessStore::~OrganizationWriteAccessStore() = default;

void OrganizationWriteAccessStore::start(backend::BackendCalls &backend)
{
    if (m_started)
        return;
    m_started = true;
    // The guarded pointer turns null when the store is destroyed, so a late snapshot is dropped.
    QPointer<OrganizationWriteAccessStore> self(this);
    // A failed feed keeps the flag as it was; the blocked-account check is the facade's.
    m_feed = backend.cachedLiveQuery<HouseholdAccessSnapshot>("team:getTeamOverview", {}, kSnapshotKey)
                 .subscribe([self](HouseholdAccessSnapshot snapshot) {
                                if (self)
                                    self->applySnapshot(snapshot);
                            },
                            [](const rx::Completion<realtime::ClientError> &) {});
}

void OrganizationWriteAccessStore::applySnapshot(const HouseholdAccessSnapshot &snapshot)
{
    const bool readOnly = !snapshot.organization.canWrite;
    // With the flag at false, a first snapshot with canWrite false signals once; an identical
    // second one stops here.
    if (readOnly == m_isReadOnly)
        return;
    m_isReadOnly = readOnly;
    Q_EMIT isReadOnlyChanged();
}

} // namespace fenlark::household
