/*
 * Starts the merge on the store and turns the end of the call into one outcome for the caller,
 * with either a count or a failure text.
 */
#include "features/recurring/link/page/RecurringMerge.h"

#include "features/recurring/link/rules/RecurringLinkRows.h"
#include "features/recurring/link/page/RecurringStoreCall.h"
#include "features/recurring/store/RecurringStore.h"

namespace fenlark::recurring {

void mergeRecurringSeries(RecurringStore &store, const std::string &sourceId, const std::string &targetId,
                          std::function<void(const RecurringMergeOutcome &)> done)
{
    runUnderOwner<records::RecurringMergeResult, realtime::ClientError>(
        store, store.mergeSeries(sourceId, targetId),
        [done](std::optional<records::RecurringMergeResult> result, const rx::Completion<realtime::ClientError> &completion) {
            RecurringMergeOutcome outcome;
            // A failure leaves movedCount unset, which is what succeeded() tests. A call that
            // completes without a value counts as a success that moved 0.
            if (completion.isFailure())
                outcome.failure = recurringLinkFailureText(completion.error());
            else
                outcome.movedCount = result ? result->movedCount : 0;
            done(outcome);
        });
}

} // namespace fenlark::recurring
