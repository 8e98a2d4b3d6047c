#pragma once

#include "backend/facade/RecordListModel.h"
#include "backend/records/BudgetTransaction.h"

namespace fenlark::backend {

// Transaction rows for QML, in the order the facade holds them.
class TransactionListModel final : public RecordListModel<records::BudgetTransaction>
{
public:
    explicit TransactionListModel(QObject *parent = nullptr);
};

} // namespace fenlark::backend
