#pragma once

#include "backend/records/ReviewQueueItem.h"
#include "platform/listmodel/KeyedList.h"

namespace fenlark::backend {

// Review queue items for QML, in the order the backend delivered them, keyed by id.
class ReviewItemListModel final : public listmodel::KeyedList<records::ReviewQueueItem>
{
public:
    explicit ReviewItemListModel(QObject *parent = nullptr);
};

} // namespace fenlark::backend
