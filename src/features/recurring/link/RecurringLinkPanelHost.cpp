/*
 * Waits until the QML component is complete and a series id is set, then looks the series up in
 * the store's list and makes one model for it. Both componentComplete and setSeriesId call build,
 * so the id may arrive before or after completion. The store and toaster setters do not, so both
 * must be set by the time the id and completion are in place.
 */
#include "features/recurring/link/RecurringLinkPanelHost.h"

#include "features/recurring/link/RecurringLinkPanelModel.h"
#include "features/recurring/store/RecurringStore.h"
#include "shell/SettingsToaster.h"

#include <algorithm>

namespace fenlark::recurring {

RecurringLinkPanelHost::RecurringLinkPanelHost(QObject *parent)
    : QObject(parent)
{
}

RecurringLinkPanelHost::~RecurringLinkPanelHost() = default;

RecurringStore *RecurringLinkPanelHost::store() const
{
    return m_store;
}

void RecurringLinkPanelHost::setStore(RecurringStore *store)
{
    if (store == m_store)
        return;
    m_store = store;
    Q_EMIT inputsChanged();
}

shell::SettingsToaster *RecurringLinkPanelHost::toaster() const
{
    return m_toaster;
}

void RecurringLinkPanelHost::setToaster(shell::SettingsToaster *toaster)
{
    if (toaster == m_toaster)
        return;
    m_toaster = toaster;
    Q_EMIT inputsChanged();
}

void RecurringLinkPanelHost::setSeriesId(const QString &seriesId)
{
    if (seriesId == m_seriesId)
        return;
    m_seriesId = seriesId;
    Q_EMIT inputsChanged();
    build();
}

void RecurringLinkPanelHost::componentComplete()
{
    m_isComplete = true;
    build();
}

void RecurringLinkPanelHost::build()
{
    // A model or a missing verdict is final: after either, a changed id still emits inputsChanged
    // but leads to no new lookup.
    if (!m_isComplete || m_seriesId.isEmpty() || m_model || m_isMissing)
        return;
    const std::string id = m_seriesId.toStdString();
    const records::RecurringSeriesItem *series = nullptr;
    // No store, a store without a list and an id not in the list all leave series null and end as
    // missing.
    if (m_store && m_store->series()) {
        const auto &listed = *m_store->series();
        const auto found = std::find_if(listed.begin(), listed.end(), [&id](const auto &s) { return s.id.view() == id; });
        series = found == listed.end() ? nullptr : &*found;
    }
    if (!series) {
        m_isMissing = true;
        Q_EMIT modelChanged();
        return;
    }
    m_model = new RecurringLinkPanelModel(*m_store, *series, m_toaster, this);
    Q_EMIT modelChanged();
}

} // namespace fenlark::recurring
