/*
 * Holds the open state and texts of a sub-screen, changing all of them before the one signal that
 * covers them, so listeners never read a half-made change.
 */
#include "shell/PageSubScreen.h"

#include <utility>

namespace fenlark::shell {

PageSubScreen::PageSubScreen(QObject *parent)
    : QObject(parent)
{
}

void PageSubScreen::open(QString title, QString backLabel)
{
    if (m_isOpen && m_title == title && m_backLabel == backLabel)
        return;
    m_isOpen = true;
    m_title = std::move(title);
    m_backLabel = std::move(backLabel);
    Q_EMIT changed();
}

void PageSubScreen::close()
{
    if (!m_isOpen)
        return;
    m_isOpen = false;
    m_title.clear();
    m_backLabel.clear();
    Q_EMIT changed();
}

} // namespace fenlark::shell
