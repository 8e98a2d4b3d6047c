#pragma once

#include "backend/facade/RecordListModel.h"
#include "backend/records/ReviewQueueItem.h"

namespace fenlark::backend {

// Review queue items for QML, in the order the backend delivered them.
class ReviewItemListModel final : public RecordListModel<records::ReviewQueueItem>
{
public:
    explicit ReviewItemListModel(QObject *parent = nullptr);
};

} // namespace fenlark::backend
