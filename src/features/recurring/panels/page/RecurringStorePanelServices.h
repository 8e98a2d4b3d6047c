#pragma once

#include "features/recurring/panels/page/RecurringEditPanelServices.h"

#include <QPointer>

namespace fenlark::recurring {

class RecurringStore;

// The edit panel's calls through the household's recurring store and the facade it holds; once
// the store has gone (or holds no facade) every call fails.
class RecurringStorePanelServices final : public RecurringEditPanelServices
{
public:
    explicit RecurringStorePanelServices(RecurringStore *store);

    bool canEdit() const override;

    rx::Publisher<std::vector<records::RecurringHistoryItem>, OneShotFailure> seriesHistory(const std::string &seriesId) override;
    rx::Publisher<std::string, ClientError> updateSeries(const backend::BackendArgs &arguments) override;
    rx::Publisher<std::string, ClientError> setSeriesLifecycle(const std::string &seriesId, const std::string &lifecycle) override;

private:
    QPointer<RecurringStore> m_store;
};

} // namespace fenlark::recurring
