#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace fenlark::shell {

// The signed-in person's name and password as the sign-in service keeps them, their change, and
// what else the service lets the app change. The composition root provides it through the
// registry (`provide<ProfileEditor>()`); the window's account names follow the service's user by
// themselves. Main thread only.
class ProfileEditor : public QObject
{
    Q_OBJECT

public:
    // None once changed, else the service's sentence.
    using Done = std::function<void(std::optional<QString> error)>;

    // Why a password was not changed, with the field it is about.
    struct PasswordRefusal {
        enum class Field { None, Current, New };
        Field field = Field::None;
        QString message;
        bool operator==(const PasswordRefusal &) const = default;
    };
    using PasswordDone = std::function<void(std::optional<PasswordRefusal> refusal)>;

    using QObject::QObject;

    virtual QString firstName() const = 0;
    virtual QString lastName() const = 0;
    virtual QString email() const = 0;
    virtual void rename(const QString &firstName, const QString &lastName, Done done) = 0;

    // Whether the service changes the password from the app, and keeps a picture the app sends.
    virtual bool offersPasswordChange() const { return false; }
    virtual bool offersProfilePicture() const { return false; }
    // Checks the current password and sets the new one; the service ends the other sessions.
    virtual void changePassword(const QString &currentPassword, const QString &newPassword, PasswordDone done);

Q_SIGNALS:
    // What the service offers may have changed (another session).
    void offersChanged();
};

} // namespace fenlark::shell
