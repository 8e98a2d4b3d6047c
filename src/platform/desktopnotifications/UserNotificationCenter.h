#pragma once

#include "platform/desktopnotifications/NotificationAuthorizationStatus.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace fenlark::desktopnotifications {

// What the app asks of the system's notification service: its permission, the requests still
// queued in it, and the user's response to a shown notification. Answers may come later; each
// arrives on the main thread. Main thread only.
class UserNotificationCenter : public QObject
{
    Q_OBJECT
public:
    // How a notification shown while the app is in front is presented.
    struct PresentationOptions
    {
        bool banner = false;
        bool sound = false;
        bool badge = false;
        bool operator==(const PresentationOptions &) const = default;
    };

    // Takes the centre's callbacks; one at a time.
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual PresentationOptions willPresent(const QVariantMap &userInfo) = 0;
        // The user activated a notification; `completion` must be called once.
        virtual void didReceive(const QVariantMap &userInfo, std::function<void()> completion) = 0;
    };

    using QObject::QObject;

    virtual void notificationSettings(std::function<void(NotificationAuthorizationStatus)> done) = 0;
    // `done` gets whether permission was granted, or an error text when the request failed.
    virtual void requestAuthorization(std::function<void(bool granted, std::optional<QString> error)> done) = 0;
    virtual void pendingRequestIdentifiers(std::function<void(QStringList)> done) = 0;
    virtual void removePendingRequests(const QStringList &identifiers) = 0;

    void setDelegate(Delegate *delegate) { m_delegate = delegate; }
    Delegate *delegate() const { return m_delegate; }

protected:
    // Hands a response to the delegate; without one, completes at once.
    void deliverResponse(const QVariantMap &userInfo, std::function<void()> completion);

private:
    Delegate *m_delegate = nullptr;
};

} // namespace fenlark::desktopnotifications
