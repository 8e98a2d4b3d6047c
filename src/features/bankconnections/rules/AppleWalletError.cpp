#include "features/bankconnections/rules/AppleWalletError.h"

#include <QCoreApplication>

namespace fenlark::bankconnections {

QString AppleWalletError::description() const
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("AppleWallet", text); };
    switch (kind) {
    case Kind::Server:
        return serverMessage;
    case Kind::NotSupported:
        return tr("Apple Wallet isn't available on this device.");
    case Kind::NotConfigured:
        return tr("Apple Wallet isn't ready yet. Please try again in a moment.");
    case Kind::NotAuthorized:
        return tr("Fenlark doesn't have access to Apple Wallet. Allow it in Settings \u203A Apps \u203A Wallet.");
    case Kind::OtherDevice:
        return tr("Apple Wallet is already shared from another iPhone.");
    case Kind::StaleDevice:
        return tr("Another iPhone is now sharing this Apple Wallet.");
    case Kind::NotLive:
        return tr("Apple Wallet sharing isn't available yet.");
    }
    return {};
}

} // namespace fenlark::bankconnections
