#pragma once

#include "backend/records/BudgetTransaction.h"
#include "platform/reactive/CancellableBag.h"

#include <functional>
#include <string>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::transactionforms::editor {

// After the backend changed a transaction's kind (paired, unpaired, counted in the budget): the
// history is refreshed and the transaction fetched again and handed to `onConverted`; without
// one, or when it no longer comes back, `close` runs. The fetch belongs to `work`.
void handOnUpdatedTransaction(backend::BackendSession &backend, const std::string &transactionId,
                              const std::function<void(const records::BudgetTransaction &)> &onConverted,
                              std::function<void()> close, rx::CancellableBag &work);

} // namespace fenlark::transactionforms::editor
