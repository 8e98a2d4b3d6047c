#pragma once

#include "backend/facade/Backoff.h"
#include "features/household/questions/records/TransactionQuestion.h"
#include "platform/reactive/Cancellable.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace fenlark::household::questions {

class TransactionQuestionsStore;

// The live question of one transaction while its editor is on screen: the editor subscribes it
// when it appears (unless it holds a subscription) and stops it when it leaves. It watches through
// the question store and subscribes again by itself after a failure, keeping the last question
// it knew meanwhile. Main thread only.
class TransactionQuestionThread : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The transaction editor owns its question thread.")

public:
    explicit TransactionQuestionThread(QObject *parent = nullptr);
    ~TransactionQuestionThread() override;

    // Does nothing while the store has no backend.
    void subscribe(TransactionQuestionsStore &store, const std::string &transactionId);
    void stop();

    const std::optional<TransactionQuestion> &question() const { return m_question; }
    // A value or a failure has arrived.
    bool hasLoaded() const { return m_hasLoaded; }
    bool isSubscribed() const { return bool(m_feed); }
    int retryAttempts() const { return m_retry.attempts(); }

Q_SIGNALS:
    void changed();

private:
    void receive(std::optional<TransactionQuestion> question);
    void failed(TransactionQuestionsStore &store, const std::string &transactionId);

    std::optional<TransactionQuestion> m_question;
    bool m_hasLoaded = false;
    std::optional<rx::Cancellable> m_feed;
    // 2, 4, 8, 16, 32, then 60 seconds after the n-th failure in a row.
    backend::Backoff m_retry;
    std::uint64_t m_generation = 0;
};

} // namespace fenlark::household::questions
