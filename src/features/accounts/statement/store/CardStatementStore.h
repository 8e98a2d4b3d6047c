#pragma once

#include "backend/records/CardStatement.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::accounts {

// The live statement of one credit card, subscribed only while a statement card is open. A
// subscription replaced or ended drops whatever it still delivers. Main thread only.
class CardStatementStore : public QObject
{
    Q_OBJECT

public:
    explicit CardStatementStore(backend::BackendCalls *calls, QObject *parent = nullptr);
    ~CardStatementStore() override;

    // Subscribes the account's statement, ending any earlier subscription; nothing without a backend.
    void subscribe(const std::string &accountId);
    void unsubscribe();
    bool isSubscribed() const { return m_subscribed; }

Q_SIGNALS:
    // A value of the current subscription; none when the backend has no statement.
    void received(const std::optional<fenlark::records::CardStatement> &statement);
    // The current subscription failed and has ended.
    void failed();

private:
    QPointer<backend::BackendCalls> m_calls;
    rx::Cancellable m_subscription;
    std::uint64_t m_generation = 0;
    bool m_subscribed = false;
};

} // namespace fenlark::accounts
