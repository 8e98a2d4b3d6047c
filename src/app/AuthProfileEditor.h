#pragma once

#include "shell/ProfileEditor.h"

namespace fenlark::auth {
class AuthClient;
}

namespace fenlark::app {

// The profile sheet's names through the sign-in client ("auth:updateUser").
class AuthProfileEditor : public shell::ProfileEditor
{
    Q_OBJECT

public:
    explicit AuthProfileEditor(auth::AuthClient &client, QObject *parent = nullptr);

    QString firstName() const override;
    QString lastName() const override;
    QString email() const override;
    void rename(const QString &firstName, const QString &lastName, Done done) override;

private:
    auth::AuthClient &m_client;
};

} // namespace fenlark::app
