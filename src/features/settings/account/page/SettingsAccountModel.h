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
class SettingsToaster;
}

namespace fenlark::settings {

class SettingsStore;

// The account category: who is signed in (the sign-in service's user, then the server's
// profile), since when, the profile sheet (names, photo) and the password sheet where the sign-in
// service offers them, and signing out. Main thread only.
class SettingsAccountModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::shell::AuthenticatedShell *shell READ shell WRITE setShell NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::SessionPageStores *stores READ stores WRITE setStores NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY inputsChanged FINAL)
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
    // The security row, worded for what the sign-in service offers: a password change opens the
    // password sheet; without one the row only says how one signs in.
    Q_PROPERTY(bool canChangePassword READ canChangePassword NOTIFY changed FINAL)
    Q_PROPERTY(QString securityTitle READ securityTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString securityDescription READ securityDescription NOTIFY changed FINAL)
    // The photo row and the sheet's photo: offered where the service keeps a picture the app sends.
    Q_PROPERTY(bool canChangePhoto READ canChangePhoto NOTIFY changed FINAL)
    // A picture chosen in the app is kept; it can be removed.
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY changed FINAL)
    Q_PROPERTY(bool isChangingPhoto READ isChangingPhoto NOTIFY photoChanged FINAL)
    // Why the picture was not changed; empty when nothing went wrong.
    Q_PROPERTY(QString photoError READ photoError NOTIFY photoChanged FINAL)
    // The password sheet: one change at a time; why it was not changed, by field, else in general.
    Q_PROPERTY(bool isChangingPassword READ isChangingPassword NOTIFY passwordFormChanged FINAL)
    Q_PROPERTY(QString currentPasswordError READ currentPasswordError NOTIFY passwordFormChanged FINAL)
    Q_PROPERTY(QString newPasswordError READ newPasswordError NOTIFY passwordFormChanged FINAL)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY passwordFormChanged FINAL)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY passwordFormChanged FINAL)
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
    shell::SettingsToaster *toaster() const { return m_toaster; }
    void setToaster(shell::SettingsToaster *toaster);

    QString displayName() const;
    QString primaryEmail() const;
    QString initials() const;
    QUrl avatarUrl() const;
    QString memberSince() const;
    bool isSigningOut() const;
    QString signOutDescription() const;
    bool canChangePassword() const;
    QString securityTitle() const;
    QString securityDescription() const;
    bool canChangePhoto() const;
    bool hasPhoto() const;
    bool isChangingPhoto() const { return m_isChangingPhoto; }
    QString photoError() const { return m_photoError; }
    bool isChangingPassword() const { return m_isChangingPassword; }
    QString currentPasswordError() const { return m_currentPasswordError; }
    QString newPasswordError() const { return m_newPasswordError; }
    QString confirmPasswordError() const { return m_confirmPasswordError; }
    QString passwordError() const { return m_passwordError; }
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

    // The picked file made into the photo (ProfilePhoto) and sent; one change at a time.
    Q_INVOKABLE void choosePhoto(const QUrl &file);
    Q_INVOKABLE void removePhoto();
    Q_INVOKABLE void clearPhotoError();

    // The password sheet's "Change password": the entries checked as the service checks them,
    // then sent once; `passwordSaved` and a toast once the service took it.
    Q_INVOKABLE void changePassword(const QString &currentPassword, const QString &newPassword, const QString &confirmPassword);
    Q_INVOKABLE void clearPasswordErrors();

    // The confirmation's "Sign Out": the window signs out once; a second ask meanwhile does nothing.
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void namesChanged();
    void namesSaved();
    void photoChanged();
    void passwordFormChanged();
    void passwordSaved();

private:
    void rewire();
    shell::ProfileEditor *editor() const;
    void setNames(bool saving, const QString &error);
    void setPhoto(bool changing, const QString &error);
    struct PasswordForm {
        bool busy = false;
        QString current, next, confirm, general;
    };
    void setPasswordForm(const PasswordForm &form);

    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<shell::SessionPageStores> m_stores;
    QPointer<SettingsStore> m_store;
    QPointer<shell::SettingsToaster> m_toaster;
    QList<QMetaObject::Connection> m_wires;
    bool m_isSavingNames = false;
    QString m_namesError;
    bool m_isChangingPhoto = false;
    QString m_photoError;
    bool m_isChangingPassword = false;
    QString m_currentPasswordError, m_newPasswordError, m_confirmPasswordError, m_passwordError;
};

} // namespace fenlark::settings
