#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class ProfileEditor;
class SessionPageStores;
}

namespace fenlark::settings {

class SettingsStore;

// The account category: who is signed in (the sign-in service's user, then the server's
// profile), since when, and signing out. Main thread only.
class SettingsAccountModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")
    Q_PROPERTY(fenlark::shell::AuthenticatedShell *shell READ shell WRITE setShell NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::SessionPageStores *stores READ stores WRITE setStores NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed FINAL)
    Q_PROPERTY(QString primaryEmail READ primaryEmail NOTIFY changed FINAL)
    Q_PROPERTY(QString initials READ initials NOTIFY changed FINAL)
    // The window's account picture; empty for none: the initials show.
    Q_PROPERTY(QUrl avatarUrl READ avatarUrl NOTIFY changed FINAL)
    Q_PROPERTY(QString memberSince READ memberSince NOTIFY changed FINAL)
    Q_PROPERTY(bool isSigningOut READ isSigningOut NOTIFY changed FINAL)
    // What signing out leaves: the data synced to the account, or, on the embedded backend, on
    // this computer.
    Q_PROPERTY(QString signOutDescription READ signOutDescription NOTIFY inputsChanged FINAL)
    // The security row, worded for what this build's sign-in has.
    Q_PROPERTY(QString securityDescription READ securityDescription CONSTANT FINAL)
    // The profile sheet: the sign-in service's names and address, and the change of the names.
    Q_PROPERTY(bool canEditProfile READ canEditProfile NOTIFY changed FINAL)
    Q_PROPERTY(QString profileFirstName READ profileFirstName NOTIFY changed FINAL)
    Q_PROPERTY(QString profileLastName READ profileLastName NOTIFY changed FINAL)
    Q_PROPERTY(QString profileEmail READ profileEmail NOTIFY changed FINAL)
    Q_PROPERTY(bool isSavingNames READ isSavingNames NOTIFY namesChanged FINAL)
    // Why the names were not changed; empty when nothing went wrong.
    Q_PROPERTY(QString namesError READ namesError NOTIFY namesChanged FINAL)

public:
    explicit SettingsAccountModel(QObject *parent = nullptr);
    ~SettingsAccountModel() override;

    shell::AuthenticatedShell *shell() const { return m_shell; }
    void setShell(shell::AuthenticatedShell *shell);
    shell::SessionPageStores *stores() const { return m_stores; }
    void setStores(shell::SessionPageStores *stores);

    QString displayName() const;
    QString primaryEmail() const;
    QString initials() const;
    QUrl avatarUrl() const;
    QString memberSince() const;
    bool isSigningOut() const;
    QString signOutDescription() const;
    QString securityDescription() const;
    bool canEditProfile() const;
    QString profileFirstName() const;
    QString profileLastName() const;
    QString profileEmail() const;
    bool isSavingNames() const { return m_isSavingNames; }
    QString namesError() const { return m_namesError; }

    // The sheet's "Save": names trimmed, at most 100 characters each, on one line. One change at
    // a time; `namesSaved` once the service took it.
    Q_INVOKABLE void saveNames(const QString &firstName, const QString &lastName);
    // The sheet opened again: no old error shows.
    Q_INVOKABLE void clearNamesError();

    // The confirmation's "Sign Out": the window signs out once; a second ask meanwhile does nothing.
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void namesChanged();
    void namesSaved();

private:
    void rewire();
    shell::ProfileEditor *editor() const;
    void setNames(bool saving, const QString &error);

    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<shell::SessionPageStores> m_stores;
    QPointer<SettingsStore> m_store;
    QList<QMetaObject::Connection> m_wires;
    bool m_isSavingNames = false;
    QString m_namesError;
};

} // namespace fenlark::settings
