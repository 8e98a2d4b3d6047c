/*
 * Follows one month of investing at a time and remembers each month received. load() chooses the
 * month and what to show meanwhile, subscribe() opens the feed, and receive() or fail() takes what
 * comes back. Each subscribe raises m_generation, so only the newest subscription can change the
 * summary or schedule a retry.
 */
#include "features/investments/store/MonthlyInvestingStore.h"

#include "backend/facade/BackendCalls.h"

#include <memory>
#include <utility>

namespace fenlark::investments {

using realtime::ClientError;

MonthlyInvestingStore::MonthlyInvestingStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_feed(dependencies.timers)
    , m_writes(std::move(dependencies.writes))
{
}

MonthlyInvestingStore::~MonthlyInvestingStore() = default;

void MonthlyInvestingStore::load(backend::BackendCalls *facade, std::optional<std::string> month)
{
    // The same month with a closed feed passes this check, so load() also restarts a feed that
    // failed.
    if (m_feed.isOpen() && month == m_month)
        return;
    // With no month given the backend chooses it, so there is no key to look up in the cache.
    if (month && month != m_month) {
        if (const auto cached = m_cache.find(*month); cached != m_cache.end()) {
            if (m_summary != cached->second) {
                m_summary = cached->second;
                Q_EMIT summaryChanged();
            }
            setSwitching(false);
        } else {
            // On a first load nothing is shown yet, so no old month is being kept and this is not
            // a switch.
            setSwitching(m_summary.has_value());
        }
    }
    m_backend = facade;
    m_month = std::move(month);
    m_feed.forgetFailures();
    subscribe();
}

void MonthlyInvestingStore::subscribe()
{
    if (!m_backend)
        return;
    // If May was opened as 3 and June as 4, a late May value still carries 3 and receive() drops
    // it.
    const std::uint64_t generation = ++m_generation;
    backend::BackendArgs args;
    if (m_month)
        args.set("month", *m_month);
    QPointer<MonthlyInvestingStore> self(this);
    m_feed.open([&] {
        return m_backend->liveQuery<MonthlyInvesting>(kMonth, args)
            .subscribe(
                [self, generation](MonthlyInvesting summary) {
                    if (self)
                        self->receive(generation, std::move(summary));
                },
                [self, generation](const rx::Completion<ClientError> &completion) {
                    if (self && completion.isFailure())
                        self->fail(generation);
                });
    });
}

void MonthlyInvestingStore::receive(std::uint64_t generation, MonthlyInvesting summary)
{
    if (generation != m_generation)
        return;
    m_feed.live();
    // Filed under the month the value itself names, as m_month is empty when the backend chose it.
    // This copy has to precede the move below.
    m_cache.insert_or_assign(summary.month.str(), summary);
    if (m_summary != summary) {
        m_summary = std::move(summary);
        Q_EMIT summaryChanged();
    }
    setSwitching(false);
}

void MonthlyInvestingStore::fail(std::uint64_t generation)
{
    if (generation != m_generation)
        return;
    m_feed.failed([this, generation] {
        if (m_generation == generation)
            subscribe();
    });
}

void MonthlyInvestingStore::setSwitching(bool switching)
{
    if (m_isSwitching == switching)
        return;
    m_isSwitching = switching;
    Q_EMIT isSwitchingChanged();
}

void MonthlyInvestingStore::markEventSeen(const std::string &key, Done done)
{
    if (!m_backend) {
        done(InvestmentCallError{});
        return;
    }
    auto shared = std::make_shared<Done>(std::move(done));
    // The mutation's value is ignored; `done` hears the result from the completion, with no
    // failure meaning success.
    m_marks.add(m_writes.mutation(*m_backend, "investing:markInvestingEventSeen", backend::BackendArgs().set("key", key))
                    .subscribe([](const std::string &) {},
                               [shared](const rx::Completion<ClientError> &completion) {
                                   if (completion.isFailure())
                                       (*shared)(InvestmentCallError{completion.error()});
                                   else
                                       (*shared)(std::nullopt);
                               }));
}

} // namespace fenlark::investments
