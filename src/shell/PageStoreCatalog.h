#pragma once

#include "navigation/AuthenticatedSection.h"
#include "navigation/RailStatus.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace fenlark::backend {
class FenlarkBackend;
}

namespace fenlark::shell {

// The page stores a signed-in household may keep, one key each. What a store is called and when
// it is made, started and re-armed comes with the descriptor its feature registers.
enum class PageStoreKey {
    DashboardIntel,
    DashboardSavings,
    TransactionsFilter,
    ReviewRecurring,
    Recurring,
    Analytics,
    CashFlow,
    Savings,
    Debt,
    Settings,
    Categories,
    Investments,
    PlaidConnections,
    Dashboard,
    Inbox,
    DebtPlan,
    Count
};

// How the shell makes, starts and re-arms one feature's page store, without knowing its type.
// A feature registers its stores with the feature registry.
struct PageStoreDescriptor
{
    PageStoreKey key = PageStoreKey::Dashboard;
    // "dashboardIntel", "debtPlan", ...: how QML and logs name the store.
    QString name;
    // Places in the three orders, lower first: the stores are made in creation order, started
    // one by one in warm-up order, and re-armed after a reconnect in recovery order.
    int creationOrder = 0;
    int warmUpOrder = 0;
    int recoveryOrder = 0;
    // Makes the store; it opens no feed yet. The facade may be absent (renders, tests).
    std::function<std::unique_ptr<QObject>(backend::FenlarkBackend *)> create;
    // The store's warm-up step. Must be idempotent: the page may have started the store first.
    std::function<void(QObject &store, backend::FenlarkBackend *)> start;
    // Re-arms what failed while the connection was lost; none for stores that need nothing.
    std::function<void(QObject &store)> recoverAfterReconnect;
    // The sidebar line of a section this store feeds; re-evaluated on every signal of the store
    // and every change of the facade's app-wide data.
    std::optional<navigation::AuthenticatedSection> statusSection;
    std::function<std::optional<navigation::RailStatus>(QObject &store, backend::FenlarkBackend *)> status;
};

// The registered descriptors, at most one per key. Stores of pages not built yet are simply
// absent: their steps are skipped and their pages read no store.
class PageStoreCatalog
{
public:
    // Replaces a descriptor registered under the same key.
    void add(PageStoreDescriptor descriptor);
    const PageStoreDescriptor *find(PageStoreKey key) const;
    const PageStoreDescriptor *findNamed(QStringView name) const;
    bool isEmpty() const;
    // The registered keys in one of the orders; ties keep the order of the keys.
    enum class Order { Creation, WarmUp, Recovery };
    QList<PageStoreKey> keys(Order order) const;

private:
    std::array<std::optional<PageStoreDescriptor>, static_cast<std::size_t>(PageStoreKey::Count)> m_descriptors;
};

} // namespace fenlark::shell
