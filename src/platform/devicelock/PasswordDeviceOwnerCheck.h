#pragma once

#include "platform/devicelock/DeviceOwnerCheck.h"
#include "platform/devicelock/PamPasswordVerifier.h"

#include <QThread>

#include <memory>
#include <vector>

namespace fenlark::devicelock {

// The device-owner check by login password. `evaluate` opens a prompt that a password sheet
// shows (`prompting`, `reason`); the sheet hands the typed password to `submit`, which PAM
// checks on a thread of its own, or dismisses the prompt with `cancel`. One try per prompt: a
// wrong password ends the check as Failed. Biometrics are never offered.
class PasswordDeviceOwnerCheck : public DeviceOwnerCheck
{
    Q_OBJECT
    Q_PROPERTY(bool prompting READ isPrompting NOTIFY promptChanged FINAL)
    Q_PROPERTY(QString reason READ reason NOTIFY promptChanged FINAL)
    Q_PROPERTY(bool verifying READ isVerifying NOTIFY promptChanged FINAL)
    Q_PROPERTY(QString userName READ userName CONSTANT FINAL)

public:
    explicit PasswordDeviceOwnerCheck(PamPasswordVerifier verifier = PamPasswordVerifier(), QObject *parent = nullptr);
    ~PasswordDeviceOwnerCheck() override;

    DeviceOwnerCapability capability() const override;
    void evaluate(const QString &reason, Done done) override;

    bool isPrompting() const { return m_prompting; }
    QString reason() const { return m_reason; }
    bool isVerifying() const { return m_verifying; }
    QString userName() const { return m_verifier.user(); }

    // The password is checked and then scrubbed; it is never kept. Ignored without a prompt or
    // while a check runs.
    Q_INVOKABLE void submit(const QString &password);
    // Dismisses the prompt; ignored while a typed password is being checked.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void promptChanged();

private:
    void finish(DeviceOwnerCheckResult result);
    void answerLater(Done done, DeviceOwnerCheckResult result);
    void reapWorkers();

    PamPasswordVerifier m_verifier;
    bool m_prompting = false;
    bool m_verifying = false;
    QString m_reason;
    Done m_done;
    quint64 m_generation = 0;
    std::vector<std::unique_ptr<QThread>> m_workers;
};

} // namespace fenlark::devicelock
