/*
 * Supplies the base host with the edit panel's model and the store services it works through, and
 * keeps those services alive for as long as the model lasts.
 */
#include "features/recurring/panels/page/RecurringEditPanelHost.h"

#include "features/recurring/panels/page/RecurringEditPanelModel.h"
#include "features/recurring/panels/page/RecurringStorePanelServices.h"

namespace fenlark::recurring {

RecurringEditPanelHost::RecurringEditPanelHost(QObject *parent)
    : RecurringPanelHost(parent)
{
}

RecurringEditPanelHost::~RecurringEditPanelHost()
{
    if (!m_model)
        return;
    // The services go with the model.
    QObject::connect(m_model, &QObject::destroyed, [services = m_services] {});
    // The connection above comes first, so its copy of m_services outlives this host's.
    releaseLater(m_model);
}

void RecurringEditPanelHost::make(const records::RecurringSeriesItem &series)
{
    m_services = std::make_shared<RecurringStorePanelServices>(store());
    m_model = new RecurringEditPanelModel(*m_services, toaster(), series, this);
}

} // namespace fenlark::recurring
