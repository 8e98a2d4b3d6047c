/*
 * Passes the edit panel's calls on to the recurring store, watched through a QPointer that turns
 * null once the store is destroyed. Each call tests it anew. Without a store the panel may not
 * edit, and the three backend calls return a publisher that fails with one shared error, so
 * callers handle it like any other failed call.
 */
#include "features/recurring/panels/page/RecurringStorePanelServices.h"

#include "features/recurring/store/RecurringStore.h"
#include "platform/reactive/Factories.h"

#include <QCoreApplication>

namespace fenlark::recurring {

namespace {

// The message is looked up in the "RecurringStore" translation context, so its translations belong
// there.
realtime::ClientError noStore()
{
    return realtime::ClientError::internalError(
        QCoreApplication::translate("RecurringStore", "The recurring series are not connected to the backend.").toStdString());
}

} // namespace

RecurringStorePanelServices::RecurringStorePanelServices(RecurringStore *store)
    : m_store(store)
{
}

bool RecurringStorePanelServices::canEdit() const
{
    return m_store && m_store->canEdit();
}

rx::Publisher<std::vector<records::RecurringHistoryItem>, backend::OneShotFailure>
RecurringStorePanelServices::seriesHistory(const std::string &seriesId)
{
    // History has its own failure type, so the client error is wrapped here; the two writes fail
    // with it directly.
    if (!m_store)
        return rx::fail<std::vector<records::RecurringHistoryItem>>(backend::OneShotFailure(noStore()));
    return m_store->seriesHistory(seriesId);
}

rx::Publisher<std::string, realtime::ClientError> RecurringStorePanelServices::updateSeries(const backend::BackendArgs &arguments)
{
    if (!m_store)
        return rx::fail<std::string>(noStore());
    return m_store->updateSeries(arguments);
}

rx::Publisher<std::string, realtime::ClientError> RecurringStorePanelServices::setSeriesLifecycle(const std::string &seriesId,
                                                                                                   const std::string &lifecycle)
{
    if (!m_store)
        return rx::fail<std::string>(noStore());
    return m_store->setSeriesLifecycle(seriesId, lifecycle);
}

} // namespace fenlark::recurring
