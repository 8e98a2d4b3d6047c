/*
 * Keeps one transaction's question up to date by watching it through the store, and subscribes
 * again after a failure. Every subscribe and stop raises a generation number; callbacks and
 * retries carry the number they started with and do nothing once it has moved on.
 */
#include "features/household/questions/store/TransactionQuestionThread.h"

#include "features/household/questions/store/TransactionQuestionsStore.h"

namespace fenlark::household::questions {

TransactionQuestionThread::TransactionQuestionThread(QObject *parent)
    : QObject(parent)
{
}

TransactionQuestionThread::~TransactionQuestionThread() = default;

void TransactionQuestionThread::subscribe(TransactionQuestionsStore &store, const std::string &transactionId)
{
    const std::uint64_t generation = ++m_generation;
    QPointer<TransactionQuestionThread> self(this);
    QPointer<TransactionQuestionsStore> owner(&store);
    // The last question stays shown until the new subscription's first value.
    auto feed = store.watchQuestion(
        transactionId,
        [self, generation](std::optional<TransactionQuestion> question) {
            if (self && self->m_generation == generation)
                self->receive(std::move(question));
        },
        [self, owner, generation, transactionId] {
            if (self && owner && self->m_generation == generation)
                self->failed(*owner, transactionId);
        });
    if (feed)
        m_feed = std::move(feed);
}

void TransactionQuestionThread::receive(std::optional<TransactionQuestion> question)
{
    // A value ends the run of failures, so the next wait starts from the shortest delay again.
    m_retry.forgetFailures();
    m_question = std::move(question);
    m_hasLoaded = true;
    Q_EMIT changed();
}

void TransactionQuestionThread::failed(TransactionQuestionsStore &store, const std::string &transactionId)
{
    // The next appearance of the editor subscribes at once.
    m_feed.reset();
    // A failure before any value also counts as loaded, with no question. Later failures change
    // nothing that is shown and so send no signal.
    if (!m_hasLoaded) {
        m_hasLoaded = true;
        Q_EMIT changed();
    }
    const std::uint64_t generation = m_generation;
    QPointer<TransactionQuestionsStore> owner(&store);
    // The loop is the thread's own, so the thread is there when the retry runs.
    m_retry.schedule(store.timers(), [this, owner, generation, transactionId] {
        // A subscribe or stop since the failure makes this retry stale; running it would replace
        // the newer feed or revive a stopped one.
        if (owner && m_generation == generation)
            subscribe(*owner, transactionId);
    });
}

void TransactionQuestionThread::stop()
{
    // The question and the loaded flag stay as they were.
    ++m_generation;
    m_retry.reset();
    m_feed.reset();
}

} // namespace fenlark::household::questions
