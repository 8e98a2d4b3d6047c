#include "features/assistant/launcher/page/IntelligenceLauncherHost.h"

#include "features/assistant/IntelligenceButtonLabel.h"

namespace fenlark::assistant {

using shell::SidePanelActivity;
using shell::SlideOverRoute;
using shell::ToastActivity;

IntelligenceLauncherHost::IntelligenceLauncherHost(QObject *parent)
    : QObject(parent)
{
}

bool IntelligenceLauncherHost::hidesLauncher(bool isGlobalPanelOpen, int openPanelCount, int showingToastCount)
{
    return isGlobalPanelOpen || openPanelCount > 0 || showingToastCount > 0;
}

QString IntelligenceLauncherHost::badgeTextFor(int count)
{
    if (count < 1)
        return {};
    return count < 10 ? QString::number(count) : QStringLiteral("9+");
}

void IntelligenceLauncherHost::setPanels(SidePanelActivity *panels)
{
    if (m_panels == panels)
        return;
    if (m_panels)
        disconnect(m_panels, nullptr, this, nullptr);
    m_panels = panels;
    if (panels) {
        connect(panels, &SidePanelActivity::isGlobalPanelOpenChanged, this, &IntelligenceLauncherHost::stateChanged);
        connect(panels, &SidePanelActivity::openPanelsChanged, this, &IntelligenceLauncherHost::stateChanged);
    }
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
}

void IntelligenceLauncherHost::setToasts(ToastActivity *toasts)
{
    if (m_toasts == toasts)
        return;
    if (m_toasts)
        disconnect(m_toasts, nullptr, this, nullptr);
    m_toasts = toasts;
    if (toasts)
        connect(toasts, &ToastActivity::showingChanged, this, &IntelligenceLauncherHost::stateChanged);
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
}

void IntelligenceLauncherHost::setIntelligence(IntelligenceStore *intelligence)
{
    if (m_intelligence == intelligence)
        return;
    if (m_intelligence)
        disconnect(m_intelligence, nullptr, this, nullptr);
    m_intelligence = intelligence;
    if (intelligence) {
        connect(intelligence, &IntelligenceStore::statusChanged, this, &IntelligenceLauncherHost::stateChanged);
        connect(intelligence, &IntelligenceStore::unreadChanged, this, &IntelligenceLauncherHost::stateChanged);
    }
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
}

void IntelligenceLauncherHost::setIntelligencePage(const QString &page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT inputsChanged();
}

bool IntelligenceLauncherHost::isLauncherHidden() const
{
    return hidesLauncher(m_panels && m_panels->isGlobalPanelOpen(), m_panels ? m_panels->openPanelCount() : 0,
                         m_toasts ? m_toasts->showingCount() : 0);
}

bool IntelligenceLauncherHost::showsLauncher() const
{
    return !isLauncherHidden() && m_intelligence && m_intelligence->isAvailable();
}

int IntelligenceLauncherHost::unreadCount() const
{
    return m_intelligence ? m_intelligence->unreadCount() : 0;
}

QString IntelligenceLauncherHost::accessibilityLabel() const
{
    return assistant::intelligenceButtonLabel(unreadCount());
}

void IntelligenceLauncherHost::openAssistant()
{
    if (m_intelligence)
        m_intelligence->openLatestUnread();
    if (m_slideOver && m_intelligence)
        m_slideOver->present(SlideOverRoute::fromPage(m_intelligence->panelKind(), m_page.isEmpty() ? std::nullopt : std::optional<QString>(m_page)));
}

} // namespace fenlark::assistant
