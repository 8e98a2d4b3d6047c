/*
 * Follows the open investment questions through a cached live query and sends the answers to them.
 * start opens the feed through subscribe, which also serves as the retry step after a failure. An
 * answer does not edit the list; listeners hear questionsChanged when the query brings a different
 * one.
 */
#include "features/accounts/store/AccountsStore.h"

#include <QPointer>

namespace fenlark::accounts {

namespace {

constexpr const char *kQuestionsKey = "accounts.investmentQuestions";

} // namespace

AccountsStore::AccountsStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_feeds(dependencies.backend)
{
}

AccountsStore::~AccountsStore() = default;

void AccountsStore::start()
{
    // Without a backend nothing is opened or remembered, so a later start can still succeed.
    if (m_feeds.isOpen() || !m_feeds.backend())
        return;
    subscribe();
}

void AccountsStore::subscribe()
{
    // A retry comes through here too; the old feed is dropped before its replacement is kept.
    m_feeds.reset();
    m_feeds.keep(*this,
                 m_feeds.backend()->cachedLiveQuery<std::vector<InvestmentAccountQuestion>>("accounts:getInvestmentQuestions", {},
                                                                                           kQuestionsKey),
                 [](AccountsStore &store, std::vector<InvestmentAccountQuestion> questions) {
                     // The live answer often repeats the cached snapshot; equal lists are dropped
                     // so that views do not rebuild for nothing.
                     if (questions == store.m_questions)
                         return;
                     store.m_questions = std::move(questions);
                     Q_EMIT store.questionsChanged();
                 },
                 [](AccountsStore &store, const rx::Completion<realtime::ClientError> &completion) {
                     if (!completion.isFailure() || !store.m_feeds.backend())
                         return;
                     QPointer<AccountsStore> self(&store);
                     store.m_feeds.backend()->scheduleSubscriptionRetry("accounts.investmentQuestions", [self] {
                         // Time has passed since the failure, so both the store and its backend
                         // are checked again before subscribing.
                         if (self && self->m_feeds.backend())
                             self->subscribe();
                     });
                 });
}

void AccountsStore::answer(const std::string &accountId, bool isInvestment, std::function<void(bool ok)> done)
{
    backend::BackendCalls *calls = m_feeds.backend();
    if (!calls)
        return done(false);
    // Shared by the two callbacks: success needs a delivered value as well as a clean completion.
    // A stream that completes without a value reports false.
    auto ok = std::make_shared<bool>(false);
    m_answers.push_back(calls->mutation("accounts:answerInvestmentQuestion",
                                        backend::BackendArgs().set("accountId", accountId).set("isInvestment", isInvestment))
                            .subscribe([ok](const std::string &) { *ok = true; },
                                       [ok, done](const rx::Completion<realtime::ClientError> &completion) {
                                           done(!completion.isFailure() && *ok);
                                       }));
}

} // namespace fenlark::accounts
