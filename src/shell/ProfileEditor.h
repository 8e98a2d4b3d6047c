#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace fenlark::shell {

// The signed-in person's name as the sign-in service keeps it, and its change. The composition
// root provides it through the registry (`provide<ProfileEditor>()`); the window's account names
// follow the service's user by themselves. Main thread only.
class ProfileEditor : public QObject
{
    Q_OBJECT

public:
    // None once changed, else the service's sentence.
    using Done = std::function<void(std::optional<QString> error)>;

    using QObject::QObject;

    virtual QString firstName() const = 0;
    virtual QString lastName() const = 0;
    virtual QString email() const = 0;
    virtual void rename(const QString &firstName, const QString &lastName, Done done) = 0;
};

} // namespace fenlark::shell
