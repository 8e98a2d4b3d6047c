#pragma once

#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"
#include "features/bankconnections/exports/PlaidLinkSheets.h"

#include <QUrl>

#include <optional>

namespace fenlark::bankconnections {

// The bank links feature's maker of link sheet bridges, with the app's web settings.
class PlaidLinkSheetMaker final : public PlaidLinkSheets
{
public:
    // With the embedded backend the page is served from its responder's origin, so that the
    // stand-in's posts to it are same-origin; with a deployment it is the app's web origin, the
    // provider's script coming from its fixed host.
    static PlaidLinkBridge::Settings settingsFor(const QUrl &webOrigin, const std::optional<QUrl> &embeddedResponder);

    explicit PlaidLinkSheetMaker(PlaidLinkBridge::Settings settings)
        : m_settings(std::move(settings))
    {
    }

    PlaidLinkBridge *makeBridge(std::string linkToken, QObject *parent) override;
    const PlaidLinkBridge::Settings &settings() const { return m_settings; }

private:
    PlaidLinkBridge::Settings m_settings;
};

} // namespace fenlark::bankconnections
