/*
 * Keeps the debt page's live backend results in members and signals each change. Two groups of
 * feeds run side by side: the debts and the base comparison, opened by `start`, and two feeds tied
 * to the plan arguments, replaced by `subscribePlan`. Both groups use the one backend bound in
 * `startWith` and report failure through one shared flag, which `retryIfFailed` clears before
 * reopening everything.
 */
#include "features/debt/store/DebtPlanFeed.h"

namespace fenlark::debt {

namespace {

using Completion = rx::Completion<realtime::ClientError>;

} // namespace

DebtPlanFeed::DebtPlanFeed(QObject *parent)
    : QObject(parent)
{
}

DebtPlanFeed::~DebtPlanFeed() = default;

void DebtPlanFeed::startWith(backend::BackendCalls *backend)
{
    if (m_feeds.backend() || !backend)
        return;
    // Bound before `start`, which returns at once when it finds no backend.
    m_feeds.setBackend(backend);
    start();
}

void DebtPlanFeed::start()
{
    backend::BackendCalls *calls = m_feeds.backend();
    if (!calls)
        return;
    // Replaces the two feeds; the plan feeds stay as they are.
    m_feeds.close();
    // A feed that ends normally is left alone; only a failure raises the flag.
    auto onEnd = [](DebtPlanFeed &feed, const Completion &completion) {
        if (completion.isFailure())
            feed.failed();
    };
    m_feeds.keep(*this,
                 calls->liveQuery<std::vector<DebtItem>>("debts:getDebts", backend::BackendArgs().set("includeInactive", true)),
                 [](DebtPlanFeed &feed, std::vector<DebtItem> debts) {
                     feed.m_allDebts = std::move(debts);
                     Q_EMIT feed.allDebtsChanged();
                 },
                 onEnd);
    // The cache key differs from the one DebtStore uses for the same query, because each decodes
    // the reply into its own type.
    m_feeds.keep(*this, calls->cachedLiveQuery<DebtComparison>("debtPlan:comparePayoffMethods", {}, "debt.comparison"),
                 [](DebtPlanFeed &feed, DebtComparison comparison) {
                     feed.m_comparison = std::move(comparison);
                     Q_EMIT feed.comparisonChanged();
                 },
                 onEnd);
}

void DebtPlanFeed::subscribePlan(const std::optional<DebtPlanArguments> &arguments)
{
    // Repeating the current arguments leaves the running feeds untouched.
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    m_planFeeds.cancel();
    backend::BackendCalls *calls = m_feeds.backend();
    // With no arguments the old feeds are already cancelled, but the last nudge comparison and
    // simulation stay readable.
    if (!arguments || !calls)
        return;
    auto onEnd = [](DebtPlanFeed &feed, const Completion &completion) {
        if (completion.isFailure())
            feed.failed();
    };
    // A plan with 150 extra is priced here at 250. `watch` hands the feed to the plan bag, so
    // closing `m_feeds` in `start` does not replace it.
    m_planFeeds.add(m_feeds.watch(
        *this,
        calls->liveQuery<DebtComparison>("debtPlan:comparePayoffMethods",
                                         backend::BackendArgs().set("monthlyExtraPayment", arguments->monthlyExtraPayment + kNudgeStep)),
        [](DebtPlanFeed &feed, DebtComparison comparison) {
            feed.m_nudgeComparison = std::move(comparison);
            Q_EMIT feed.nudgeComparisonChanged();
        },
        onEnd));
    m_planFeeds.add(m_feeds.watch(*this,
                                  calls->liveQuery<DebtSimulation>("debts:getDebtPayoffSimulation",
                                                                   backend::BackendArgs()
                                                                       .set("strategy", arguments->strategy)
                                                                       .set("monthlyExtraPayment", arguments->monthlyExtraPayment)),
                                  [](DebtPlanFeed &feed, DebtSimulation simulation) {
                                      feed.m_simulation = std::move(simulation);
                                      Q_EMIT feed.simulationChanged();
                                  },
                                  onEnd));
}

void DebtPlanFeed::retryIfFailed()
{
    if (!m_hasFailed)
        return;
    // Cleared before reopening, since `failed` ignores failures while the flag is set and a new
    // one would go unreported.
    m_hasFailed = false;
    Q_EMIT hasFailedChanged();
    start();
    // Forgetting them first defeats the same-arguments check.
    const std::optional<DebtPlanArguments> arguments = std::exchange(m_arguments, std::nullopt);
    subscribePlan(arguments);
}

void DebtPlanFeed::failed()
{
    // Several feeds failing together give one signal.
    if (m_hasFailed)
        return;
    m_hasFailed = true;
    Q_EMIT hasFailedChanged();
}

} // namespace fenlark::debt
