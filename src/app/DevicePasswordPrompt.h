#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::devicelock {
class PasswordDeviceOwnerCheck;
}

namespace fenlark::app {

// What the password sheet shows and does: the open prompt of the device-owner check, with its
// reason and the user whose password is asked for.
class DevicePasswordPrompt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the prompt.")
    Q_PROPERTY(bool prompting READ isPrompting NOTIFY changed FINAL)
    Q_PROPERTY(bool verifying READ isVerifying NOTIFY changed FINAL)
    Q_PROPERTY(QString reason READ reason NOTIFY changed FINAL)
    Q_PROPERTY(QString userName READ userName CONSTANT FINAL)

public:
    explicit DevicePasswordPrompt(devicelock::PasswordDeviceOwnerCheck &check, QObject *parent = nullptr);

    bool isPrompting() const;
    bool isVerifying() const;
    QString reason() const;
    QString userName() const;

    Q_INVOKABLE void submit(const QString &password);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();

private:
    devicelock::PasswordDeviceOwnerCheck &m_check;
};

} // namespace fenlark::app
