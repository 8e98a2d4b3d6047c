#pragma once

#include "features/notifications/exports/NotificationDeliveryCapabilities.h"
#include "features/notifications/exports/NotificationPreferences.h"
#include "platform/desktopnotifications/NotificationAuthorizationStatus.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace fenlark::notifications {

// What the settings page reads and changes of the member's notification preferences: the
// preferences live from the backend, the channels it offers, this computer's permission for
// desktop notifications and the last failure's text. Every change is saved at once; a failure
// only sets the text. Provided through the feature registry. Main thread only.
class NotificationPreferenceSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Notifications provides its preferences.")

public:
    using AuthorizationStatus = desktopnotifications::NotificationAuthorizationStatus;

    explicit NotificationPreferenceSettings(QObject *parent = nullptr);
    ~NotificationPreferenceSettings() override;

    // Always present: the defaults until the backend answers.
    virtual const NotificationPreferences &preferences() const = 0;
    // None until the backend answers.
    virtual const std::optional<NotificationDeliveryCapabilities> &deliveryCapabilities() const = 0;
    virtual AuthorizationStatus authorizationStatus() const = 0;
    // Empty while the last change did not fail.
    virtual QString errorMessage() const = 0;
    // The household's close reminders are sent only where its account checks are not automatic.
    virtual bool offersHouseholdCloseAlerts() const = 0;

    virtual void refreshAuthorizationStatus() = 0;
    // The whole record, shown at once, saved after.
    virtual void updatePreferences(const NotificationPreferences &value) = 0;
    // On asks this computer for permission first; off stops desktop notifications.
    virtual void requestPermission(bool enabled) = 0;
    virtual void setQuietHoursEnabled(bool enabled) = 0;
    // A missing bound keeps the stored one.
    virtual void setQuietHours(std::optional<std::int64_t> start, std::optional<std::int64_t> end) = 0;

Q_SIGNALS:
    void changed();
};

} // namespace fenlark::notifications
