/*
 * Gathers a side panel's inputs and settles once whether there is a model for its series. Setting
 * the store or the toaster only announces the change; completing the view and setting the id are
 * what try to build, so the store has to be in place by the later of those two. The result is
 * final: once a model is made or the series is found missing, a new id changes nothing.
 */
#include "features/recurring/panels/page/RecurringPanelHost.h"

#include "features/recurring/store/RecurringStore.h"
#include "shell/SettingsToaster.h"

#include <algorithm>

namespace fenlark::recurring {

RecurringPanelHost::RecurringPanelHost(QObject *parent)
    : QObject(parent)
{
}

RecurringStore *RecurringPanelHost::store() const
{
    return m_store;
}

void RecurringPanelHost::setStore(RecurringStore *store)
{
    if (store == m_store)
        return;
    m_store = store;
    Q_EMIT inputsChanged();
}

shell::SettingsToaster *RecurringPanelHost::toaster() const
{
    return m_toaster;
}

void RecurringPanelHost::setToaster(shell::SettingsToaster *toaster)
{
    if (toaster == m_toaster)
        return;
    m_toaster = toaster;
    Q_EMIT inputsChanged();
}

void RecurringPanelHost::setSeriesId(const QString &seriesId)
{
    if (seriesId == m_seriesId)
        return;
    m_seriesId = seriesId;
    Q_EMIT inputsChanged();
    build();
}

void RecurringPanelHost::componentComplete()
{
    m_isComplete = true;
    build();
}

void RecurringPanelHost::releaseLater(QObject *model)
{
    if (!model)
        return;
    // Clearing the parent keeps the host's destructor from deleting the model as its child at
    // once; deleteLater then removes it from the event loop.
    model->setParent(nullptr);
    model->deleteLater();
}

void RecurringPanelHost::build()
{
    if (!m_isComplete || m_seriesId.isEmpty() || m_isBuilt || m_isMissing)
        return;
    const std::string id = m_seriesId.toStdString();
    const records::RecurringSeriesItem *series = nullptr;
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
    // Set before make, so a setSeriesId reached from inside it cannot build a second model.
    m_isBuilt = true;
    make(*series);
    Q_EMIT modelChanged();
}

} // namespace fenlark::recurring
