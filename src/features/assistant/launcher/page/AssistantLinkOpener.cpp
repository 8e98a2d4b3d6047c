#include "features/assistant/launcher/page/IntelligenceLinkOpener.h"

#include "navigation/SectionNavigator.h"
#include "features/assistant/store/IntelligenceStore.h"
#include "features/assistant/AssistantLink.h"
#include "shell/SlideOverPresenter.h"

namespace fenlark::assistant {

using shell::SlideOverRoute;

IntelligenceLinkOpener::IntelligenceLinkOpener(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_intelligence(m_deps.intelligence)
    , m_slideOver(m_deps.slideOver)
{
}

IntelligenceLinkOpener::~IntelligenceLinkOpener() = default;

void IntelligenceLinkOpener::start()
{
    if (m_started || !m_deps.navigator || !m_intelligence || !m_deps.timers)
        return;
    m_started = true;
    connect(m_deps.navigator, &navigation::SectionNavigator::pendingLinkChanged, this,
            &IntelligenceLinkOpener::openAssistantLink);
    connect(m_intelligence, &IntelligenceStore::openRequestChanged, this,
            &IntelligenceLinkOpener::presentOpenRequest);
    connect(m_intelligence, &IntelligenceStore::pendingRouteChanged, this,
            &IntelligenceLinkOpener::openPendingRoute);
    // Requests raised before the window came are served now.
    openAssistantLink();
    presentOpenRequest();
    openPendingRoute();
}

void IntelligenceLinkOpener::after(std::chrono::milliseconds delay, std::function<void()> work)
{
    const int id = m_nextTask++;
    m_tasks[id] = m_deps.timers->start(delay, [this, id, work = std::move(work)] {
        // The handle goes first: the work may start the next wait.
        m_tasks.erase(id);
        work();
    });
}

void IntelligenceLinkOpener::openAssistantLink()
{
    const auto pending = m_deps.navigator->pendingLink();
    const auto link = pending ? AssistantLink::from(*pending) : std::nullopt;
    if (!link)
        return;
    m_deps.navigator->setPendingLink(std::nullopt);
    if (m_deps.closeNotifications)
        m_deps.closeNotifications();
    after(kLinkDelay, [this, prompt = link->prompt, threadId = link->threadId] { checkStatus(0, prompt, threadId); });
}

void IntelligenceLinkOpener::checkStatus(int check, QString prompt, std::optional<QString> threadId)
{
    if (!m_intelligence)
        return;
    if (m_intelligence->hasStatus() || check + 1 >= kStatusChecks) {
        if (m_intelligence->hasStatus()) {
            finishAssistantLink(prompt, threadId);
            return;
        }
        // The last check found nothing either: its wait still runs before giving up.
        after(kStatusCheckDelay, [this, prompt, threadId] { finishAssistantLink(prompt, threadId); });
        return;
    }
    after(kStatusCheckDelay, [this, check, prompt, threadId] { checkStatus(check + 1, prompt, threadId); });
}

void IntelligenceLinkOpener::finishAssistantLink(const QString &prompt, const std::optional<QString> &threadId)
{
    if (!m_intelligence || !m_intelligence->isAvailable())
        return;
    if (threadId)
        m_intelligence->openThread(*threadId);
    if (!prompt.isEmpty())
        m_intelligence->setPendingDraft(prompt);
    if (m_slideOver)
        m_slideOver->present(SlideOverRoute::fromPage(m_intelligence->panelKind(), QStringLiteral("dashboard")));
}

void IntelligenceLinkOpener::presentOpenRequest()
{
    if (!m_intelligence)
        return;
    const auto request = m_intelligence->openRequest();
    if (!request)
        return;
    m_intelligence->setOpenRequest(std::nullopt);
    after(kPresentDelay, [this, page = request->page] {
        if (m_slideOver && m_intelligence)
            m_slideOver->present(SlideOverRoute::fromPage(m_intelligence->panelKind(), page));
    });
}

void IntelligenceLinkOpener::openPendingRoute()
{
    if (!m_intelligence)
        return;
    const auto path = m_intelligence->pendingRoute();
    if (!path)
        return;
    m_intelligence->setPendingRoute(std::nullopt);
    after(kPresentDelay, [this, path = *path] {
        if (m_deps.route)
            m_deps.route(path);
    });
}

} // namespace fenlark::assistant
