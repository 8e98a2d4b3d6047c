#pragma once

#include "features/household/exports/HouseholdWrites.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <functional>
#include <string>

namespace fenlark::backend {
class BackendSession;
struct AccountUpdate;
} // namespace fenlark::backend

namespace fenlark::accounts {

// The writes of the account edit form and its history importer. An empty call fails as
// "not configured" where it is made.
struct EditAccountCalls
{
    using ClientError = realtime::ClientError;
    using Import = std::function<rx::Publisher<double, ClientError>(const std::string &accountId, const std::string &csv)>;

    std::function<rx::Publisher<std::string, ClientError>(const backend::AccountUpdate &)> updateAccount;
    Import importLoanHistory;
    Import importValueHistory;

    // The calls over the facade's typed calls, through the household's gate; they fail once the
    // facade is gone.
    static EditAccountCalls over(backend::BackendSession *facade, household::HouseholdWrites writes = {});
};

} // namespace fenlark::accounts
