/*
 * Presents the notification store through the settings interface and keeps no copy of its values:
 * reads and updates go straight to the store, and changes come back as the one `changed` signal.
 * The review queue adds a single fact, whether close reminders are offered. The store is held by
 * reference and must outlive any call made here, while the review queue may disappear earlier.
 */
#include "features/notifications/store/NotificationPreferenceAdapter.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/notifications/store/NotificationStore.h"

namespace fenlark::notifications {

NotificationPreferenceAdapter::NotificationPreferenceAdapter(NotificationStore &store, backend::ReviewQueueModel *review,
                                                             QObject *parent)
    : NotificationPreferenceSettings(parent)
    , m_store(store)
    , m_review(review)
{
    // The list works because these signals share one member pointer type; a signal with other
    // parameters needs its own `connect`.
    for (auto signal : {&NotificationStore::preferencesChanged, &NotificationStore::deliveryCapabilitiesChanged,
                        &NotificationStore::authorizationStatusChanged, &NotificationStore::preferenceErrorMessageChanged})
        connect(&store, signal, this, &NotificationPreferenceSettings::changed);
    // A new check mode can alter `offersHouseholdCloseAlerts`, so it is announced like a change in
    // the store.
    if (review)
        connect(review, &backend::ReviewQueueModel::accountCheckModeChanged, this, &NotificationPreferenceSettings::changed);
}

NotificationPreferenceAdapter::~NotificationPreferenceAdapter() = default;

const NotificationPreferences &NotificationPreferenceAdapter::preferences() const
{
    return m_store.preferences();
}

const std::optional<NotificationDeliveryCapabilities> &NotificationPreferenceAdapter::deliveryCapabilities() const
{
    return m_store.deliveryCapabilities();
}

NotificationPreferenceAdapter::AuthorizationStatus NotificationPreferenceAdapter::authorizationStatus() const
{
    return m_store.authorizationStatus();
}

QString NotificationPreferenceAdapter::errorMessage() const
{
    return m_store.preferenceErrorText();
}

// False without a review queue, while it has no check mode, and when the mode is automatic; only a
// present, non-automatic mode offers the reminders.
bool NotificationPreferenceAdapter::offersHouseholdCloseAlerts() const
{
    return m_review && m_review->accountCheckMode() && !m_review->accountCheckMode()->automatic;
}

void NotificationPreferenceAdapter::refreshAuthorizationStatus()
{
    m_store.refreshAuthorizationStatus();
}

void NotificationPreferenceAdapter::updatePreferences(const NotificationPreferences &value)
{
    m_store.updatePreferences(value);
}

void NotificationPreferenceAdapter::requestPermission(bool enabled)
{
    m_store.requestPermission(enabled);
}

void NotificationPreferenceAdapter::setQuietHoursEnabled(bool enabled)
{
    m_store.setQuietHoursEnabled(enabled);
}

void NotificationPreferenceAdapter::setQuietHours(std::optional<std::int64_t> start, std::optional<std::int64_t> end)
{
    m_store.setQuietHours(start, end);
}

} // namespace fenlark::notifications
