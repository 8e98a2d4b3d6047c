#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/facade/OneShotQueryError.h"
#include "backend/records/RecurringHistoryItem.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <string>
#include <vector>

namespace fenlark::recurring {

// The calls of the page's edit panel: the series' linked transactions, its update and its
// lifecycle. One adapter implements them over the recurring store; tests fake them. Main thread.
class RecurringEditPanelServices
{
public:
    using ClientError = realtime::ClientError;
    using OneShotFailure = backend::OneShotFailure;

    virtual ~RecurringEditPanelServices() = default;

    // Whether the member may change the series; a read-only member's panel only shows it.
    virtual bool canEdit() const { return true; }

    virtual rx::Publisher<std::vector<records::RecurringHistoryItem>, OneShotFailure> seriesHistory(const std::string &seriesId) = 0;
    // "recurring:updateSeries" with the save's argument map.
    virtual rx::Publisher<std::string, ClientError> updateSeries(const backend::BackendArgs &arguments) = 0;
    // "recurring:setSeriesLifecycle": "active", "paused" or "archived".
    virtual rx::Publisher<std::string, ClientError> setSeriesLifecycle(const std::string &seriesId, const std::string &lifecycle) = 0;
};

} // namespace fenlark::recurring
