#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace fenlark::devicelock {

// How the device can tell that its owner is present.
enum class DeviceOwnerCapability {
    Biometrics, // never offered on this platform; kept so callers handle it
    Password,
    None,       // nothing can check the owner: no PAM service or no user account
};

enum class DeviceOwnerCheckResult {
    Success,
    UserCancel,   // the person dismissed the prompt
    SystemCancel, // the check was taken away, e.g. by a newer one
    AppCancel,    // the application asked for a second check while one ran
    PasswordNotSet,
    Failed,       // a wrong password or a refusal by the authentication stack
};

// Asks the device owner to prove presence. One check runs at a time; the answer always comes
// on the main thread, asynchronously. Passwords are never kept or logged.
class DeviceOwnerCheck : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(DeviceOwnerCheckResult)>;

    using QObject::QObject;
    ~DeviceOwnerCheck() override;

    virtual DeviceOwnerCapability capability() const = 0;
    // `reason` is shown to the person with the prompt.
    virtual void evaluate(const QString &reason, Done done) = 0;
};

} // namespace fenlark::devicelock
