#pragma once

#include "features/transactions/search/TransactionLink.h"
#include "platform/reactive/Publisher.h"

#include <QObject>
#include <QPointer>

namespace fenlark::backend {
class FenlarkBackend;
}

namespace fenlark::transactions {

// Turns a link into its transaction. The questions feature takes this over with its own store;
// until then the facade answers. Main thread only.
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

// Over the facade: a transaction by id, a question's transaction through the question.
class FacadeTransactionLinkResolver final : public TransactionLinkResolver
{
    Q_OBJECT

public:
    explicit FacadeTransactionLinkResolver(backend::FenlarkBackend *facade, QObject *parent = nullptr);

    bool isReady() const override { return !m_facade.isNull(); }
    rx::Publisher<TransactionLinkResult> resolve(const TransactionLink &link) override;

private:
    QPointer<QObject> m_facade;
};

} // namespace fenlark::transactions
