/*
 * Backs the account category: it shows who is signed in and runs the name, photo and password
 * changes. Displayed values are computed on demand from the shell, its ProfileEditor service and
 * the settings store, while `rewire` ties their signals to `changed`. Each change follows one
 * path: check that it is offered and not already running, validate, mark it busy, send it, then
 * let the callback clear the busy flag and record an error. The three changes keep separate state,
 * so one does not block another.
 */
#include "features/settings/account/page/SettingsAccountModel.h"

#include "features/settings/account/rules/AccountTexts.h"
#include "features/settings/account/rules/ProfilePhoto.h"
#include "features/settings/rules/DeletionTexts.h"
#include "features/settings/store/SettingsStore.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/ProfileEditor.h"
#include "shell/SessionPageStores.h"
#include "shell/SettingsToaster.h"

namespace fenlark::settings {

SettingsAccountModel::SettingsAccountModel(QObject *parent)
    : QObject(parent)
{
}

SettingsAccountModel::~SettingsAccountModel() = default;

void SettingsAccountModel::setShell(shell::AuthenticatedShell *shell)
{
    if (shell == m_shell)
        return;
    m_shell = shell;
    rewire();
}

void SettingsAccountModel::setStores(shell::SessionPageStores *stores)
{
    if (stores == m_stores)
        return;
    m_stores = stores;
    rewire();
}

void SettingsAccountModel::setToaster(shell::SettingsToaster *toaster)
{
    if (toaster == m_toaster)
        return;
    m_toaster = toaster;
    // No `rewire` is needed, since nothing is connected to the toaster; it is read when a password
    // change succeeds.
    Q_EMIT inputsChanged();
}

void SettingsAccountModel::rewire()
{
    // Dropping the old connections before making new ones keeps a replaced object from notifying
    // and a kept one from notifying twice.
    for (const QMetaObject::Connection &wire : std::as_const(m_wires))
        disconnect(wire);
    m_wires.clear();
    m_store = m_stores ? m_stores->find<SettingsStore>() : nullptr;
    const auto notify = [this] { Q_EMIT changed(); };
    if (m_shell) {
        m_wires.append(connect(m_shell, &shell::AuthenticatedShell::accountChanged, this, notify));
        m_wires.append(connect(m_shell, &shell::AuthenticatedShell::isSigningOutChanged, this, notify));
    }
    if (m_store)
        m_wires.append(connect(m_store, &SettingsStore::profileChanged, this, notify));
    // The editor is reached through `m_shell`, so the setter must store the new shell before
    // calling this. What the service offers can change later, and this connection refreshes the
    // `canChange...` values then.
    if (shell::ProfileEditor *profile = editor())
        m_wires.append(connect(profile, &shell::ProfileEditor::offersChanged, this, notify));
    // Both signals are needed: the inputs and `signOutDescription` notify through the first, the
    // other derived values through the second.
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

QString SettingsAccountModel::displayName() const
{
    return m_shell ? m_shell->accountName() : AccountTexts::tr("User");
}

QString SettingsAccountModel::primaryEmail() const
{
    // An empty address counts as none, which lets the profile's address be considered.
    const std::optional<QString> email = m_shell && !m_shell->accountEmail().isEmpty() ? std::optional(m_shell->accountEmail()) : std::nullopt;
    return AccountTexts::primaryEmail(email, m_store ? m_store->profile() : std::nullopt);
}

QString SettingsAccountModel::initials() const
{
    return AccountTexts::initials(m_shell ? m_shell->accountFirstName() : std::nullopt, m_store ? m_store->profile() : std::nullopt);
}

QUrl SettingsAccountModel::avatarUrl() const
{
    return m_shell ? m_shell->accountImageUrl() : QUrl();
}

QString SettingsAccountModel::memberSince() const
{
    const std::optional<SettingsUserProfile> none;
    // Binding to the named empty optional lets a missing store take the same path as a profile
    // that has not arrived.
    const auto &profile = m_store ? m_store->profile() : none;
    return AccountTexts::memberSince(profile ? DeletionTexts::momentOf(profile->creationTime) : std::nullopt);
}

bool SettingsAccountModel::isSigningOut() const
{
    return m_shell && m_shell->isSigningOut();
}

shell::ProfileEditor *SettingsAccountModel::editor() const
{
    // Looked up on each call and null without a shell or without the service, so callers must
    // check the result.
    return m_shell ? m_shell->features().provided().get<shell::ProfileEditor>() : nullptr;
}

QString SettingsAccountModel::signOutDescription() const
{
    return AccountTexts::signOutDescription(m_shell && m_shell->features().services().embeddedBackend);
}

bool SettingsAccountModel::canChangePassword() const
{
    // The row's title and description are built from this same answer, so their wording agrees
    // with whether the sheet can open.
    return editor() && editor()->offersPasswordChange();
}

QString SettingsAccountModel::securityTitle() const
{
    return AccountTexts::securityTitle(canChangePassword());
}

QString SettingsAccountModel::securityDescription() const
{
    return AccountTexts::securityDescription(canChangePassword());
}

bool SettingsAccountModel::canChangePhoto() const
{
    // The store is required as well as the service's offer, because the store sends the picture. A
    // true result therefore also lets `choosePhoto` and `removePhoto` use `m_store` without a
    // check of their own.
    return m_store && editor() && editor()->offersProfilePicture();
}

bool SettingsAccountModel::hasPhoto() const
{
    const std::optional<QString> picture = m_store ? m_store->profilePictureUrl() : std::nullopt;
    // An address of nothing but spaces counts as no photo.
    return picture && !picture->trimmed().isEmpty();
}

void SettingsAccountModel::choosePhoto(const QUrl &file)
{
    if (!canChangePhoto() || m_isChangingPhoto)
        return;
    // The file is converted before the busy state is set, so an unusable file ends here with its
    // error and nothing is sent.
    const auto photo = ProfilePhoto::fromFile(file.toLocalFile());
    if (!photo) {
        setPhoto(false, photo.error());
        return;
    }
    // Busy is set before the call, so that a callback running at once has the last word. Set
    // afterwards, it would overwrite the result and leave the photo locked.
    setPhoto(true, {});
    // The reply may come after the sheet and this model are gone; the guarded pointer turns it
    // into a no-op then.
    QPointer<SettingsAccountModel> self(this);
    m_store->setProfilePicture(*photo, [self](std::optional<QString> error) {
        // No error becomes an empty string, which is how `photoError` says that nothing went
        // wrong.
        if (self)
            self->setPhoto(false, error.value_or(QString()));
    });
}

void SettingsAccountModel::removePhoto()
{
    // With no photo kept there is nothing to remove, so no request is sent.
    if (!canChangePhoto() || m_isChangingPhoto || !hasPhoto())
        return;
    setPhoto(true, {});
    QPointer<SettingsAccountModel> self(this);
    m_store->removeProfilePicture([self](std::optional<QString> error) {
        if (self)
            self->setPhoto(false, error.value_or(QString()));
    });
}

void SettingsAccountModel::clearPhotoError()
{
    // The busy flag is passed back unchanged: clearing the message must not open the way for a
    // second change while one is running.
    setPhoto(m_isChangingPhoto, {});
}

void SettingsAccountModel::setPhoto(bool changing, const QString &error)
{
    // An unchanged state stays silent: the same bad file chosen twice gives (false, same error)
    // both times, and the signal is emitted once.
    if (changing == m_isChangingPhoto && error == m_photoError)
        return;
    m_isChangingPhoto = changing;
    m_photoError = error;
    Q_EMIT photoChanged();
}

void SettingsAccountModel::changePassword(const QString &currentPassword, const QString &newPassword, const QString &confirmPassword)
{
    shell::ProfileEditor *service = editor();
    if (!service || !service->offersPasswordChange() || m_isChangingPassword)
        return;
    if (const auto problem = AccountTexts::passwordProblem(currentPassword, newPassword, confirmPassword)) {
        using Field = AccountTexts::PasswordProblem::Field;
        // A fresh form is not busy and has no errors, so setting one message also wipes those of
        // the previous attempt.
        PasswordForm form;
        (problem->field == Field::Current ? form.current : problem->field == Field::New ? form.next : form.confirm) = problem->message;
        setPasswordForm(form);
        return;
    }
    // The values are busy, then the current, next, confirm and general errors: this locks the form
    // and clears its four messages before sending.
    setPasswordForm({true, {}, {}, {}, {}});
    QPointer<SettingsAccountModel> self(this);
    service->changePassword(currentPassword, newPassword, [self](std::optional<shell::ProfileEditor::PasswordRefusal> refusal) {
        if (!self)
            return;
        PasswordForm form;
        // The service never sees the confirmation entry, so a refusal that concerns neither the
        // current nor the new password goes to `general`.
        if (refusal) {
            using Field = shell::ProfileEditor::PasswordRefusal::Field;
            (refusal->field == Field::Current ? form.current : refusal->field == Field::New ? form.next : form.general) = refusal->message;
        }
        // The form is released before the outcome is announced, so a handler of `passwordSaved`
        // finds it idle.
        self->setPasswordForm(form);
        if (refusal)
            return;
        Q_EMIT self->passwordSaved();
        // The toaster is optional; without one the change still succeeds and `passwordSaved` has
        // already been emitted.
        if (self->m_toaster)
            self->m_toaster->show(AccountTexts::tr("Password changed"),
                                  AccountTexts::tr("Use it the next time you sign in. Your other sessions were signed out."), false);
    });
}

void SettingsAccountModel::clearPasswordErrors()
{
    // Keeps a running change marked as busy and empties just the messages.
    setPasswordForm({m_isChangingPassword, {}, {}, {}, {}});
}

void SettingsAccountModel::setPasswordForm(const PasswordForm &form)
{
    // The five values are compared as one and share one signal, so a form that differs in a single
    // message still refreshes them together.
    if (form.busy == m_isChangingPassword && form.current == m_currentPasswordError && form.next == m_newPasswordError
        && form.confirm == m_confirmPasswordError && form.general == m_passwordError)
        return;
    m_isChangingPassword = form.busy;
    m_currentPasswordError = form.current;
    m_newPasswordError = form.next;
    m_confirmPasswordError = form.confirm;
    m_passwordError = form.general;
    Q_EMIT passwordFormChanged();
}

bool SettingsAccountModel::canEditProfile() const
{
    return editor() != nullptr;
}

QString SettingsAccountModel::profileFirstName() const
{
    return editor() ? editor()->firstName() : QString();
}

QString SettingsAccountModel::profileLastName() const
{
    return editor() ? editor()->lastName() : QString();
}

QString SettingsAccountModel::profileEmail() const
{
    return editor() ? editor()->email() : QString();
}

void SettingsAccountModel::saveNames(const QString &firstName, const QString &lastName)
{
    shell::ProfileEditor *names = editor();
    if (!names || m_isSavingNames)
        return;
    // The names are checked as typed and trimmed when sent: " Ann " goes out as "Ann".
    const std::optional<QString> refusal = AccountTexts::nameRefusal(firstName, lastName);
    if (refusal) {
        setNames(false, *refusal);
        return;
    }
    setNames(true, {});
    QPointer<SettingsAccountModel> self(this);
    names->rename(firstName.trimmed(), lastName.trimmed(), [self](std::optional<QString> error) {
        if (!self)
            return;
        // Saving ends before `namesSaved` goes out. On failure the error is kept and `namesSaved`
        // is not emitted.
        self->setNames(false, error.value_or(QString()));
        if (!error)
            Q_EMIT self->namesSaved();
    });
}

void SettingsAccountModel::clearNamesError()
{
    // A save in progress stays in progress; its callback may still set a new error.
    setNames(m_isSavingNames, {});
}

void SettingsAccountModel::setNames(bool saving, const QString &error)
{
    if (saving == m_isSavingNames && error == m_namesError)
        return;
    m_isSavingNames = saving;
    m_namesError = error;
    Q_EMIT namesChanged();
}

void SettingsAccountModel::signOut()
{
    // Checked here as well as in the interface, since the shell's flag can already be set when a
    // second request arrives.
    if (m_shell && !m_shell->isSigningOut())
        m_shell->signOut();
}

} // namespace fenlark::settings
