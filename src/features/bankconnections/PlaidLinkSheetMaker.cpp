#include "features/bankconnections/PlaidLinkSheetMaker.h"

namespace fenlark::bankconnections {

PlaidLinkBridge::Settings PlaidLinkSheetMaker::settingsFor(const QUrl &webOrigin, const std::optional<QUrl> &embeddedResponder)
{
    if (embeddedResponder && embeddedResponder->isValid())
        return {*embeddedResponder, *embeddedResponder};
    // A web origin that is no URL gives the page no base.
    return {webOrigin.isValid() ? webOrigin : QUrl(), std::nullopt};
}

PlaidLinkBridge *PlaidLinkSheetMaker::makeBridge(std::string linkToken, QObject *parent)
{
    return new PlaidLinkBridge(std::move(linkToken), m_settings, parent);
}

} // namespace fenlark::bankconnections
