#pragma once

#include "features/transactions/store/TransactionLink.h"
#include "platform/reactive/Publisher.h"

#include <QObject>
#include <QPointer>

namespace fenlark::household::questions {
class OpenQuestions;
}

namespace fenlark::transactions {

// Turns a link into its transaction. Main thread only.
class TransactionLinkResolver : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Links wait while this is false and are tried again when it changes.
    virtual bool isReady() const = 0;
    // Never fails: errors come as Unavailable (the backend refused the id) or Failed.
    virtual rx::Publisher<TransactionLinkResult> resolve(const TransactionLink &link) = 0;

Q_SIGNALS:
    void readyChanged();
};

// Through the household's questions, which are ready once the backend is connected: a
// transaction by id, a question's transaction through the question. Never ready without them.
class QuestionsTransactionLinkResolver final : public TransactionLinkResolver
{
    Q_OBJECT

public:
    explicit QuestionsTransactionLinkResolver(household::questions::OpenQuestions *questions, QObject *parent = nullptr);

    bool isReady() const override;
    rx::Publisher<TransactionLinkResult> resolve(const TransactionLink &link) override;

private:
    QPointer<household::questions::OpenQuestions> m_questions;
};

} // namespace fenlark::transactions
