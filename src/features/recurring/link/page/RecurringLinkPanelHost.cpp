/*
 * Supplies the step that makes the link panel's model from the base's store and toaster, with this
 * host as parent; the destructor hands the model to releaseLater.
 */
#include "features/recurring/link/page/RecurringLinkPanelHost.h"

#include "features/recurring/link/page/RecurringLinkPanelModel.h"

namespace fenlark::recurring {

RecurringLinkPanelHost::RecurringLinkPanelHost(QObject *parent)
    : RecurringPanelHost(parent)
{
}

RecurringLinkPanelHost::~RecurringLinkPanelHost()
{
    releaseLater(m_model);
}

void RecurringLinkPanelHost::make(const records::RecurringSeriesItem &series)
{
    m_model = new RecurringLinkPanelModel(*store(), series, toaster(), this);
}

} // namespace fenlark::recurring
