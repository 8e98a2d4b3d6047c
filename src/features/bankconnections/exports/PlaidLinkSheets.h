#pragma once

#include <string>

class QObject;

namespace fenlark::bankconnections {

class PlaidLinkBridge;

// Makes the bridge of one bank-link sheet with the app's web settings (the page's origin, and
// the embedded backend's responder when it runs). The bank links feature provides it; whoever
// shows a link sheet makes one bridge per link token and owns it. Main thread only.
class PlaidLinkSheets
{
public:
    virtual ~PlaidLinkSheets() = default;
    virtual PlaidLinkBridge *makeBridge(std::string linkToken, QObject *parent) = 0;
};

} // namespace fenlark::bankconnections
