#pragma once

#include "navigation/AuthenticatedSection.h"
#include "navigation/RailStatus.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::shell {

// A registered page store. Small and copyable; only the catalog that gave it knows its store.
class PageStoreId
{
public:
    PageStoreId() = default;
    bool isValid() const { return m_index >= 0; }
    friend bool operator==(PageStoreId a, PageStoreId b) { return a.m_index == b.m_index; }
    friend bool operator<(PageStoreId a, PageStoreId b) { return a.m_index < b.m_index; }

private:
    friend class PageStoreCatalog;
    friend class SessionPageStores;
    explicit PageStoreId(int index)
        : m_index(index)
    {
    }

    int m_index = -1;
};

// How the shell makes, starts and re-arms one feature's page store, without knowing its type.
// A feature registers its stores with the feature registry.
struct PageStoreDescriptor
{
    // "dashboardIntel", "debtPlan", ...: how QML and logs name the store.
    QString name;
    // Places in the three orders, lower first: the stores are made in creation order, started
    // one by one in warm-up order, and re-armed after a reconnect in recovery order.
    int creationOrder = 0;
    int warmUpOrder = 0;
    int recoveryOrder = 0;
    // Makes the store; it opens no feed yet. The facade may be absent (renders, tests).
    std::function<std::unique_ptr<QObject>(backend::BackendSession *)> create;
    // The store's warm-up step. Must be idempotent: the page may have started the store first.
    std::function<void(QObject &store, backend::BackendSession *)> start;
    // Re-arms what failed while the connection was lost; none for stores that need nothing.
    std::function<void(QObject &store)> recoverAfterReconnect;
    // The sidebar line of a section this store feeds; re-evaluated on every signal of the store
    // and every change of the facade's app-wide data.
    std::optional<navigation::AuthenticatedSection> statusSection;
    std::function<std::optional<navigation::RailStatus>(QObject &store, backend::BackendSession *)> status;
};

// The sidebar line of a section that its feature computes from the facade's app-wide data alone
// (the ledger's month, the accounts' net worth), re-evaluated on every change of that data.
struct FacadeStatusRule
{
    navigation::AuthenticatedSection section;
    std::function<std::optional<navigation::RailStatus>(const backend::BackendSession &backend)> status;
};

// The descriptors the features registered, one per name. A page not built yet has no store:
// its steps are skipped and its page reads none.
class PageStoreCatalog
{
public:
    // The new store's id; a descriptor of a registered name replaces that one and keeps its id.
    PageStoreId add(PageStoreDescriptor descriptor);
    // None for an id of another catalog.
    const PageStoreDescriptor *find(PageStoreId id) const;
    PageStoreId idNamed(QStringView name) const;
    bool isEmpty() const { return m_descriptors.empty(); }
    int size() const { return int(m_descriptors.size()); }
    // The registered ids in one of the orders; ties keep the order of registration.
    enum class Order { Creation, WarmUp, Recovery };
    QList<PageStoreId> ids(Order order) const;

private:
    std::vector<PageStoreDescriptor> m_descriptors;
};

} // namespace fenlark::shell
