/*
 * Turns a wallet error's kind into the text to show: the server's own words for Server, a
 * translated sentence for the other kinds.
 */
#include "features/bankconnections/rules/AppleWalletError.h"

#include <QCoreApplication>

namespace fenlark::bankconnections {

namespace {

// Puts the texts under the translation context "AppleWallet", which the catalogs must use as well.
struct WalletErrorTr
{
    Q_DECLARE_TR_FUNCTIONS(AppleWallet)
};

} // namespace

QString AppleWalletError::description() const
{
    switch (kind) {
    case Kind::Server:
        return serverMessage;
    case Kind::NotSupported:
        return WalletErrorTr::tr("Apple Wallet isn't available on this device.");
    case Kind::NotConfigured:
        return WalletErrorTr::tr("Apple Wallet isn't ready yet. Please try again in a moment.");
    case Kind::NotAuthorized:
        return WalletErrorTr::tr("Fenlark doesn't have access to Apple Wallet. Allow it in Settings \u203A Apps \u203A Wallet.");
    case Kind::OtherDevice:
        return WalletErrorTr::tr("Apple Wallet is already shared from another iPhone.");
    case Kind::StaleDevice:
        return WalletErrorTr::tr("Another iPhone is now sharing this Apple Wallet.");
    case Kind::NotLive:
        return WalletErrorTr::tr("Apple Wallet sharing isn't available yet.");
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // about an unhandled kind.
    return {};
}

} // namespace fenlark::bankconnections
