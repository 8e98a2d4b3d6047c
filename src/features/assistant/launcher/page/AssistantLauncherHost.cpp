/*
 * Works out whether the assistant's launcher shows, what its badge and label say, and what a click
 * does. The panel, toast and store objects are set from outside, and their change signals are
 * chained to a single stateChanged signal. The derived values are not stored: each getter computes
 * them from the current inputs, so that signal only tells bindings to read again. Inputs may be
 * missing, in which case the getters fall back to nothing open and nothing unread.
 */
#include "features/assistant/launcher/page/AssistantLauncherHost.h"

#include "features/assistant/AssistantButtonLabel.h"

namespace fenlark::assistant {

using shell::SidePanelActivity;
using shell::SlideOverRoute;
using shell::ToastActivity;

AssistantLauncherHost::AssistantLauncherHost(QObject *parent)
    : QObject(parent)
{
}

bool AssistantLauncherHost::hidesLauncher(bool isGlobalPanelOpen, int openPanelCount, int showingToastCount)
{
    return isGlobalPanelOpen || openPanelCount > 0 || showingToastCount > 0;
}

QString AssistantLauncherHost::badgeTextFor(int count)
{
    if (count < 1)
        return {};
    return count < 10 ? QString::number(count) : QStringLiteral("9+");
}

// Setting the same object again does nothing, which avoids connecting its signals twice.
void AssistantLauncherHost::setPanels(SidePanelActivity *panels)
{
    if (m_panels == panels)
        return;
    // Without this, the replaced object would go on triggering stateChanged.
    if (m_panels)
        disconnect(m_panels, nullptr, this, nullptr);
    m_panels = panels;
    if (panels) {
        connect(panels, &SidePanelActivity::isGlobalPanelOpenChanged, this, &AssistantLauncherHost::stateChanged);
        connect(panels, &SidePanelActivity::openPanelsChanged, this, &AssistantLauncherHost::stateChanged);
    }
    // Both signals are needed: one for the input property itself, the other for the values derived
    // from it. They come after the new pointer is stored, so handlers read the new state.
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
}

void AssistantLauncherHost::setToasts(ToastActivity *toasts)
{
    if (m_toasts == toasts)
        return;
    if (m_toasts)
        disconnect(m_toasts, nullptr, this, nullptr);
    m_toasts = toasts;
    if (toasts)
        connect(toasts, &ToastActivity::showingChanged, this, &AssistantLauncherHost::stateChanged);
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
}

void AssistantLauncherHost::setAssistantStore(AssistantStore *assistantStore)
{
    if (m_assistant == assistantStore)
        return;
    if (m_assistant)
        disconnect(m_assistant, nullptr, this, nullptr);
    m_assistant = assistantStore;
    if (assistantStore) {
        // Status decides whether the launcher shows; the unread count feeds the badge and the
        // accessibility label.
        connect(assistantStore, &AssistantStore::statusChanged, this, &AssistantLauncherHost::stateChanged);
        connect(assistantStore, &AssistantStore::unreadChanged, this, &AssistantLauncherHost::stateChanged);
    }
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
}

// Emits only inputsChanged, because no derived value depends on the page; it is read when the
// assistant is opened.
void AssistantLauncherHost::setAssistantPage(const QString &page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT inputsChanged();
}

bool AssistantLauncherHost::isLauncherHidden() const
{
    // A missing panel object counts as closed with 0 panels, and a missing toast object as 0
    // toasts, so neither hides the launcher.
    return hidesLauncher(m_panels && m_panels->isGlobalPanelOpen(), m_panels ? m_panels->openPanelCount() : 0,
                         m_toasts ? m_toasts->showingCount() : 0);
}

bool AssistantLauncherHost::showsLauncher() const
{
    return !isLauncherHidden() && m_assistant && m_assistant->isAvailable();
}

int AssistantLauncherHost::unreadCount() const
{
    return m_assistant ? m_assistant->unreadCount() : 0;
}

QString AssistantLauncherHost::accessibilityLabel() const
{
    // Takes the full count rather than the badge's text, so 12 is passed on as 12 and not as "9+".
    return assistant::assistantButtonLabel(unreadCount());
}

void AssistantLauncherHost::openAssistant()
{
    // The conversation is chosen before the panel is presented, and this happens even when there
    // is no presenter.
    if (m_assistant)
        m_assistant->openLatestUnread();
    // An empty page is passed as no page at all rather than as an empty slug.
    if (m_slideOver && m_assistant)
        m_slideOver->present(SlideOverRoute::fromPage(m_assistant->panelKind(), m_page.isEmpty() ? std::nullopt : std::optional<QString>(m_page)));
}

} // namespace fenlark::assistant
