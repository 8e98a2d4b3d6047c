#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace fenlark::notifications {

// The in-app path of the last activated desktop notification, parked until the signed-in
// window has opened it. One per process, on the main thread.
class NotificationDeepLinkRouter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString pendingDeepLink READ pendingDeepLinkText NOTIFY pendingDeepLinkChanged FINAL)
public:
    using QObject::QObject;

    const std::optional<QString> &pendingDeepLink() const { return m_pendingDeepLink; }
    QString pendingDeepLinkText() const { return m_pendingDeepLink.value_or(QString()); }
    void setPendingDeepLink(std::optional<QString> path);

Q_SIGNALS:
    void pendingDeepLinkChanged();

private:
    std::optional<QString> m_pendingDeepLink;
};

} // namespace fenlark::notifications
