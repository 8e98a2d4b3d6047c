/*
 * Carries one link from the navigator to an opened transaction or an alert. setPending, the
 * resolver's readiness signal and the retry timer all lead to resolvePending, whose guards let a
 * single resolution run. Its answer goes to finished, which opens, reports or schedules another
 * try.
 */
#include "features/transactions/page/PendingTransactionLink.h"

#include "features/transactions/store/TransactionLinkResolver.h"
#include "platform/realtime/QtTimerSource.h"

namespace fenlark::transactions {

// Keeps the timer handle of the next try; defined here so that the header needs no timer type.
struct LinkRetry
{
    std::unique_ptr<realtime::TimerSource::Handle> handle;
};

PendingTransactionLink::PendingTransactionLink(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_resolver(dependencies.resolver)
    , m_timers(dependencies.timers ? std::move(dependencies.timers) : std::make_shared<realtime::QtTimerSource>())
    , m_open(std::move(dependencies.open))
    , m_cleared(std::move(dependencies.cleared))
    , m_retry(std::make_unique<LinkRetry>())
    , m_alertTitle(tr("Question unavailable"))
{
    if (m_resolver)
        connect(m_resolver, &TransactionLinkResolver::readyChanged, this, &PendingTransactionLink::resolvePending);
}

PendingTransactionLink::~PendingTransactionLink() = default;

void PendingTransactionLink::setPending(std::optional<TransactionLink> link)
{
    // Setting the same link again neither restarts it nor resets its failures.
    if (link == m_pending)
        return;
    m_pending = std::move(link);
    m_failures = 0;
    resolvePending();
}

void PendingTransactionLink::resolvePending()
{
    if (!m_pending || !m_resolver || !m_resolver->isReady() || m_isResolving)
        return;
    // Raised before subscribing, because an answer given within subscribe lowers it again; raised
    // afterwards it would stay set and block later links.
    m_isResolving = true;
    const TransactionLink link = *m_pending;
    QPointer<PendingTransactionLink> self(this);
    m_resolution = m_resolver->resolve(link).subscribe([self, link](TransactionLinkResult result) {
        if (self)
            self->finished(link, result);
    });
}

void PendingTransactionLink::clear()
{
    m_pending.reset();
    if (m_cleared)
        m_cleared();
}

void PendingTransactionLink::finished(const TransactionLink &link, const TransactionLinkResult &result)
{
    m_isResolving = false;
    // The link was replaced or withdrawn while this ran, so the answer is dropped and whatever is
    // pending now gets its turn.
    if (m_pending != link) {
        resolvePending();
        return;
    }
    const bool isTransaction = link.kind == TransactionLink::Kind::Transaction;
    switch (result.kind) {
    case TransactionLinkResult::Kind::Transaction:
        // Cleared before opening, so the open callback already finds no pending link.
        clear();
        if (m_open && result.transaction)
            m_open(*result.transaction);
        break;
    case TransactionLinkResult::Kind::Unavailable:
        clear();
        m_alertTitle = isTransaction ? tr("Transaction unavailable") : tr("Question unavailable");
        m_alertMessage = isTransaction ? tr("This transaction was removed, or it's on an account you can't see.")
                                       : tr("This question was removed, or it's on an account you can't see.");
        Q_EMIT alertChanged();
        break;
    case TransactionLinkResult::Kind::Failed:
        ++m_failures;
        // The count is raised first, so failures 1 to 4 schedule another try and the fifth gives
        // up.
        if (m_failures > kRetries) {
            clear();
            break;
        }
        m_retry->handle = m_timers->start(std::chrono::seconds(2 * m_failures), [this] { resolvePending(); });
        break;
    }
}

void PendingTransactionLink::dismissAlert()
{
    if (!m_alertMessage)
        return;
    m_alertMessage.reset();
    Q_EMIT alertChanged();
}

} // namespace fenlark::transactions
