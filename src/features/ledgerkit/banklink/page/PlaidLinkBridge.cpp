/*
 * Carries one bank-link flow from the page to its owner: it builds the page once from the token,
 * turns posted messages into a single success or exit signal, and answers where the page may go.
 * m_finished ends message handling and pop-ups, but navigation does not depend on it.
 */
#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"

#include "features/ledgerkit/banklink/rules/PlaidLinkPage.h"

namespace fenlark::bankconnections {

PlaidLinkBridge::PlaidLinkBridge(std::string linkToken, Settings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{
    m_pageHtml = linkpage::pageHtml(
        {std::move(linkToken), linkpage::scriptOriginFor(m_settings.embeddedResponder), linkpage::newNonce()});
}

QString PlaidLinkBridge::handlerName() { return QString::fromLatin1(linkpage::kHandlerName); }

void PlaidLinkBridge::post(const QVariant &message)
{
    if (m_finished)
        return;
    auto outcome = linkpage::outcomeOf(message);
    // A message without an outcome leaves the flow open, so the page can post again.
    if (std::holds_alternative<std::monostate>(outcome))
        return;
    // Set before anything else, so a message posted while the owner handles this one is ignored.
    m_finished = true;
    Q_EMIT finishedChanged();
    if (auto *success = std::get_if<PlaidLinkSuccess>(&outcome))
        Q_EMIT succeeded(*success);
    else
        Q_EMIT exited(std::get<PlaidLinkExitDetails>(outcome));
}

bool PlaidLinkBridge::allowsNavigation(const QUrl &target, bool isMainFrame) const
{
    // In a sub-frame even the page itself has to pass the ordinary rule below.
    if (isMainFrame && linkpage::isPageItself(target, m_pageHtml))
        return true;
    return linkpage::allowsNavigation(target, m_settings.pageOrigin, isMainFrame);
}

bool PlaidLinkBridge::allowsPopup(const QUrl &target) const
{
    return !m_finished && linkpage::allowsPopup(target, m_settings.embeddedResponder);
}

} // namespace fenlark::bankconnections
