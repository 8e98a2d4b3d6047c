/*
 * Runs one merge in the store and calls done with its outcome when the subscription completes. A
 * helper object parented to the store holds the subscription, so the merge does not depend on the
 * panel that started it staying open.
 */
#include "features/recurring/link/RecurringMerge.h"

#include "features/recurring/link/RecurringLinkRows.h"
#include "features/recurring/store/RecurringStore.h"

#include <QObject>

#include <memory>

namespace fenlark::recurring {

namespace {

// Keeps one merge's subscription alive under the store until the merge ends.
class MergeCall : public QObject
{
public:
    using QObject::QObject;
    rx::Cancellable subscription;
};

} // namespace

void mergeRecurringSeries(RecurringStore &store, const std::string &sourceId, const std::string &targetId,
                          std::function<void(const RecurringMergeOutcome &)> done)
{
    auto *call = new MergeCall(&store);
    // The result and the completion arrive in separate callbacks, so the count is kept in storage
    // that both share until the end.
    auto moved = std::make_shared<std::optional<std::int64_t>>();
    call->subscription = store.mergeSeries(sourceId, targetId)
                             .subscribe([moved](records::RecurringMergeResult result) { *moved = result.movedCount; },
                                        [call, moved, done](rx::Completion<realtime::ClientError> completion) {
                                            RecurringMergeOutcome outcome;
                                            // One member is filled in, never both. A success that
                                            // delivered no result still gets a count of 0, so a
                                            // caller can read movedCount after any success.
                                            if (completion.isFailure())
                                                outcome.failure = recurringLinkFailureText(completion.error());
                                            else
                                                outcome.movedCount = moved->value_or(0);
                                            // Let go a turn later: this runs inside the subscription.
                                            call->deleteLater();
                                            done(outcome);
                                        });
}

} // namespace fenlark::recurring
