#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// What the window shell reads of the notifications of the signed-in scope: the number of
// unread inbox items, for the bell's badge. The notification store provides it.
class NotificationCounter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The notification store provides the count.")
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY inboxChanged FINAL)
public:
    using QObject::QObject;

    virtual int unreadCount() const = 0;

Q_SIGNALS:
    void inboxChanged();
};

} // namespace fenlark::shell
