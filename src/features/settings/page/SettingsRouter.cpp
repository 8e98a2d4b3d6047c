#include "SettingsRouter.h"

#include "features/settings/rules/SettingsCategories.h"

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

void SettingsRouter::push(const QString &subpage)
{
    if (!settingsSubpageLine(subpage))
        return;
    Q_EMIT menusDismissRequested();
    setPanel(NoPanel);
    if (!m_subpages.isEmpty() && m_subpages.last() == subpage)
        return;
    QStringList next = m_subpages;
    next.append(subpage);
    setSubpages(std::move(next));
}

void SettingsRouter::popTo(const QString &subpage)
{
    const qsizetype at = m_subpages.lastIndexOf(subpage);
    if (at < 0 || at == m_subpages.size() - 1)
        return;
    setSubpages(m_subpages.mid(0, at + 1));
}

void SettingsRouter::pop()
{
    if (m_subpages.isEmpty())
        return;
    Q_EMIT menusDismissRequested();
    setSubpages(m_subpages.mid(0, m_subpages.size() - 1));
}

void SettingsRouter::clearSubpages()
{
    setSubpages({});
}

void SettingsRouter::setSubpages(QStringList subpages)
{
    if (subpages == m_subpages)
        return;
    m_subpages = std::move(subpages);
    Q_EMIT subpagesChanged();
}

void SettingsRouter::setWebsite(QUrl origin, Opener opener)
{
    m_origin = std::move(origin);
    m_opener = std::move(opener);
}

QUrl SettingsRouter::webAddress(const QString &path) const
{
    if (!m_origin.isValid() || m_origin.scheme() != QLatin1String("https") || m_origin.host().isEmpty())
        return {};
    QUrl address;
    if (path.startsWith(QLatin1String("http"))) {
        address = QUrl(path, QUrl::StrictMode);
    } else {
        if (!path.startsWith(QLatin1Char('/')))
            return {};
        address = QUrl(m_origin.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash) + path,
                       QUrl::StrictMode);
    }
    // Only the service's own pages: an address elsewhere, or not https, opens nothing.
    if (!address.isValid() || address.scheme() != QLatin1String("https") || address.host() != m_origin.host()
        || address.port() != m_origin.port() || !address.userInfo().isEmpty())
        return {};
    return address;
}

void SettingsRouter::openWebPath(const QString &path)
{
    const QUrl address = webAddress(path);
    if (address.isEmpty())
        return;
    if (!m_opener || !m_opener(address))
        Q_EMIT noBrowser(address);
}

void SettingsRouter::setPendingSetupItemId(const QString &itemId)
{
    if (itemId == m_pendingSetupItemId)
        return;
    m_pendingSetupItemId = itemId;
    Q_EMIT pendingSetupItemIdChanged();
}

QString SettingsRouter::takePendingSetupItemId()
{
    const QString itemId = m_pendingSetupItemId;
    setPendingSetupItemId({});
    return itemId;
}

} // namespace fenlark::settings
