#pragma once

#include "navigation/SectionNavigator.h"
#include "shell/PageStoreCatalog.h"
#include "shell/RouteKind.h"
#include "shell/ServiceDirectory.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QSettings;

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::platform {
class Clock;
class DayClock;
} // namespace fenlark::platform
namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::shell {

class AuthenticatedShell;
class NotificationCounter;
class SessionPageStores;

// What the features bring to the signed-in window. Each feature fills it once, from its
// register function called by the composition root; the window shell reads it and names no
// feature. Main thread only; it outlives every window shell made with it.
class FeatureRegistry
{
public:
    // The app's long-lived services a feature may build on; any may be absent (tests, renders).
    struct Services
    {
        backend::BackendSession *backend = nullptr;
        realtime::TimerSource *timers = nullptr;
        QSettings *settings = nullptr;
        QString applicationId; // how the desktop knows the app
        QUrl websiteOrigin;    // the service's website, an https origin
        // The embedded backend's bank-link responder, while the app runs on it.
        std::optional<QUrl> linkResponderOrigin;
        // The app's private data folder; empty keeps nothing on disk (tests, renders).
        QString dataFolder;
        // The app runs on its embedded backend: what it computes stays on this computer.
        bool embeddedBackend = false;
        // What time it is, and the run's one day clock built on it. The registry fills in the
        // system's clock and a day clock of its own when they are not given.
        std::shared_ptr<const platform::Clock> clock;
        platform::DayClock *dayClock = nullptr;
    };

    // One item of the header's quick-add menu.
    struct QuickAddEntry
    {
        QString rawValue; // also the item's identity
        QString title;
        QString icon; // a Lucide icon name
        int order = 0; // the menu's order, lower first
        std::function<void(AuthenticatedShell &shell)> perform;
    };

    // One of the window's menu commands a feature carries out ("New Transaction"), in the File
    // menu with its keyboard shortcut, or in the app's menu.
    struct MenuCommand
    {
        QString name; // its identity, as the menu posts it
        QString title;
        std::optional<QString> shortcut; // a QKeySequence portable text
        int order = 0; // the menu's order, lower first
        std::function<void(AuthenticatedShell &shell)> perform;
        // None: always; a disabled command does nothing when posted.
        std::function<bool()> isEnabled = {};
    };

    // A step before signing out, and how to undo it when the sign-out failed.
    struct SignOutStep
    {
        std::function<void(std::function<void()> done)> run; // `done` when finished; it never fails
        std::function<void()> undo;
    };

    // Runs on every change of the signed-in user or household.
    using SessionHook = std::function<void(const std::optional<QString> &userId, const std::optional<QString> &organizationId)>;
    // Runs once for each window shell, when it is made.
    using ShellHook = std::function<void(AuthenticatedShell &shell)>;
    // Runs with the household's page stores just before a destination's page is built, so the
    // data it shows first is on its way while its views are made.
    using PageStart = std::function<void(SessionPageStores &stores)>;

    FeatureRegistry();
    explicit FeatureRegistry(Services services);
    ~FeatureRegistry();

    FeatureRegistry(const FeatureRegistry &) = delete;
    FeatureRegistry &operator=(const FeatureRegistry &) = delete;

    const Services &services() const { return m_services; }

    // A page store with its sidebar status rule, if it has one; the feature keeps the id.
    PageStoreId addPageStore(PageStoreDescriptor descriptor) { return m_catalog.add(std::move(descriptor)); }
    // The store registered by `id` also backs the account button in the sidebar, which gets an
    // instance of its own (an AccountSettings).
    void setAccountStore(PageStoreId id) { m_accountStore = id; }
    // A kind of side panel route the feature owns; the feature keeps the id to make its routes.
    // Invalid when the name is taken.
    RouteKindId addRouteKind(RouteKind kind) { return m_routeKinds.add(std::move(kind)); }
    // The page of a destination ("dashboard", "settings", ...), made with `shell`, `stores` and
    // the services it takes.
    void addPage(const QString &destination, QUrl component, std::vector<ServiceProperty> services = {});
    void addPageStart(const QString &destination, PageStart start) { m_pageStarts[destination] = std::move(start); }
    void addQuickAdd(QuickAddEntry entry) { m_quickAdds.push_back(std::move(entry)); }
    void addStatusRule(FacadeStatusRule rule) { m_statusRules.push_back(std::move(rule)); }
    void addMenuCommand(MenuCommand command) { m_menuCommands.push_back(std::move(command)); }
    // A command of the app's own menu ("Check for Updates…"), before the settings.
    void addAppMenuCommand(MenuCommand command) { m_appMenuCommands.push_back(std::move(command)); }
    // The in-app links starting with `prefix` the feature reads; see SectionNavigator::addRoute.
    void addLinkRoute(QString prefix, navigation::SectionNavigator::Route route);
    // A view over each window's page column, made with `shell`, `animates` and the services it takes.
    void addOverlay(QUrl component, std::vector<ServiceProperty> services = {});
    // A service for other features, looked up by `Interface`; it stays the provider's.
    template<class Interface>
    bool provide(Interface &object)
    {
        return m_provided.provide<Interface>(object);
    }
    // `use` runs with the service once it is provided, at once when it is already.
    template<class Interface>
    void whenProvided(std::function<void(Interface &)> use)
    {
        m_provided.whenProvided<Interface>(std::move(use));
    }
    void addSessionHook(SessionHook hook) { m_sessionHooks.push_back(std::move(hook)); }
    void addShellHook(ShellHook hook) { m_shellHooks.push_back(std::move(hook)); }
    // The unread count the header's bell shows, and the view of its dropdown, made with `shell`.
    void setBell(NotificationCounter *counter, QUrl dropdown);
    void addSignOutStep(SignOutStep step) { m_signOutSteps.push_back(std::move(step)); }
    // The app's view of an in-app tip ("MonthlySpendingPagerTip"), which the features that show
    // it load by address: the tips are the app's, below no feature.
    void setTipView(const QString &tipId, QUrl view) { m_tipViews[tipId] = std::move(view); }
    // Empty for a tip without a view (tests, renders).
    QUrl tipView(const QString &tipId) const;
    // Keeps a long-lived object of the feature until the registry goes; the last kept goes first.
    template<class T>
    T &own(std::unique_ptr<T> object)
    {
        T &kept = *object;
        m_owned.push_back(std::shared_ptr<void>(std::move(object)));
        return kept;
    }

    const PageStoreCatalog &catalog() const { return m_catalog; }
    const std::vector<FacadeStatusRule> &statusRules() const { return m_statusRules; }
    PageStoreId accountStore() const { return m_accountStore; }
    const RouteKinds &routeKinds() const { return m_routeKinds; }
    // What the features provide: `provided().get<Interface>()`.
    const ServiceDirectory &provided() const { return m_provided; }
    QUrl page(const QString &destination) const;
    // The initial properties of a destination's page for the services it takes.
    QVariantMap pageServices(const QString &destination) const;
    // Does nothing for a destination without one.
    void startPage(const QString &destination, SessionPageStores &stores) const;
    // In menu order.
    std::vector<QuickAddEntry> quickAdds() const;
    std::vector<MenuCommand> menuCommands() const;
    std::vector<MenuCommand> appMenuCommands() const;
    const QList<QUrl> &overlays() const { return m_overlays; }
    QVariantMap overlayServices(int index) const;
    const std::vector<SessionHook> &sessionHooks() const { return m_sessionHooks; }
    NotificationCounter *bellCounter() const { return m_bellCounter; }
    const QUrl &bellDropdown() const { return m_bellDropdown; }
    // Runs the sign-out steps one after another, then `done`.
    void runSignOutSteps(std::function<void()> done) const;
    void undoSignOutSteps() const;
    // Adds the link routes to a window's navigator and runs the shell hooks.
    void attach(AuthenticatedShell &shell) const;

private:
    // The day clock when none was given.
    std::unique_ptr<platform::DayClock> m_ownDayClock;
    Services m_services;
    PageStoreCatalog m_catalog;
    std::vector<FacadeStatusRule> m_statusRules;
    PageStoreId m_accountStore;
    RouteKinds m_routeKinds;
    ServiceDirectory m_provided;
    std::map<QString, QUrl> m_pages;
    std::map<QString, std::vector<ServiceProperty>> m_pageServices;
    std::map<QString, PageStart> m_pageStarts;
    std::vector<QuickAddEntry> m_quickAdds;
    std::vector<MenuCommand> m_menuCommands;
    std::vector<MenuCommand> m_appMenuCommands;
    std::vector<std::pair<QString, navigation::SectionNavigator::Route>> m_linkRoutes;
    QList<QUrl> m_overlays;
    std::vector<std::vector<ServiceProperty>> m_overlayServices;
    std::vector<SessionHook> m_sessionHooks;
    std::vector<ShellHook> m_shellHooks;
    std::vector<SignOutStep> m_signOutSteps;
    NotificationCounter *m_bellCounter = nullptr;
    QUrl m_bellDropdown;
    std::map<QString, QUrl> m_tipViews;
    // Declared last: the hooks above may point into these.
    std::vector<std::shared_ptr<void>> m_owned;
};

} // namespace fenlark::shell
