#pragma once

#include "features/notifications/exports/NotificationPreferenceSettings.h"

#include <QPointer>

namespace fenlark::backend {
class ReviewQueueModel;
}

namespace fenlark::notifications {

class NotificationStore;

// The notification store's preferences as the settings page takes them, with the household's
// account-check mode from the review queue deciding whether close reminders are offered.
class NotificationPreferenceAdapter : public NotificationPreferenceSettings
{
    Q_OBJECT

public:
    // `review` may be absent (tests, renders): close reminders are then not offered.
    NotificationPreferenceAdapter(NotificationStore &store, backend::ReviewQueueModel *review, QObject *parent = nullptr);
    ~NotificationPreferenceAdapter() override;

    const NotificationPreferences &preferences() const override;
    const std::optional<NotificationDeliveryCapabilities> &deliveryCapabilities() const override;
    AuthorizationStatus authorizationStatus() const override;
    QString errorMessage() const override;
    bool offersHouseholdCloseAlerts() const override;
    void refreshAuthorizationStatus() override;
    void updatePreferences(const NotificationPreferences &value) override;
    void requestPermission(bool enabled) override;
    void setQuietHoursEnabled(bool enabled) override;
    void setQuietHours(std::optional<std::int64_t> start, std::optional<std::int64_t> end) override;

private:
    NotificationStore &m_store;
    QPointer<backend::ReviewQueueModel> m_review;
};

} // namespace fenlark::notifications
