/*
 * Compares the flow's link session with the last session id it handled, so further change signals
 * for the same session leave the open page alone.
 */
#include "features/investments/page/ConsentLinkBridge.h"

#include "features/investments/page/InvestmentsPageServices.h"
#include "features/investments/store/InvestmentConsentFlow.h"
#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"

namespace fenlark::investments {

void ConsentLinkBridge::follow(InvestmentConsentFlow *consent, InvestmentsPageServices *services, QObject *parent)
{
    const auto &session = consent->linkSession();
    if (session && session->id != m_session) {
        // The flow's change can come from this page's own signal, so the page may still be
        // emitting; deleteLater() lets that finish first.
        if (m_bridge)
            m_bridge->deleteLater();
        m_session = session->id;
        m_bridge = services ? services->makeLinkBridge(session->token.toStdString(), parent) : nullptr;
        if (m_bridge) {
            // Using the flow as context drops the connection when the flow is destroyed.
            QObject::connect(m_bridge, &bankconnections::PlaidLinkBridge::succeeded, consent, [consent] { consent->linkFinished(true); });
            QObject::connect(m_bridge, &bankconnections::PlaidLinkBridge::exited, consent, [consent] { consent->linkFinished(false); });
        }
    } else if (!session && m_bridge) {
        m_bridge->deleteLater();
        m_bridge.clear();
        m_session = QUuid();
    }
}

bankconnections::PlaidLinkBridge *ConsentLinkBridge::bridge() const
{
    return m_bridge.data();
}

} // namespace fenlark::investments
