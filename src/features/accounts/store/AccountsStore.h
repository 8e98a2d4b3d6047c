#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/accounts/records/InvestmentAccountQuestion.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace fenlark::accounts {

// The household's accounts data the facade does not keep: the open investment-account
// questions, live from a snapshot first, retried by the facade's retry service when the
// subscription fails. Main thread only.
class AccountsStore : public QObject
{
    Q_OBJECT

public:
    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
    };

    explicit AccountsStore(Dependencies dependencies, QObject *parent = nullptr);
    ~AccountsStore() override;

    // Subscribes once; later calls do nothing while the subscription is open.
    void start();
    bool isStarted() const { return m_feeds.isOpen(); }
    const std::vector<InvestmentAccountQuestion> &questions() const { return m_questions; }

    // Sends the answer; `done` gets nothing on success, else the failure (any kind, the facade
    // gone included). The list changes only through the live query.
    void answer(const std::string &accountId, bool isInvestment, std::function<void(bool ok)> done);

Q_SIGNALS:
    void questionsChanged();

private:
    void subscribe();

    backend::StoreFeeds m_feeds;
    std::vector<InvestmentAccountQuestion> m_questions;
    std::vector<rx::Cancellable> m_answers;
};

} // namespace fenlark::accounts
