/*
 * Presents the signed-in account to QML by combining the shell's user with the profile in the
 * settings store. Either input may be missing, so the getters compute their value on each call and
 * have a fallback. Setting an input runs `rewire`, which moves the signal connections to the new
 * objects and announces the change.
 */
#include "features/settings/account/SettingsAccountModel.h"

#include "features/settings/rules/AccountTexts.h"
#include "features/settings/rules/DeletionTexts.h"
#include "features/settings/store/SettingsStore.h"
#include "shell/AuthenticatedShell.h"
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
    // Old connections go first; otherwise a replaced shell or store would still trigger `changed`,
    // and one set again would trigger it twice.
    for (const QMetaObject::Connection &wire : std::as_const(m_wires))
        disconnect(wire);
    m_wires.clear();
    // The store is looked up here and kept, so this has to run whenever `m_stores` changes.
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
    // "User" stands in for a missing shell, not for an empty account name.
    return m_shell ? m_shell->accountName() : AccountTexts::tr("User");
}

QString SettingsAccountModel::primaryEmail() const
{
    // An empty address is turned into no address, so that the text rule sees a single form of
    // "missing" and can weigh the profile instead.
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
    // The named empty optional gives both branches one type for the reference to bind to, and a
    // missing store then reads like a missing profile.
    const auto &profile = m_store ? m_store->profile() : none;
    return AccountTexts::memberSince(profile ? DeletionTexts::momentOf(profile->creationTime) : std::nullopt);
}

bool SettingsAccountModel::isSigningOut() const
{
    return m_shell && m_shell->isSigningOut();
}

void SettingsAccountModel::signOut()
{
    // A sign-out already under way is not started again.
    if (m_shell && !m_shell->isSigningOut())
        m_shell->signOut();
}

} // namespace fenlark::settings
