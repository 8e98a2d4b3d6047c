#pragma once

#include <QString>

namespace fenlark::bankconnections {

// The wallet feature's errors with their texts. Only notSupported and notConfigured are ever
// raised here: this platform is no wallet source.
struct AppleWalletError
{
    enum class Kind { Server, NotSupported, NotConfigured, NotAuthorized, OtherDevice, StaleDevice, NotLive };

    Kind kind = Kind::NotSupported;
    QString serverMessage; // Server only

    QString description() const;

    bool operator==(const AppleWalletError &) const = default;
};

} // namespace fenlark::bankconnections
