#pragma once

#include "shell/ProfileEditor.h"

namespace fenlark::auth {
class AuthClient;
struct AuthFailure;
}

namespace fenlark::app {

// The profile sheet's names and password through the sign-in client ("auth:updateUser",
// "auth:changePassword"), and what the client's session says the service offers.
class AuthProfileEditor : public shell::ProfileEditor
{
    Q_OBJECT

public:
    explicit AuthProfileEditor(auth::AuthClient &client, QObject *parent = nullptr);

    QString firstName() const override;
    QString lastName() const override;
    QString email() const override;
    void rename(const QString &firstName, const QString &lastName, Done done) override;
    bool offersPasswordChange() const override;
    bool offersProfilePicture() const override;
    void changePassword(const QString &currentPassword, const QString &newPassword, PasswordDone done) override;

    // The field a refusal of the service is about, by its code; the sentence is the service's.
    static PasswordRefusal refusalOf(const auth::AuthFailure &failure);

private:
    auth::AuthClient &m_client;
};

} // namespace fenlark::app
