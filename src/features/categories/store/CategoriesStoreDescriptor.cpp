/*
 * Describes the categories store to the page store catalog: how to create it, start it, recover it
 * and read its sidebar status. The callbacks receive a plain QObject and cast it back, so an
 * object of another type is ignored or gives no status.
 */
#include "features/categories/store/CategoriesStoreDescriptor.h"

#include "features/categories/store/CategoriesStore.h"
#include "platform/core/Clock.h"

namespace fenlark::categories {

shell::PageStoreDescriptor categoriesStoreDescriptor(realtime::TimerSource *timers, std::shared_ptr<const platform::Clock> clock)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("categories");
    d.creationOrder = 10;
    d.warmUpOrder = 5;
    d.recoveryOrder = 7;
    // The shared clock is captured by value down into the store's own clock function, so it lives
    // as long as the store. The timer source is a bare pointer and must outlive the store. The
    // calls are left null, which makes the store use the session's.
    d.create = [timers, clock](backend::BackendSession *backend) {
        return std::make_unique<CategoriesStore>(
            CategoriesStore::Dependencies{backend, timers, [clock] { return clock->timePoint(); }});
    };
    d.start = [](QObject &store, backend::BackendSession *) {
        if (auto *categories = qobject_cast<CategoriesStore *>(&store))
            categories->start();
    };
    d.recoverAfterReconnect = [](QObject &store) {
        if (auto *categories = qobject_cast<CategoriesStore *>(&store))
            categories->retryFailedFeeds();
    };
    d.statusSection = navigation::AuthenticatedSection::Categories;
    d.status = [](QObject &store, backend::BackendSession *) -> std::optional<navigation::RailStatus> {
        auto *categories = qobject_cast<CategoriesStore *>(&store);
        return categories ? categories->summary() : std::nullopt;
    };
    return d;
}

} // namespace fenlark::categories
