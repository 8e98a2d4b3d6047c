/*
 * Reads the overview records where a plain field is not enough, and answers unknown text, unusable
 * counts and missing matches with a fallback value, not an error.
 */
#include "features/investments/records/InvestmentsOverview.h"

#include <array>
#include <cmath>
#include <limits>

namespace fenlark::investments {

InvestmentAccountStatus investmentAccountStatusFromText(std::string_view text)
{
    using S = InvestmentAccountStatus;
    static constexpr std::array<std::pair<std::string_view, S>, 6> known{{{"manual", S::Manual},
                                                                           {"ready", S::Ready},
                                                                           {"empty", S::Empty},
                                                                           {"needs_consent", S::NeedsConsent},
                                                                           {"pending", S::Pending},
                                                                           {"unavailable", S::Unavailable}}};
    for (const auto &[raw, status] : known) {
        if (raw == text)
            return status;
    }
    // Matching is exact, so "Ready" with a capital also ends here.
    return S::Unrecognized;
}

std::optional<std::string> InvestmentSecurity::expiredOptionYear(std::string_view todayKey) const
{
    if (!optionExpiresOn)
        return std::nullopt;
    const std::string_view expiry = optionExpiresOn->view();
    // Text order equals date order only for "yyyy-MM-dd" keys. An expiry of "2024-03-15" against
    // "2024-03-16" goes on and gives "2024"; on the expiry day itself there is no year yet.
    if (expiry >= todayKey)
        return std::nullopt;
    return std::string(expiry.substr(0, 4));
}

int InvestmentAllocationCoverage::accountCount() const
{
    // Converting a value outside int's range is undefined: such a count is no count.
    if (!std::isfinite(accounts) || accounts <= -1.0 || accounts >= double(std::numeric_limits<int>::max()))
        return 0;
    // 3.9 becomes 3, and -0.5, which passes the check above, becomes 0.
    return int(std::trunc(accounts));
}

std::string InvestmentCheck::id() const
{
    std::string id(kind.text());
    // Kind "expired_option" with key "abc" gives "expired_option:abc".
    if (securityKey) {
        id += ':';
        id += securityKey->view();
    }
    return id;
}

// Searches in order, so the first of two equal ids wins.
const InvestmentAccountSummary *InvestmentsOverview::account(std::string_view accountId) const
{
    for (const InvestmentAccountSummary &summary : accounts) {
        if (summary.accountId.view() == accountId)
            return &summary;
    }
    return nullptr;
}

} // namespace fenlark::investments
