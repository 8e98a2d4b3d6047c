#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// What the settings page reads and changes of the app lock, which the composition root owns and
// provides through the registry (`provide<AppLock>()`). The owner is checked with the login
// password before the lock turns on or off. Main thread only.
class AppLock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root provides the app lock.")
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY changed FINAL)
    Q_PROPERTY(bool isAuthenticating READ isAuthenticating NOTIFY changed FINAL)
    // Empty when the last attempt did not fail.
    Q_PROPERTY(QString lastErrorMessage READ lastErrorMessage NOTIFY changed FINAL)
    // A login password can check the owner on this computer.
    Q_PROPERTY(bool canCheckOwner READ canCheckOwner NOTIFY changed FINAL)

public:
    using QObject::QObject;

    virtual bool isEnabled() const = 0;
    virtual bool isLocked() const = 0;
    virtual bool isAuthenticating() const = 0;
    virtual QString lastErrorMessage() const = 0;
    virtual bool canCheckOwner() const = 0;

    // Asks for the owner's password first; changes nothing when that fails or is cancelled.
    Q_INVOKABLE virtual void setEnabled(bool enabled) = 0;
    // Reads again what this computer offers to check its owner.
    Q_INVOKABLE virtual void refreshCapability() = 0;

Q_SIGNALS:
    void changed();
};

} // namespace fenlark::shell
