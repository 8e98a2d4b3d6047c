/*
 * Keeps the list of open questions in step with a backend feed and sends the answers. start binds
 * the backend and subscribe opens the feed; values arrive in receive and failures in fail, which
 * schedules the next subscribe. Every opening takes a new generation number, and callbacks carry
 * the number they were made with, so what belongs to an earlier feed is ignored. Answers run
 * beside the feed and don't touch the list.
 */
#include "features/investments/store/InvestmentQuestionsStore.h"

#include "backend/facade/BackendCalls.h"
#include "features/investments/store/SnapshotFirst.h"

#include <algorithm>

namespace fenlark::investments {

InvestmentQuestionsStore::InvestmentQuestionsStore(Dependencies dependencies, QObject *parent)
    : InvestmentQuestions(parent)
    , m_timers(dependencies.timers)
    , m_writes(std::move(dependencies.writes))
{
}

InvestmentQuestionsStore::~InvestmentQuestionsStore() = default;

void InvestmentQuestionsStore::start(backend::BackendCalls *facade)
{
    m_backend = facade;
    // A failure clears the flag, so a start during the wait opens the feed now, and subscribe
    // cancels the pending retry.
    if (!m_subscribed)
        subscribe();
}

void InvestmentQuestionsStore::subscribe()
{
    if (!m_backend)
        return;
    // Once feed 2 has replaced feed 1, a late value or failure still marked 1 no longer matches
    // and is dropped.
    const std::uint64_t generation = ++m_generation;
    m_retry.cancel();
    m_subscription.cancel();
    // Set before subscribing: a failure reported during the call clears it, and setting it
    // afterwards would hide that.
    m_subscribed = true;
    QPointer<InvestmentQuestionsStore> self(this);
    m_subscription = snapshotFirst<std::vector<InvestmentAccountQuestion>>(*m_backend, "accounts:getInvestmentQuestions", snapshotKey)
                         .subscribe(
                             [self, generation](Delivered<std::vector<InvestmentAccountQuestion>> delivered) {
                                 if (self)
                                     self->receive(generation, std::move(delivered.value), delivered.live);
                             },
                             [self, generation](const rx::Completion<realtime::ClientError> &completion) {
                                 if (self && completion.isFailure())
                                     self->fail(generation);
                             });
}

void InvestmentQuestionsStore::receive(std::uint64_t generation, std::vector<InvestmentAccountQuestion> questions, bool live)
{
    if (generation != m_generation)
        return;
    // A remembered list says nothing of the live feed, which may be failing still.
    if (live)
        m_retry.forgetFailures();
    // An equal list sends no signal, so a live list that matches the remembered one causes no
    // update.
    if (questions == m_questions)
        return;
    m_questions = std::move(questions);
    Q_EMIT questionsChanged();
}

void InvestmentQuestionsStore::fail(std::uint64_t generation)
{
    if (generation != m_generation)
        return;
    m_subscribed = false;
    if (!m_timers)
        return;
    // The loop is the store's own, so the store is there when the retry runs.
    m_retry.schedule(*m_timers, [this, generation] {
        // If the feed was reopened in the meantime, the number has moved on and this retry does
        // nothing.
        if (m_generation == generation)
            subscribe();
    });
}

void InvestmentQuestionsStore::answer(const std::string &accountId, bool isInvestment, Done done)
{
    if (!m_backend) {
        done(InvestmentAnswerError{});
        return;
    }
    auto shared = std::make_shared<Done>(std::move(done));
    // The returned value is ignored; done is told at completion, with the error or with nothing
    // for success.
    m_answers.add(m_writes
                      .mutation(*m_backend, "accounts:answerInvestmentQuestion",
                                 backend::BackendArgs().set("accountId", accountId).set("isInvestment", isInvestment))
                      .subscribe([](const std::string &) {},
                                 [shared](const rx::Completion<realtime::ClientError> &completion) {
                                     if (completion.isFailure())
                                         (*shared)(InvestmentAnswerError{completion.error()});
                                     else
                                         (*shared)(std::nullopt);
                                 }));
}

} // namespace fenlark::investments
