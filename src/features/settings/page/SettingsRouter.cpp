/*
 * Holds the settings page's navigation state and signals when it changes. Sub-page moves build a
 * new stack and end in `setSubpages`, which stays silent when the stack is the same. Web paths
 * pass through `webAddress`, which checks them against the origin, before the opener is called;
 * both come from `setWebsite`, and until then no path opens.
 */
#include "SettingsRouter.h"

#include <algorithm>

namespace fenlark::settings {

SettingsRouter::SettingsRouter(QObject *parent)
    : QObject(parent)
{
}

SettingsRouter::~SettingsRouter() = default;

void SettingsRouter::setPanel(int panel)
{
    // A number that is no panel counts as NoPanel, so writing one closes whatever is open.
    if (panel != ImportCSV && panel != ContactSupport)
        panel = NoPanel;
    if (panel == m_panel)
        return;
    m_panel = panel;
    Q_EMIT panelChanged();
}

namespace {

// QML hands over any number.
std::optional<SettingsSubpage> subpageOf(SettingsRouter::Subpage subpage)
{
    const auto lines = settingsSubpageLines();
    const bool known = std::any_of(lines.begin(), lines.end(), [&](const SettingsSubpageLine &line) { return int(line.subpage) == int(subpage); });
    return known ? std::optional(SettingsSubpage(int(subpage))) : std::nullopt;
}

} // namespace

void SettingsRouter::push(Subpage pushed)
{
    const std::optional<SettingsSubpage> subpage = subpageOf(pushed);
    if (!subpage)
        return;
    Q_EMIT menusDismissRequested();
    // Runs before the check for a repeated sub-page, so pushing the one already on top still
    // closes the panel and menus.
    setPanel(NoPanel);
    if (!m_subpages.empty() && m_subpages.back() == *subpage)
        return;
    std::vector<SettingsSubpage> next = m_subpages;
    next.push_back(*subpage);
    setSubpages(std::move(next));
}

void SettingsRouter::popTo(Subpage target)
{
    const std::optional<SettingsSubpage> subpage = subpageOf(target);
    const auto found = subpage ? std::find(m_subpages.rbegin(), m_subpages.rend(), *subpage) : m_subpages.rend();
    // `rend` means not in the stack, `rbegin` means already on top.
    if (found == m_subpages.rend() || found == m_subpages.rbegin())
        return;
    // `base()` points one past the element found, so the target itself stays. With Intelligence,
    // IntelligenceTurnOn, IntelligenceAbout stacked, going back to IntelligenceTurnOn keeps the
    // first two.
    setSubpages(std::vector<SettingsSubpage>(m_subpages.begin(), found.base()));
}

void SettingsRouter::pop()
{
    if (m_subpages.empty())
        return;
    Q_EMIT menusDismissRequested();
    setSubpages(std::vector<SettingsSubpage>(m_subpages.begin(), m_subpages.end() - 1));
}

void SettingsRouter::clearSubpages()
{
    setSubpages({});
}

void SettingsRouter::setSubpages(std::vector<SettingsSubpage> subpages)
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
        // Without the leading slash the text would run on into the host name when it is joined to
        // the origin.
        if (!path.startsWith(QLatin1Char('/')))
            return {};
        // The origin's own path, query and fragment are dropped, so "/guide" replaces a path there
        // instead of extending it.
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
    // Having no opener counts the same as a browser that failed to open.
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
    // Copied before the clearing, which empties the member and signals. A second take returns an
    // empty string.
    const QString itemId = m_pendingSetupItemId;
    setPendingSetupItemId({});
    return itemId;
}

} // namespace fenlark::settings
