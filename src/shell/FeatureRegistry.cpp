#include "shell/FeatureRegistry.h"

#include "shell/AuthenticatedShell.h"

#include <QQmlEngine>

#include <algorithm>

namespace fenlark::shell {

FeatureRegistry::FeatureRegistry(Services services)
    : m_services(std::move(services))
{
}

FeatureRegistry::~FeatureRegistry()
{
    // The hooks may hold pointers to owned objects: they go first.
    m_shellHooks.clear();
    m_sessionHooks.clear();
    m_windowObjects.clear();
    m_signOutSteps.clear();
    while (!m_owned.empty())
        m_owned.pop_back();
}

void FeatureRegistry::addWindowObject(const QString &name, QObject *object)
{
    // Handed to QML by a call, which would otherwise give it to the engine.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    m_windowObjects[name] = object;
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
    for (auto it = m_signOutSteps.rbegin(); it != m_signOutSteps.rend(); ++it) {
        if (!it->run)
            continue;
        next = [run = it->run, next = std::move(next)] { run(next); };
    }
    if (next)
        next();
}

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

void FeatureRegistry::startPage(const QString &destination, SessionPageStores &stores) const
{
    const auto found = m_pageStarts.find(destination);
    if (found != m_pageStarts.end() && found->second)
        found->second(stores);
}

QUrl FeatureRegistry::routePanel(SlideOverRoute::Kind kind) const
{
    const auto found = m_panels.find(kind);
    return found == m_panels.end() ? QUrl() : found->second;
}

std::vector<FeatureRegistry::QuickAddEntry> FeatureRegistry::quickAdds() const
{
    std::vector<QuickAddEntry> out = m_quickAdds;
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.order < b.order; });
    return out;
}

QObject *FeatureRegistry::windowObject(const QString &name) const
{
    const auto found = m_windowObjects.find(name);
    return found == m_windowObjects.end() ? nullptr : found->second;
}

void FeatureRegistry::attach(AuthenticatedShell &shell) const
{
    for (const auto &[prefix, route] : m_linkRoutes)
        shell.navigator()->addRoute(prefix, route);
    for (const ShellHook &hook : m_shellHooks)
        hook(shell);
}

} // namespace fenlark::shell
