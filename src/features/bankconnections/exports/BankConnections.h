#pragma once

#include "features/bankconnections/exports/BankConnection.h"
#include "features/bankconnections/exports/ExchangeResult.h"
#include "features/ledgerkit/banklink/records/PlaidLinkExitDetails.h"
#include "features/ledgerkit/banksetup/store/PlaidStoreError.h"
#include "features/bankconnections/exports/SyncRequestResult.h"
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
// their subscription, and the calls that start a new link, repair, sync or unlink one. The bank
// links store implements it. Main thread only.
class BankConnections : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)

public:
    explicit BankConnections(QObject *parent = nullptr);
    ~BankConnections() override;

    virtual const std::vector<BankConnection> &connections() const = 0;
    // The list has come once (from the snapshot or the backend).
    virtual bool hasLoaded() const = 0;
    // Subscribes the list on the first call with a live backend; later calls do nothing.
    virtual void bind(backend::BackendCalls *facade) = 0;

    virtual rx::Publisher<std::string, PlaidCallError> createLinkToken() const = 0;
    virtual rx::Publisher<std::string, PlaidCallError> createUpdateLinkToken(const std::string &itemId) const = 0;
    // A refused second link of the same institution fails with duplicateInstitution.
    virtual rx::Publisher<ExchangeResult, PlaidCallError>
    exchangePublicToken(const std::string &publicToken, const std::optional<std::string> &institutionId,
                        const std::optional<std::string> &institutionName, bool allowDuplicateInstitution) const = 0;
    // Asks for a sync now; a link synced moments ago answers when to ask again.
    virtual rx::Publisher<SyncRequestResult, PlaidCallError> requestSync(const std::string &itemId) const = 0;
    // Its accounts and transactions stay, tracked by hand; the list follows from the backend.
    virtual rx::Publisher<bool, PlaidCallError> unlinkConnection(const std::string &itemId) const = 0;
    // Tells the backend of an exit worth diagnosing, without waiting.
    virtual void reportLinkExit(const PlaidLinkExitDetails &details, bool updateMode) = 0;

Q_SIGNALS:
    void connectionsChanged();
    void hasLoadedChanged();
};

} // namespace fenlark::bankconnections
