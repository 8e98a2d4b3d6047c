#pragma once

#include "platform/desktopnotifications/RemoteNotificationRegistrar.h"
#include "platform/desktopnotifications/UserNotificationCenter.h"

#include <QStringList>
#include <QTimer>

#include <optional>
#include <vector>

namespace fenlark::notifications::testing {

using desktopnotifications::NotificationAuthorizationStatus;

// The system notification centre, answering at once with what the test set.
class FakeNotificationCenter : public desktopnotifications::UserNotificationCenter
{
public:
    NotificationAuthorizationStatus status = NotificationAuthorizationStatus::NotDetermined;
    // The answer to a permission request; on a grant the status becomes authorized.
    bool grants = false;
    std::optional<QString> requestError;
    QStringList pending;
    std::vector<QStringList> removals;
    int prompts = 0;
    int settingsReads = 0;

    void notificationSettings(std::function<void(NotificationAuthorizationStatus)> done) override
    {
        ++settingsReads;
        done(status);
    }
    void requestAuthorization(std::function<void(bool, std::optional<QString>)> done) override
    {
        ++prompts;
        if (grants && !requestError)
            status = NotificationAuthorizationStatus::Authorized;
        done(grants, requestError);
    }
    void pendingRequestIdentifiers(std::function<void(QStringList)> done) override { done(pending); }
    void removePendingRequests(const QStringList &identifiers) override { removals.push_back(identifiers); }

    // The user activated a notification with this user info.
    void respond(const QVariantMap &userInfo, std::function<void()> completion) { deliverResponse(userInfo, std::move(completion)); }
};

// The platform's push service: counts the requests and hands out the token the test sends.
class FakeRegistrar : public desktopnotifications::RemoteNotificationRegistrar
{
public:
    int registrations = 0;
    int unregistrations = 0;

    // Set, every registration is answered with it later, as the platform answers each one.
    std::optional<QByteArray> answerWith;

    void registerForRemoteNotifications() override
    {
        ++registrations;
        if (answerWith)
            QTimer::singleShot(0, this, [this] {
                if (answerWith)
                    deliver(*answerWith);
            });
    }
    void unregisterForRemoteNotifications() override { ++unregistrations; }
    void deliver(const QByteArray &token) { Q_EMIT deviceTokenReceived(token); }
};

} // namespace fenlark::notifications::testing
