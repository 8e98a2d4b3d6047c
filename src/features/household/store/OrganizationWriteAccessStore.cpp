/*
 * Turns the live team overview into the household's read-only flag and member list. bind and start
 * lead to subscribe; its values go to applySnapshot, which signals a change, and its failures to
 * feedEnded, which may schedule another subscribe through m_retry. bind raises m_generation, and
 * the callbacks of the feed and the retry compare the number they captured with it, so a former
 * binding cannot write into the present one.
 */
#include "features/household/store/OrganizationWriteAccessStore.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "features/household/records/HouseholdAccessSnapshot.h"

#include <QPointer>

namespace fenlark::household {

OrganizationWriteAccessStore::OrganizationWriteAccessStore(realtime::TimerSource *timers, QObject *parent)
    : HouseholdAccess(parent)
    , m_timers(timers)
{
}

OrganizationWriteAccessStore::~OrganizationWriteAccessStore() = default;

void OrganizationWriteAccessStore::start(backend::BackendCalls &backend)
{
    if (m_started)
        return;
    m_started = true;
    m_backend = &backend;
    subscribe();
}

void OrganizationWriteAccessStore::subscribe()
{
    QPointer<OrganizationWriteAccessStore> self(this);
    const quint64 generation = m_generation;
    // A kept snapshot comes first: only the live value after it shows the feed is back.
    m_valuesUntilLive = m_hasValue ? 2 : 1;
    m_feed = m_backend->cachedLiveQuery<HouseholdAccessSnapshot>("team:getTeamOverview", {}, kSnapshotKey)
                 .subscribe(
                     [self, generation](HouseholdAccessSnapshot snapshot) {
                         if (!self || self->m_generation != generation)
                             return;
                         self->m_hasValue = true;
                         // A renewed feed with a value already held starts at 2: the kept snapshot
                         // lowers it to 1, the live value to 0, and then the failures are
                         // forgotten. A first feed starts at 1, so its first value does it.
                         // Forgetting on the kept snapshot would hold a failing feed at the
                         // shortest delay.
                         if (self->m_valuesUntilLive > 0 && --self->m_valuesUntilLive == 0)
                             self->m_retry.forgetFailures();
                         self->applySnapshot(snapshot);
                     },
                     [self, generation](const rx::Completion<realtime::ClientError> &completion) {
                         if (self && self->m_generation == generation && completion.isFailure())
                             self->feedEnded(completion.error());
                     });
}

void OrganizationWriteAccessStore::feedEnded(const realtime::ClientError &error)
{
    // The flag stays as it was meanwhile; the blocked-account check is the facade's.
    if (!m_timers || !m_backend || backend::isLastingFailure(error) || error.kind == realtime::ClientError::Kind::Internal)
        return;
    const quint64 generation = m_generation;
    m_retry.schedule(*m_timers, [this, generation] {
        if (m_generation == generation && m_backend)
            subscribe();
    });
}

void OrganizationWriteAccessStore::bind(backend::BackendCalls *backend)
{
    // Raised before the old feed is dropped, so a late callback of that feed already fails its
    // test.
    ++m_generation;
    m_feed = {};
    m_retry.reset();
    m_hasValue = false;
    m_backend = nullptr;
    // start returns at once while this is set, so it must fall before the call below.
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
    // Order counts here: the same members in another order are a change.
    if (readOnly == m_isReadOnly && members == m_members)
        return;
    m_isReadOnly = readOnly;
    m_members = std::move(members);
    Q_EMIT changed();
}

} // namespace fenlark::household
