#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// One finding of the automatic account checks; identity `id` (the plain key "id").
struct AccountIssue
{
    Text id;
    Text accountId;
    Text accountName;
    Text kind; // "balance_difference", "posted_amount_changed", "missing_payment", "reconnect", ...
    Text title;
    Text detail;
    std::optional<double> expectedAmount;
    std::optional<double> actualAmount;
    std::optional<Text> transactionId;
    bool acknowledged = false;

    // The line under the title: the account name, " · " and the detail.
    std::string subtitle() const;
    // The inbox buttons for this kind, in order.
    std::vector<std::string> actionTitles() const;
    // The link path the (single) action opens; no value for "posted_amount_changed", whose
    // actions call the backend instead.
    std::optional<std::string> actionLinkPath() const;

    bool operator==(const AccountIssue &) const = default;

    template<class R = AccountIssue>
    static constexpr auto jsonFields()
    {
        return fieldList(required("id", &R::id),
                         required("accountId", &R::accountId),
                         required("accountName", &R::accountName),
                         required("kind", &R::kind),
                         required("title", &R::title),
                         required("detail", &R::detail),
                         optional("expectedAmount", &R::expectedAmount),
                         optional("actualAmount", &R::actualAmount),
                         optional("transactionId", &R::transactionId),
                         required("acknowledged", &R::acknowledged));
    }
};

} // namespace fenlark::records
