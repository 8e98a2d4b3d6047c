/*
 * Turns the profile's scheduled deletion date into the row's texts and button title, and starts
 * the scheduling request. Nothing is cached: the getters read the store found through the
 * session's page stores, so the store's profile and busy signals are both forwarded to the single
 * changed signal, which makes bindings read again. The stores have to be set before scheduling
 * does anything; the toaster is needed only for the success message, and the clock only for that
 * message's fallback date.
 */
#include "features/settings/deletion/page/SettingsDeletionModel.h"

#include "features/settings/rules/DeletionTexts.h"
#include "features/settings/store/SettingsStore.h"
#include "platform/core/Clock.h"
#include "shell/SessionPageStores.h"
#include "shell/SettingsToaster.h"
#include "ui/UiQml.h"

#include <QQmlEngine>

#include <QCoreApplication>

namespace fenlark::settings {

namespace {

// The context here must match the one in each QT_TRANSLATE_NOOP, which marks the literal for
// extraction because a string passed as a variable is not picked up.
QString deletionText(const char *text)
{
    return QCoreApplication::translate("SettingsDeletionModel", text);
}

std::optional<QDateTime> scheduledOf(const SettingsStore *store)
{
    // Without a store or a loaded profile the account counts as not scheduled, so the row offers
    // scheduling.
    if (!store || !store->profile())
        return std::nullopt;
    return DeletionTexts::momentOf(store->profile()->scheduledDeletionDate);
}

} // namespace

SettingsDeletionModel::SettingsDeletionModel(QObject *parent)
    : QObject(parent)
    , m_now([] { return platform::systemClock()->nowUtc(); })
{
}

// Replaces the constructor's system clock when the engine has one. The lambda shares ownership, so
// the clock lives as long as m_now holds it.
void SettingsDeletionModel::classBegin()
{
    if (std::shared_ptr<const platform::Clock> clock = ui::engineClock(qmlEngine(this)))
        m_now = [clock] { return clock->nowUtc(); };
}

SettingsDeletionModel::~SettingsDeletionModel() = default;

shell::SessionPageStores *SettingsDeletionModel::stores() const
{
    return m_stores;
}

void SettingsDeletionModel::setStores(shell::SessionPageStores *stores)
{
    if (stores == m_stores)
        return;
    m_stores = stores;
    // The old store's wires go first; otherwise a replaced store that still lives would keep
    // triggering changed.
    for (const QMetaObject::Connection &wire : std::as_const(m_wires))
        disconnect(wire);
    m_wires.clear();
    m_store = m_stores ? m_stores->find<SettingsStore>() : nullptr;
    if (m_store) {
        m_wires.append(connect(m_store, &SettingsStore::profileChanged, this, &SettingsDeletionModel::changed));
        m_wires.append(connect(m_store, &SettingsStore::isUpdatingDeletionChanged, this, &SettingsDeletionModel::changed));
    }
    Q_EMIT changed();
}

shell::SettingsToaster *SettingsDeletionModel::toaster() const
{
    return m_toaster;
}

void SettingsDeletionModel::setToaster(shell::SettingsToaster *toaster)
{
    if (toaster == m_toaster)
        return;
    m_toaster = toaster;
    Q_EMIT changed();
}

void SettingsDeletionModel::setNow(std::function<QDateTime()> now)
{
    m_now = std::move(now);
}

bool SettingsDeletionModel::isScheduled() const
{
    return scheduledOf(m_store).has_value();
}

bool SettingsDeletionModel::isBusy() const
{
    return m_store && m_store->isUpdatingDeletion();
}

QString SettingsDeletionModel::rowTitle() const
{
    return isScheduled() ? deletionText(QT_TRANSLATE_NOOP("SettingsDeletionModel", "Deletion scheduled"))
                         : deletionText(QT_TRANSLATE_NOOP("SettingsDeletionModel", "Delete your account"));
}

QString SettingsDeletionModel::rowDescription() const
{
    const std::optional<QDateTime> date = scheduledOf(m_store);
    return date ? DeletionTexts::deletedOnText(*date)
                : deletionText(QT_TRANSLATE_NOOP("SettingsDeletionModel", "Schedules permanent removal of your Fenlark account and financial data."));
}

QString SettingsDeletionModel::buttonTitle() const
{
    return isScheduled() ? deletionText(QT_TRANSLATE_NOOP("SettingsDeletionModel", "Cancel deletion"))
                         : deletionText(QT_TRANSLATE_NOOP("SettingsDeletionModel", "Schedule deletion"));
}

void SettingsDeletionModel::scheduleDeletion()
{
    if (!m_store)
        return;
    // The answer may come after the model is gone, hence the guarded pointer.
    QPointer<SettingsDeletionModel> self(this);
    m_store->initiateAccountDeletion([self](bool scheduled) {
        if (!self || !scheduled || !self->m_toaster)
            return;
        // The live profile may not have the server's date yet: the grace period is 30 days.
        const QDateTime moment = scheduledOf(self->m_store).value_or(self->m_now().addSecs(30 * 86400));
        // The fallback date is computed even when the store has one, so m_now must hold a callable
        // whenever a success is shown.
        self->m_toaster->show(deletionText(QT_TRANSLATE_NOOP("SettingsDeletionModel", "Account Deletion Scheduled")),
                              DeletionTexts::deletedOnText(moment), true);
    });
}

} // namespace fenlark::settings
