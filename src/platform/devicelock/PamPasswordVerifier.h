#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fenlark::devicelock {

// Checks a password of the current user with PAM (pam_authenticate only: no session, no
// credentials). The service is "fenlark" when the system has one, else Debian's shared
// "common-auth" stack, else "login". Blocking: PAM may wait seconds after a wrong password,
// so callers run `verify` off the main thread.
class PamPasswordVerifier
{
public:
    enum class Outcome { Success, Refused, Error };

    // Services tried in order when none is given.
    static QStringList defaultServices();
    static QStringList defaultConfigFolders();
    static QString currentUserName();

    // `configFolder` empty: the system's PAM configuration. A non-empty folder is for tests.
    explicit PamPasswordVerifier(QString service = {}, QString configFolder = {});

    // A user to check and a PAM service to check with.
    bool isAvailable() const { return !m_user.isEmpty() && !m_service.isEmpty(); }
    QString service() const { return m_service; }
    QString user() const { return m_user; }

    // Consumes and scrubs the password.
    Outcome verify(QByteArray password) const;

private:
    QString m_service;
    QString m_configFolder;
    QString m_user;
};

} // namespace fenlark::devicelock
