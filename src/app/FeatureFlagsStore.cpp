/*
 * Keeps one live profile query per backend, user and household, and turns its answers into
 * isAppAdmin. A changed scope passes through bind, which falls back to the defaults before
 * subscribing; each answer then goes through receiveProfile to setAvailability, the one place that
 * emits the change signal.
 */
#include "app/FeatureFlagsStore.h"

#include "app/FeatureFlagsProfile.h"
#include "app/SessionBackend.h"
#include "backend/records/RecordCodec.h"
#include "platform/reactive/Cancellable.h"

#include <QPointer>

namespace fenlark::app {

FeatureFlagsStore::FeatureFlagsStore(QObject *parent)
    : QObject(parent)
{
}

FeatureFlagsStore::~FeatureFlagsStore() = default;

void FeatureFlagsStore::bind(SessionBackend *backend, const std::optional<QString> &userId,
                             const std::optional<QString> &organizationId)
{
    if (!userId) {
        reset();
        return;
    }
    if (backend == m_backend && userId == m_userId && organizationId == m_organizationId)
        return;
    m_backend = backend;
    m_userId = userId;
    m_organizationId = organizationId;
    m_profile.reset();
    setAvailability({});
    // The scope is kept even without a backend, so a later call that brings one differs and
    // subscribes.
    if (!m_backend)
        return;
    QPointer<FeatureFlagsStore> self(this);
    m_profile = std::make_unique<rx::Cancellable>(
        m_backend->liveQueryJson(kProfileQuery, {}).subscribe([self](std::string json) {
            if (self)
                self->receiveProfile(json);
        }));
}

void FeatureFlagsStore::reset()
{
    m_profile.reset();
    m_backend = nullptr;
    m_userId.reset();
    m_organizationId.reset();
    setAvailability({});
}

void FeatureFlagsStore::receiveProfile(const std::string &json)
{
    const auto profile = records::decode<std::optional<FeatureFlagsProfile>>(json);
    // Undecodable text keeps the current flags; a decoded but empty profile goes on and sets
    // isAppAdmin to false.
    if (!profile)
        return;
    // Either flag suffices: isAdmin unset with isSuperAdmin true gives true.
    const bool admin = profile->has_value()
                       && ((*profile)->isAdmin.value_or(false) || (*profile)->isSuperAdmin.value_or(false));
    FeatureAvailability next = m_availability;
    next.isAppAdmin = admin;
    setAvailability(next);
}

void FeatureFlagsStore::setAvailability(FeatureAvailability availability)
{
    if (availability == m_availability)
        return;
    m_availability = availability;
    Q_EMIT availabilityChanged();
}

} // namespace fenlark::app
