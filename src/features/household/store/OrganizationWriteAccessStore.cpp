#include "features/household/store/OrganizationWriteAccessStore.h"

#include "backend/facade/BackendCalls.h"
#include "features/household/records/HouseholdAccessSnapshot.h"

#include <QPointer>

namespace fenlark::household {

OrganizationWriteAccessStore::OrganizationWriteAccessStore(QObject *parent)
    : HouseholdAccess(parent)
{
}

OrganizationWriteAccessStore::~OrganizationWriteAccessStore() = default;

void OrganizationWriteAccessStore::start(backend::BackendCalls &backend)
{
    if (m_started)
        return;
    m_started = true;
    QPointer<OrganizationWriteAccessStore> self(this);
    const quint64 generation = m_generation;
    // A failed feed keeps the flag as it was; the blocked-account check is the facade's.
    m_feed = backend.cachedLiveQuery<HouseholdAccessSnapshot>("team:getTeamOverview", {}, kSnapshotKey)
                 .subscribe([self, generation](HouseholdAccessSnapshot snapshot) {
                                if (self && self->m_generation == generation)
                                    self->applySnapshot(snapshot);
                            },
                            [](const rx::Completion<realtime::ClientError> &) {});
}

void OrganizationWriteAccessStore::bind(backend::BackendCalls *backend)
{
    ++m_generation;
    m_feed = {};
    m_started = false;
    const bool differs = m_isReadOnly || !m_members.empty();
    m_isReadOnly = false;
    m_members.clear();
    if (differs)
        Q_EMIT changed();
    if (backend)
        start(*backend);
}

void OrganizationWriteAccessStore::applySnapshot(const HouseholdAccessSnapshot &snapshot)
{
    const bool readOnly = !snapshot.organization.canWrite;
    std::vector<Member> members;
    members.reserve(snapshot.members.size());
    for (const HouseholdMember &member : snapshot.members) {
        std::optional<std::string> name;
        if (member.name)
            name = member.name->str();
        members.push_back(Member{member.clerkUserId.str(), member.role.str(), member.isOwner, std::move(name)});
    }
    if (readOnly == m_isReadOnly && members == m_members)
        return;
    m_isReadOnly = readOnly;
    m_members = std::move(members);
    Q_EMIT changed();
}

} // namespace fenlark::household
