#pragma once

#include "backend/records/BudgetTransaction.h"
#include "platform/listmodel/KeyedList.h"

namespace fenlark::backend {

// Transaction rows for QML, in the order the facade holds them, keyed by id.
class TransactionListModel final : public listmodel::KeyedList<records::BudgetTransaction>
{
public:
    explicit TransactionListModel(QObject *parent = nullptr);
};

} // namespace fenlark::backend
