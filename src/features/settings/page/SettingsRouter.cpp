#include "SettingsRouter.h"

namespace fenlark::settings {

SettingsRouter::SettingsRouter(QObject *parent)
    : QObject(parent)
{
}

SettingsRouter::~SettingsRouter() = default;

void SettingsRouter::setPanel(int panel)
{
    if (panel != ImportCSV && panel != ContactSupport)
        panel = NoPanel;
    if (panel == m_panel)
        return;
    m_panel = panel;
    Q_EMIT panelChanged();
}

bool SettingsRouter::isSubpage(const QString &key)
{
    return key == QLatin1String("intelligence") || key == QLatin1String("intelligenceTurnOn")
           || key == QLatin1String("intelligenceAbout");
}

void SettingsRouter::push(const QString &key)
{
    if (!isSubpage(key))
        return;
    setPanel(NoPanel);
    if (top() == key)
        return;
    m_subpages.append(key);
    Q_EMIT subpagesChanged();
}

void SettingsRouter::pop()
{
    if (m_subpages.isEmpty())
        return;
    m_subpages.removeLast();
    Q_EMIT subpagesChanged();
}

void SettingsRouter::popTo(const QString &key)
{
    const qsizetype at = m_subpages.lastIndexOf(key);
    if (at < 0 || at == m_subpages.size() - 1)
        return;
    m_subpages.resize(at + 1);
    Q_EMIT subpagesChanged();
}

} // namespace fenlark::settings
