#pragma once

// The page's services as both investments benches need them: writable, connected, over the
// calls they hand it, with nothing to navigate to and no bank link.
#include "features/investments/page/InvestmentsPageServices.h"

namespace fenlark::bench {

class InvestmentsBenchServices : public investments::InvestmentsPageServices
{
public:
    backend::BackendCalls *calls() const override { return facade; }
    bool isReadOnly() const override { return false; }
    bool isConnected() const override { return true; }
    void goToAccounts() override {}
    std::optional<QString> pendingAccountId() const override { return std::nullopt; }
    void clearPendingAccount() override {}
    bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &, QObject *) override { return nullptr; }

    backend::BackendCalls *facade = nullptr;
};

} // namespace fenlark::bench
