#pragma once

#include "features/bankconnections/exports/BankConnection.h"
#include "features/bankconnections/exports/ExchangeResult.h"
#include "features/bankconnections/exports/PlaidLinkExitDetails.h"
#include "features/bankconnections/exports/PlaidStoreError.h"
#include "platform/reactive/Publisher.h"

#include <QObject>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::bankconnections {

// What other pages use of the household's bank links: the links as the backend lists them and
// their subscription, and the calls that start a new link or repair one. The bank links store
// implements it. Main thread only.
class BankConnections : public QObject
{
    Q_OBJECT

public:
    explicit BankConnections(QObject *parent = nullptr);
    ~BankConnections() override;

    virtual const std::vector<BankConnection> &connections() const = 0;
    // Subscribes the list on the first call with a live backend; later calls do nothing.
    virtual void bind(backend::BackendCalls *facade) = 0;

    virtual rx::Publisher<std::string, PlaidCallError> createLinkToken() const = 0;
    virtual rx::Publisher<std::string, PlaidCallError> createUpdateLinkToken(const std::string &itemId) const = 0;
    // A refused second link of the same institution fails with duplicateInstitution.
    virtual rx::Publisher<ExchangeResult, PlaidCallError>
    exchangePublicToken(const std::string &publicToken, const std::optional<std::string> &institutionId,
                        const std::optional<std::string> &institutionName, bool allowDuplicateInstitution) const = 0;
    // Tells the backend of an exit worth diagnosing, without waiting.
    virtual void reportLinkExit(const PlaidLinkExitDetails &details, bool updateMode) = 0;

Q_SIGNALS:
    void connectionsChanged();
};

} // namespace fenlark::bankconnections
