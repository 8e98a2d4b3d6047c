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

// The sixteen page stores a signed-in household keeps, in the order they are created.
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
};

// "dashboardIntel", "debtPlan", ...: how QML and logs name a store.
QString pageStoreName(PageStoreKey key);
std::optional<PageStoreKey> pageStoreKeyFromName(QStringView name);
const std::array<PageStoreKey, 16> &pageStoreCreationOrder();
// The order in which the session warm-up starts the stores.
const std::array<PageStoreKey, 16> &pageStoreWarmUpOrder();
// The order in which failed feeds are re-armed after a reconnect (the stores that take part).
const std::array<PageStoreKey, 12> &pageStoreRecoveryOrder();

// How the shell makes, starts and re-arms one feature's page store, without knowing its type.
// A feature registers its store with one line in the composition root:
//     catalog.add(dashboard::dashboardStoreDescriptor());
struct PageStoreDescriptor
{
    PageStoreKey key = PageStoreKey::Dashboard;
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
    bool isEmpty() const;

private:
    std::array<std::optional<PageStoreDescriptor>, 16> m_descriptors;
};

} // namespace fenlark::shell
