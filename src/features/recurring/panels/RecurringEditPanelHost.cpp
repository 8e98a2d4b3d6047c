/*
 * Turns a series id into one edit panel model. Store, toaster and id arrive as properties, and
 * build() acts only once the view is complete and the id is set, looking the id up in the store's
 * list. Its outcome is final for the host: either a model or the missing flag, both announced by
 * modelChanged.
 */
#include "features/recurring/panels/RecurringEditPanelHost.h"

#include "features/recurring/panels/RecurringEditPanelModel.h"
#include "features/recurring/panels/RecurringStorePanelServices.h"
#include "features/recurring/store/RecurringStore.h"
#include "shell/SettingsToaster.h"

#include <algorithm>

namespace fenlark::recurring {

RecurringEditPanelHost::RecurringEditPanelHost(QObject *parent)
    : QObject(parent)
{
}

// The model goes first: it holds the services by reference.
RecurringEditPanelHost::~RecurringEditPanelHost()
{
    // Left to QObject's child cleanup, the model would be deleted after m_services had already
    // been destroyed.
    delete m_model;
}

RecurringStore *RecurringEditPanelHost::store() const
{
    return m_store;
}

void RecurringEditPanelHost::setStore(RecurringStore *store)
{
    if (store == m_store)
        return;
    m_store = store;
    Q_EMIT inputsChanged();
}

shell::SettingsToaster *RecurringEditPanelHost::toaster() const
{
    return m_toaster;
}

void RecurringEditPanelHost::setToaster(shell::SettingsToaster *toaster)
{
    if (toaster == m_toaster)
        return;
    m_toaster = toaster;
    Q_EMIT inputsChanged();
}

void RecurringEditPanelHost::setSeriesId(const QString &seriesId)
{
    if (seriesId == m_seriesId)
        return;
    m_seriesId = seriesId;
    Q_EMIT inputsChanged();
    // Setting the id is the only property change that calls build(), so with the view already
    // complete the store must be in place first; with no store the series reads as missing.
    build();
}

void RecurringEditPanelHost::componentComplete()
{
    m_isComplete = true;
    build();
}

void RecurringEditPanelHost::build()
{
    if (!m_isComplete || m_seriesId.isEmpty() || m_model || m_isMissing)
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
    m_services = std::make_unique<RecurringStorePanelServices>(m_store);
    m_model = new RecurringEditPanelModel(*m_services, m_toaster, *series, this);
    Q_EMIT modelChanged();
}

} // namespace fenlark::recurring
