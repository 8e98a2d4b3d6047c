/*
 * Supplies the preferences category with its texts and switch states, worked out on each read from
 * the app lock, the assistant and the shared money formatter. The setters swap those parts in and
 * forward the lock's and the assistant's signals as this model's own, so bindings read again. User
 * actions go straight to the part concerned, and without that part they do nothing.
 */
#include "features/settings/preferences/page/PreferencesCategoryModel.h"

#include "features/assistant/exports/Assistant.h"
#include "features/settings/records/ThemePreference.h"
#include "features/settings/store/SettingsStore.h"
#include "shell/AppLock.h"
#include "ui/MoneyText.h"

namespace fenlark::settings {

PreferencesCategoryModel::PreferencesCategoryModel(QObject *parent)
    : QObject(parent)
{
}

PreferencesCategoryModel::~PreferencesCategoryModel() = default;

void PreferencesCategoryModel::setStore(SettingsStore *store)
{
    if (store == m_store)
        return;
    m_store = store;
    Q_EMIT partsChanged();
}

void PreferencesCategoryModel::setAppLock(shell::AppLock *lock)
{
    if (lock == m_appLock)
        return;
    // Drops the link to the previous lock first, or its changes would still be reported as the
    // current one's.
    disconnect(m_appLockConnection);
    m_appLock = lock;
    if (lock)
        m_appLockConnection = connect(lock, &shell::AppLock::changed, this, &PreferencesCategoryModel::appLockChanged);
    Q_EMIT partsChanged();
    // Two signals, because both the object and the values read from it are new. A later change
    // inside the same lock emits just this one.
    Q_EMIT appLockChanged();
}

void PreferencesCategoryModel::setAssistant(assistant::Assistant *assistant)
{
    if (assistant == m_assistant)
        return;
    disconnect(m_assistantConnection);
    m_assistant = assistant;
    if (assistant)
        m_assistantConnection = connect(assistant, &assistant::Assistant::statusChanged, this,
                                        &PreferencesCategoryModel::assistantChanged);
    Q_EMIT partsChanged();
    Q_EMIT assistantChanged();
}

QString PreferencesCategoryModel::currencyCode() const
{
    return ui::MoneyText::sharedFormatter().currencyCode();
}

QString PreferencesCategoryModel::regionalDescription() const
{
    const QString name = ui::MoneyText::sharedFormatter().currencyName();
    if (name.isEmpty())
        return tr("Dates, times and amounts follow your device.");
    return tr("Dates and times follow your device. Amounts are shown in %1.").arg(name);
}

QString PreferencesCategoryModel::appLockTitle() const
{
    return tr("Require your login password");
}

QString PreferencesCategoryModel::appLockSwitchLabel() const
{
    return tr("Require your login password when opening Fenlark");
}

QString PreferencesCategoryModel::appLockDescription() const
{
    // The order decides which text wins: a missing password comes before an error, and an error
    // before the usual explanation. The error is held back while the app is locked.
    if (!m_appLock || !m_appLock->canCheckOwner())
        return tr("Set a login password for your account to lock Fenlark.");
    if (!m_appLock->lastErrorMessage().isEmpty() && !m_appLock->isLocked())
        return m_appLock->lastErrorMessage();
    return tr("When opening Fenlark on this computer. Asks again after a minute away.");
}

bool PreferencesCategoryModel::appLockOn() const
{
    return m_appLock && m_appLock->isEnabled();
}

bool PreferencesCategoryModel::appLockSwitchEnabled() const
{
    // Also off while a check is running, so the setting cannot be switched in the middle of one.
    return m_appLock && m_appLock->canCheckOwner() && !m_appLock->isAuthenticating();
}

bool PreferencesCategoryModel::showsAssistantRow() const
{
    return m_assistant && m_assistant->isAvailable();
}

QString PreferencesCategoryModel::assistantDescription() const
{
    const auto status = m_assistant ? m_assistant->status() : std::nullopt;
    // Reaching the limit still counts as on. An unknown status, or no assistant at all, reads as
    // off.
    if (status && (status->state == QLatin1String("ready") || status->state == QLatin1String("limit_reached")))
        return tr("On · behavior, memory, and your data");
    return tr("Off · turn on, or delete your data");
}

QString PreferencesCategoryModel::themeSelection(const QString &stored)
{
    // Parsed and written back, so the result is a known theme's value whatever was stored. Text
    // that matches no theme selects System.
    return themePreferenceRawValue(themePreferenceFromRawValue(stored).value_or(ThemePreference::System));
}

void PreferencesCategoryModel::sendTheme(const QString &preference)
{
    // Falls back as `themeSelection` does, so an unknown value is sent as System instead of being
    // dropped.
    if (m_store)
        m_store->setThemePreference(themePreferenceFromRawValue(preference).value_or(ThemePreference::System));
}

void PreferencesCategoryModel::setAppLockEnabled(bool enabled)
{
    // Asks the same question that enables the switch, so a call from elsewhere cannot get past it.
    // It also rules out a null lock.
    if (appLockSwitchEnabled())
        m_appLock->setEnabled(enabled);
}

void PreferencesCategoryModel::appeared()
{
    // Has the lock check again whether it can verify the owner, which decides the switch and its
    // description.
    if (m_appLock)
        m_appLock->refreshCapability();
}

SettingsStore *PreferencesCategoryModel::store() const
{
    return m_store;
}

shell::AppLock *PreferencesCategoryModel::appLock() const
{
    return m_appLock;
}

assistant::Assistant *PreferencesCategoryModel::assistant() const
{
    return m_assistant;
}

} // namespace fenlark::settings
