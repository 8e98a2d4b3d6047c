#include "features/settings/account/page/SettingsAccountModel.h"

#include "features/settings/account/rules/AccountTexts.h"
#include "features/settings/rules/DeletionTexts.h"
#include "features/settings/store/SettingsStore.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/ProfileEditor.h"
#include "shell/SessionPageStores.h"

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

void SettingsAccountModel::rewire()
{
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
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

QString SettingsAccountModel::displayName() const
{
    return m_shell ? m_shell->accountName() : AccountTexts::tr("User");
}

QString SettingsAccountModel::primaryEmail() const
{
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
    const auto &profile = m_store ? m_store->profile() : none;
    return AccountTexts::memberSince(profile ? DeletionTexts::momentOf(profile->creationTime) : std::nullopt);
}

bool SettingsAccountModel::isSigningOut() const
{
    return m_shell && m_shell->isSigningOut();
}

shell::ProfileEditor *SettingsAccountModel::editor() const
{
    return m_shell ? m_shell->features().provided().get<shell::ProfileEditor>() : nullptr;
}

QString SettingsAccountModel::signOutDescription() const
{
    return AccountTexts::signOutDescription(m_shell && m_shell->features().services().embeddedBackend);
}

QString SettingsAccountModel::securityDescription() const
{
    return AccountTexts::securityDescription();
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
        self->setNames(false, error.value_or(QString()));
        if (!error)
            Q_EMIT self->namesSaved();
    });
}

void SettingsAccountModel::clearNamesError()
{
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
    if (m_shell && !m_shell->isSigningOut())
        m_shell->signOut();
}

} // namespace fenlark::settings
