/*
 * Tracks the global panel and the other open panels by token, and signals separately when the
 * combined answer to whether any is open flips.
 */
#include "shell/SidePanelActivity.h"

namespace fenlark::shell {

SidePanelActivity::SidePanelActivity(QObject *parent)
    : QObject(parent)
{
}

void SidePanelActivity::setGlobalPanelOpen(bool open)
{
    if (m_isGlobalPanelOpen == open)
        return;
    // Read before the change, since updateAny finds a flip by comparing the answers before and
    // after.
    const bool before = isAnyPanelOpen();
    m_isGlobalPanelOpen = open;
    Q_EMIT isGlobalPanelOpenChanged();
    updateAny(before);
}

void SidePanelActivity::registerPanel(int token, bool open)
{
    const bool before = isAnyPanelOpen();
    if (open) {
        m_openPanels.insert(token);
        Q_EMIT openPanelsChanged();
    } else if (m_openPanels.remove(token)) {
        Q_EMIT openPanelsChanged();
    }
    updateAny(before);
}

void SidePanelActivity::updateAny(bool before)
{
    if (before != isAnyPanelOpen())
        Q_EMIT anyPanelOpenChanged();
}

} // namespace fenlark::shell
