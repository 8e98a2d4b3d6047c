#pragma once

// Qt first: moc reads the standard headers only after Qt has set up the library's macros.
#include <QObject>

#include "backend/facade/Backoff.h"
#include "features/household/exports/HouseholdAccess.h"
#include "platform/reactive/Cancellable.h"

namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::household {

struct HouseholdAccessSnapshot;

// The household's one access object: the registration builds it once and binds it to each
// session; pages reach it as the provided `HouseholdAccess`. It reads the snapshot
// "household.access", so a later session or page has the flag at once. A feed that fails on the
// way (a lost connection, a fault of the service) subscribes again after 2, 4, … up to 60 s on
// the given timers; a refusal or a reply it cannot read ends it. Main thread only.
class OrganizationWriteAccessStore : public HouseholdAccess
{
    Q_OBJECT

public:
    static constexpr const char *kSnapshotKey = "household.access";

    // Without timers a failed feed is not tried again.
    explicit OrganizationWriteAccessStore(realtime::TimerSource *timers = nullptr, QObject *parent = nullptr);
    ~OrganizationWriteAccessStore() override;

    // Subscribes once per binding; later calls do nothing, also after the feed has ended.
    void start(backend::BackendCalls &backend);
    // A new session: drops the old feed and what it said, then starts on `backend` (none: signed out).
    void bind(backend::BackendCalls *backend);

    bool isReadOnly() const override { return m_isReadOnly; }
    const std::vector<Member> &members() const override { return m_members; }

    void applySnapshot(const HouseholdAccessSnapshot &snapshot);

private:
    void subscribe();
    void feedEnded(const realtime::ClientError &error);

    realtime::TimerSource *m_timers;
    backend::BackendCalls *m_backend = nullptr;
    backend::Backoff m_retry{backend::Backoff::liveFeed};
    bool m_hasValue = false;
    int m_valuesUntilLive = 0;
    bool m_isReadOnly = false;
    std::vector<Member> m_members;
    bool m_started = false;
    quint64 m_generation = 0;
    rx::Cancellable m_feed;
};

} // namespace fenlark::household
