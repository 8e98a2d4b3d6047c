#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::auth {
class AuthClient;
}

namespace fenlark::app {

// What the welcome screen says before anyone tries to sign in: that the service cannot be
// reached (the client keeps trying), and that a sign-in will not be remembered because no
// keyring service runs. Follows the sign-in client, which must outlive it. Main thread only.
class WelcomeNotices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the welcome notices.")
    Q_PROPERTY(QString offlineNotice READ offlineNotice NOTIFY changed FINAL)
    Q_PROPERTY(QString keyringNotice READ keyringNotice NOTIFY changed FINAL)

public:
    explicit WelcomeNotices(auth::AuthClient &client, QObject *parent = nullptr);

    // Empty when there is nothing to say.
    static QString offlineText(bool serviceUnreachable);
    static QString keyringText(bool loaded, bool remembersSession);

    QString offlineNotice() const;
    QString keyringNotice() const;

Q_SIGNALS:
    void changed();

private:
    auth::AuthClient &m_client;
};

} // namespace fenlark::app
