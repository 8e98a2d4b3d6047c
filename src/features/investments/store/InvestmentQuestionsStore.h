#pragma once

#include "backend/facade/Backoff.h"
#include "features/accounts/exports/InvestmentQuestions.h"
#include "features/household/exports/HouseholdWrites.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/realtime/ClientError.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::investments {

struct InvestmentQuestionsStoreDependencies
{
    realtime::TimerSource *timers = nullptr; // the retries; without, a failed feed waits for the next start
    household::HouseholdWrites writes = {};
};

// The household's open questions whether a linked account is an investment account: the held
// snapshot first, then live; a failed feed keeps the last list and reopens after 2, 4, 8, 16, 32,
// then every 60 seconds, the count starting over only with a live list. Answers go to the backend; the list changes only with the backend's
// next one. Main thread only.
class InvestmentQuestionsStore : public InvestmentQuestions
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY questionsChanged FINAL)

public:
    static constexpr const char *snapshotKey = "accounts.investmentQuestions";

    // Complete before the class, so that it can be defaulted in the constructor.
    using Dependencies = InvestmentQuestionsStoreDependencies;

    explicit InvestmentQuestionsStore(Dependencies dependencies = {}, QObject *parent = nullptr);
    ~InvestmentQuestionsStore() override;

    // Binds the backend; opens the feed unless it is running. After a failure it reopens at once.
    void start(backend::BackendCalls *facade) override;
    // Reopens the feed; nothing without a backend.
    void subscribe();

    const std::vector<InvestmentAccountQuestion> &questions() const override { return m_questions; }
    int count() const { return int(m_questions.size()); }
    int retryAttempts() const { return m_retry.attempts(); }
    bool isSubscribed() const { return m_subscribed; }

    // Says whether the account is an investment account; `done` runs once on the main thread, at
    // once with a failure when there is no backend.
    void answer(const std::string &accountId, bool isInvestment, Done done) override;

private:
    void receive(std::uint64_t generation, std::vector<InvestmentAccountQuestion> questions, bool live);
    void fail(std::uint64_t generation);

    realtime::TimerSource *m_timers;
    household::HouseholdWrites m_writes;
    QPointer<backend::BackendCalls> m_backend;
    std::vector<InvestmentAccountQuestion> m_questions;
    rx::Cancellable m_subscription;
    bool m_subscribed = false;
    // min(2^n, 60) seconds after the n-th failure in a row.
    backend::Backoff m_retry;
    std::uint64_t m_generation = 0;
    rx::CancellableBag m_answers;
};

} // namespace fenlark::investments
