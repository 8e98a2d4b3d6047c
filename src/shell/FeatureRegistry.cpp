/*
 * Collects what the features register and hands it out on request. Registering only stores things:
 * attach later applies the link routes and hooks to a shell, while pages, their services and their
 * start functions are looked up by destination name. Looking up an unknown name gives an empty
 * value, not an error. Menu commands and quick-add entries are sorted on the way out, so features
 * may register in any sequence.
 */
#include "shell/FeatureRegistry.h"

#include "shell/AuthenticatedShell.h"

#include "platform/core/Clock.h"
#include "platform/core/DayClock.h"

#include <algorithm>

namespace fenlark::shell {

FeatureRegistry::FeatureRegistry()
    : FeatureRegistry(Services{})
{
}

FeatureRegistry::FeatureRegistry(Services services)
    : m_services(std::move(services))
{
    // The clock is settled before the day clock, because the lambda below copies it and calls it
    // without a check.
    if (!m_services.clock)
        m_services.clock = platform::systemClock();
    if (!m_services.dayClock) {
        // Only a day clock made here is owned; one passed in stays a borrowed pointer.
        m_ownDayClock = std::make_unique<platform::DayClock>(
            platform::DayClock::Dependencies{[clock = m_services.clock] { return clock->now(); }, {}});
        m_services.dayClock = m_ownDayClock.get();
    }
}

FeatureRegistry::~FeatureRegistry()
{
    // The hooks may hold pointers to owned objects: they go first.
    m_shellHooks.clear();
    m_sessionHooks.clear();
    m_provided.clear();
    m_signOutSteps.clear();
    // Last in, first out, so an owned object can still use those added before it while it is
    // destroyed. Clearing the container in one go would not promise that order.
    while (!m_owned.empty())
        m_owned.pop_back();
}

void FeatureRegistry::addPage(const QString &destination, QUrl component, std::vector<ServiceProperty> services)
{
    // Registering a destination again replaces both its page and its services.
    m_pages[destination] = std::move(component);
    m_pageServices[destination] = std::move(services);
}

void FeatureRegistry::addOverlay(QUrl component, std::vector<ServiceProperty> services)
{
    // The two lists run in parallel: overlayServices(index) relies on both growing together.
    m_overlays.append(std::move(component));
    m_overlayServices.push_back(std::move(services));
}

void FeatureRegistry::setBell(NotificationCounter *counter, QUrl dropdown)
{
    m_bellCounter = counter;
    m_bellDropdown = std::move(dropdown);
}

void FeatureRegistry::runSignOutSteps(std::function<void()> done) const
{
    // From the last step back, each runs the next when it is done.
    std::function<void()> next = std::move(done);
    // With steps A, B and C, done is wrapped into C, that into B, and that into A. Calling the
    // result runs A, which gets the rest of the chain as its argument. A step that never calls it
    // holds back all later steps and done.
    for (auto it = m_signOutSteps.rbegin(); it != m_signOutSteps.rend(); ++it) {
        if (!it->run)
            continue;
        next = [run = it->run, next = std::move(next)] { run(next); };
    }
    if (next)
        next();
}

// Goes through all steps in registration order, however far runSignOutSteps came, so an undo must
// cope with a run that never took place.
void FeatureRegistry::undoSignOutSteps() const
{
    for (const SignOutStep &step : m_signOutSteps)
        if (step.undo)
            step.undo();
}

void FeatureRegistry::addLinkRoute(QString prefix, navigation::SectionNavigator::Route route)
{
    m_linkRoutes.emplace_back(std::move(prefix), std::move(route));
}

QUrl FeatureRegistry::page(const QString &destination) const
{
    const auto found = m_pages.find(destination);
    return found == m_pages.end() ? QUrl() : found->second;
}

QUrl FeatureRegistry::tipView(const QString &tipId) const
{
    const auto found = m_tipViews.find(tipId);
    return found == m_tipViews.end() ? QUrl() : found->second;
}

void FeatureRegistry::startPage(const QString &destination, SessionPageStores &stores) const
{
    const auto found = m_pageStarts.find(destination);
    // The entry may hold an empty function, and calling that would throw.
    if (found != m_pageStarts.end() && found->second)
        found->second(stores);
}

QVariantMap FeatureRegistry::pageServices(const QString &destination) const
{
    const auto found = m_pageServices.find(destination);
    return found == m_pageServices.end() ? QVariantMap() : m_provided.properties(found->second);
}

QVariantMap FeatureRegistry::overlayServices(int index) const
{
    if (index < 0 || std::size_t(index) >= m_overlayServices.size())
        return {};
    return m_provided.properties(m_overlayServices[std::size_t(index)]);
}

std::vector<FeatureRegistry::QuickAddEntry> FeatureRegistry::quickAdds() const
{
    std::vector<QuickAddEntry> out = m_quickAdds;
    // The sort works on a copy and is stable: orders 2, 1, 2 come out as 1, then the two 2s as
    // they were registered.
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.order < b.order; });
    return out;
}

namespace {

std::vector<FeatureRegistry::MenuCommand> inMenuOrder(std::vector<FeatureRegistry::MenuCommand> commands)
{
    // The list arrives by value, so the registry's own list keeps its registration order.
    std::stable_sort(commands.begin(), commands.end(), [](const auto &a, const auto &b) { return a.order < b.order; });
    return commands;
}

} // namespace

std::vector<FeatureRegistry::MenuCommand> FeatureRegistry::menuCommands() const
{
    return inMenuOrder(m_menuCommands);
}

std::vector<FeatureRegistry::MenuCommand> FeatureRegistry::appMenuCommands() const
{
    return inMenuOrder(m_appMenuCommands);
}

void FeatureRegistry::attach(AuthenticatedShell &shell) const
{
    // Routes go in before the hooks run, so a hook meets a navigator that already has them.
    for (const auto &[prefix, route] : m_linkRoutes)
        shell.navigator()->addRoute(prefix, route);
    for (const ShellHook &hook : m_shellHooks)
        hook(shell);
}

} // namespace fenlark::shell
