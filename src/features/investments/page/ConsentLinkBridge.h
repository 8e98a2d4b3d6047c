#pragma once

#include <QPointer>
#include <QUuid>

class QObject;

namespace fenlark::bankconnections {
class PlaidLinkBridge;
}

namespace fenlark::investments {

class InvestmentConsentFlow;
class InvestmentsPageServices;

// The bank's page of the consent's open link session, for the models that show the link sheet:
// a new session replaces the page, a closed one drops it, and the page's end goes back to the flow.
class ConsentLinkBridge
{
public:
    // Call on each change of `consent`; `parent` owns the page made through `services`.
    void follow(InvestmentConsentFlow *consent, InvestmentsPageServices *services, QObject *parent);

    bankconnections::PlaidLinkBridge *bridge() const;

private:
    QPointer<bankconnections::PlaidLinkBridge> m_bridge;
    QUuid m_session;
};

} // namespace fenlark::investments
