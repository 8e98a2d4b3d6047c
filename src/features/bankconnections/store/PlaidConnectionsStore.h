#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/bankconnections/exports/BankConnections.h"
#include "features/bankconnections/exports/ExchangeResult.h"
#include "features/ledgerkit/banklink/records/PlaidLinkExitDetails.h"
#include "features/ledgerkit/banksetup/store/PlaidStoreError.h"
#include "features/bankconnections/exports/SyncRequestResult.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/reactive/Publisher.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::household {
class HouseholdAccess;
}

namespace fenlark::bankconnections {

// What the bank links store is built from; made without a backend, `bind` or `setBackend`
// gives it one.
struct PlaidConnectionsStoreDependencies
{
    backend::BackendCalls *backend = nullptr;
    // The member's access: a read-only member's bank calls fail unsent with the backend's
    // refusal. None: every call goes.
    household::HouseholdAccess *access = nullptr;
};

// The household's bank links, kept live with an offline snapshot so the list shows at once,
// and the one place that calls the bank-linking functions. Calls read the backend afresh each
// time; without one they fail with PlaidStoreError::notConfigured before anything is sent.
// Nothing here retries. Main thread only.
class PlaidConnectionsStore : public BankConnections
{
    Q_OBJECT

public:
    static constexpr const char *snapshotKey = "plaidConnections";

    // Complete before the class, so that it can be defaulted in the constructor.
    using Dependencies = PlaidConnectionsStoreDependencies;

    explicit PlaidConnectionsStore(Dependencies dependencies = {}, QObject *parent = nullptr);

    // Subscribes the list on the first call with a live backend; later calls do nothing.
    void bind(backend::BackendCalls *facade) override;
    // For holders that want the calls without the list.
    void setBackend(backend::BackendCalls *facade) { m_feeds.setBackend(facade); }
    bool hasBackend() const { return m_feeds.backend() != nullptr; }

    const std::vector<BankConnection> &connections() const override { return m_connections; }
    bool hasLoaded() const override { return m_hasLoaded; }
    // The links not "disconnected", newest `createdAt` first (ties keep their list order).
    std::vector<BankConnection> activeConnections() const;

    rx::Publisher<std::string, PlaidCallError> createLinkToken() const override;
    rx::Publisher<std::string, PlaidCallError> createUpdateLinkToken(const std::string &itemId) const override;
    // A refused second link of the same institution fails with duplicateInstitution.
    rx::Publisher<ExchangeResult, PlaidCallError> exchangePublicToken(const std::string &publicToken,
                                                                      const std::optional<std::string> &institutionId,
                                                                      const std::optional<std::string> &institutionName,
                                                                      bool allowDuplicateInstitution) const override;
    // The list is not touched: the live query delivers the changed item.
    rx::Publisher<bool, PlaidCallError> unlinkConnection(const std::string &itemId) const override;
    rx::Publisher<SyncRequestResult, PlaidCallError> requestSync(const std::string &itemId) const override;
    // The sync that follows a reconnect; needs no bound list, and its answer says nothing more.
    rx::Publisher<bool, PlaidCallError> requestSyncAfterReconnect(const std::string &itemId) const;

    // Tells the backend of an exit worth diagnosing, without waiting; returns at once. Dropped
    // without a backend; a failed report is logged and forgotten.
    void reportLinkExit(const PlaidLinkExitDetails &details, bool updateMode) override;

    // The name a refused duplicate link reports in its error data, else `given`, else "This
    // bank"; none for any other error.
    static std::optional<std::string> duplicateInstitutionName(const realtime::ClientError &error,
                                                               const std::optional<std::string> &given);


private:
    void receive(std::vector<BankConnection> connections);

    backend::StoreFeeds m_feeds;
    QPointer<household::HouseholdAccess> m_access;
    rx::CancellableBag m_reports;
    std::vector<BankConnection> m_connections;
    bool m_hasLoaded = false;
};

} // namespace fenlark::bankconnections
