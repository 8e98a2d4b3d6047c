/*
 * Refreshes the history, then either closes the panel straight away or fetches the changed
 * transaction and decides between `onConverted` and `close` once that fetch completes.
 */
#include "features/transactionforms/editor/records/UpdatedTransaction.h"

#include "backend/facade/BackendSession.h"

#include <memory>
#include <optional>

namespace fenlark::transactionforms::editor {

void handOnUpdatedTransaction(backend::BackendSession &backend, const std::string &transactionId,
                              const std::function<void(const records::BudgetTransaction &)> &onConverted,
                              std::function<void()> close, rx::CancellableBag &work)
{
    // Stands before the early return, so the history is refreshed even when the panel only closes.
    backend.refreshTransactionHistory();
    if (!onConverted) {
        close();
        return;
    }
    // The value and the completion arrive in separate callbacks, so both hold this slot; it is
    // still empty when the fetch completes without a transaction.
    auto fetched = std::make_shared<std::optional<records::BudgetTransaction>>();
    work.add(backend.fetchTransaction(transactionId)
                 .subscribe([fetched](std::optional<records::BudgetTransaction> value) { *fetched = std::move(value); },
                            [fetched, onConverted, close = std::move(close)](rx::Completion<backend::OneShotFailure> completion) {
                                // No transaction, or no answer: the panel closes without a word.
                                if (completion.isFailure() || !*fetched)
                                    close();
                                else
                                    onConverted(**fetched);
                            }));
}

} // namespace fenlark::transactionforms::editor
