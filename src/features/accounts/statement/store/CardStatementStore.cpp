/*
 * Keeps at most one live statement query and passes its values and its failure on as signals. Each
 * subscription remembers the generation it started with, and its callbacks do nothing once that
 * number has moved on.
 */
#include "features/accounts/statement/store/CardStatementStore.h"

#include "backend/facade/BackendCalls.h"

namespace fenlark::accounts {

using records::CardStatement;

CardStatementStore::CardStatementStore(backend::BackendCalls *calls, QObject *parent)
    : QObject(parent)
    , m_calls(calls)
{
}

CardStatementStore::~CardStatementStore() = default;

void CardStatementStore::subscribe(const std::string &accountId)
{
    unsubscribe();
    if (!m_calls)
        return;
    const std::uint64_t generation = m_generation;
    QPointer<CardStatementStore> self(this);
    // Set before subscribing, so that a failure delivered during the subscribe call itself can
    // still clear it.
    m_subscribed = true;
    m_subscription = m_calls
                         ->liveQuery<std::optional<CardStatement>>("cardStatements:getCardStatement",
                                                                   backend::BackendArgs().set("accountId", accountId))
                         .subscribe(
                             [self, generation](std::optional<CardStatement> statement) {
                                 if (self && self->m_generation == generation)
                                     Q_EMIT self->received(statement);
                             },
                             [self, generation](const rx::Completion<realtime::ClientError> &completion) {
                                 if (!self || self->m_generation != generation || !completion.isFailure())
                                     return;
                                 self->m_subscribed = false;
                                 // Retires this subscription before the signal goes out, so a slot
                                 // that subscribes again from failed() starts from a settled
                                 // state.
                                 ++self->m_generation;
                                 Q_EMIT self->failed();
                             });
}

void CardStatementStore::unsubscribe()
{
    // Raised before the cancel, so anything delivered while cancelling is already out of date and
    // dropped.
    ++m_generation;
    m_subscription.cancel();
    m_subscribed = false;
}

} // namespace fenlark::accounts
