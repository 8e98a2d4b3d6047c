/*
 * Serves three kinds of request: a link on the navigator, and an open request and a route on the
 * store. Each handler runs on the matching change signal and once from start(), takes the request,
 * clears it and continues after a timer wait. Link requests go through an extra polling stage
 * until the assistant's status is loaded or the checks run out. Because objects may go away during
 * a wait, the delayed steps test the store and the presenter again before using them.
 */
#include "features/assistant/launcher/page/AssistantLinkOpener.h"

#include "navigation/SectionNavigator.h"
#include "features/assistant/store/AssistantStore.h"
#include "features/assistant/AssistantLink.h"
#include "shell/SlideOverPresenter.h"

namespace fenlark::assistant {

using shell::SlideOverRoute;

// The guarded pointers are filled from m_deps, not from the parameter, which has been moved from
// by then; this relies on m_deps being declared first. The navigator and timers stay plain
// pointers, so they must outlive this object's use of them.
AssistantLinkOpener::AssistantLinkOpener(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_assistant(m_deps.assistantStore)
    , m_slideOver(m_deps.slideOver)
{
}

AssistantLinkOpener::~AssistantLinkOpener() = default;

void AssistantLinkOpener::start()
{
    // The presenter and the two callbacks are optional and tested where they are used. A call that
    // returns here leaves m_started false, and a second call after a successful one does not
    // connect again.
    if (m_started || !m_deps.navigator || !m_assistant || !m_deps.timers)
        return;
    m_started = true;
    // The signals are connected before the waiting requests are served, so a request raised
    // meanwhile is not missed.
    connect(m_deps.navigator, &navigation::SectionNavigator::pendingLinkChanged, this,
            &AssistantLinkOpener::openAssistantLink);
    connect(m_assistant, &AssistantStore::openRequestChanged, this,
            &AssistantLinkOpener::presentOpenRequest);
    connect(m_assistant, &AssistantStore::pendingRouteChanged, this,
            &AssistantLinkOpener::openPendingRoute);
    // Requests raised before the window came are served now.
    openAssistantLink();
    presentOpenRequest();
    openPendingRoute();
}

// Each wait gets its own id, so several can be pending at once and each removes only its own
// handle from the map.
void AssistantLinkOpener::after(std::chrono::milliseconds delay, std::function<void()> work)
{
    const int id = m_nextTask++;
    m_tasks[id] = m_deps.timers->start(delay, [this, id, work = std::move(work)] {
        // The handle goes first: the work may start the next wait.
        m_tasks.erase(id);
        work();
    });
}

void AssistantLinkOpener::openAssistantLink()
{
    const auto pending = m_deps.navigator->pendingLink();
    const auto link = pending ? AssistantLink::from(*pending) : std::nullopt;
    // A link that isn't for the assistant stays pending on the navigator, untouched.
    if (!link)
        return;
    // Cleared before the wait. If this raises pendingLinkChanged, the nested call finds no link
    // and returns.
    m_deps.navigator->setPendingLink(std::nullopt);
    if (m_deps.closeNotifications)
        m_deps.closeNotifications();
    after(kLinkDelay, [this, prompt = link->prompt, threadId = link->threadId] { checkStatus(0, prompt, threadId); });
}

// Polls for the status, with check counting from 0. When it is already loaded, the link is
// finished at the first check, 450 ms after it was taken. Otherwise checks follow every 300 ms;
// the tenth (check 9) comes at 3150 ms, and after one more wait the finishing step runs at 3450
// ms.
void AssistantLinkOpener::checkStatus(int check, QString prompt, std::optional<QString> threadId)
{
    if (!m_assistant)
        return;
    if (m_assistant->hasStatus() || check + 1 >= kStatusChecks) {
        if (m_assistant->hasStatus()) {
            finishAssistantLink(prompt, threadId);
            return;
        }
        // The last check found nothing either: its wait still runs before giving up.
        after(kStatusCheckDelay, [this, prompt, threadId] { finishAssistantLink(prompt, threadId); });
        return;
    }
    after(kStatusCheckDelay, [this, check, prompt, threadId] { checkStatus(check + 1, prompt, threadId); });
}

void AssistantLinkOpener::finishAssistantLink(const QString &prompt, const std::optional<QString> &threadId)
{
    // Also ends the timed-out case: a status that arrived during the last wait is still served,
    // otherwise the link is dropped.
    if (!m_assistant || !m_assistant->isAvailable())
        return;
    if (threadId)
        m_assistant->openThread(*threadId);
    // The thread and draft are set before the panel is presented. An empty prompt leaves an
    // existing draft alone.
    if (!prompt.isEmpty())
        m_assistant->setPendingDraft(prompt);
    if (m_slideOver)
        m_slideOver->present(SlideOverRoute::fromPage(m_assistant->panelKind(), QStringLiteral("dashboard")));
}

void AssistantLinkOpener::presentOpenRequest()
{
    if (!m_assistant)
        return;
    const auto request = m_assistant->openRequest();
    if (!request)
        return;
    m_assistant->setOpenRequest(std::nullopt);
    // The page is captured by value because the request has already been cleared from the store
    // when the wait ends.
    after(kPresentDelay, [this, page = request->page] {
        if (m_slideOver && m_assistant)
            m_slideOver->present(SlideOverRoute::fromPage(m_assistant->panelKind(), page));
    });
}

void AssistantLinkOpener::openPendingRoute()
{
    if (!m_assistant)
        return;
    const auto path = m_assistant->pendingRoute();
    if (!path)
        return;
    m_assistant->setPendingRoute(std::nullopt);
    // Needs neither the store nor the presenter after the wait, only the captured path; without a
    // route callback the request is dropped.
    after(kPresentDelay, [this, path = *path] {
        if (m_deps.route)
            m_deps.route(path);
    });
}

} // namespace fenlark::assistant
