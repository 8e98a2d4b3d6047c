#include "backend/records/AccountIssue.h"

namespace fenlark::records {

namespace {

// The id goes into a link's query, so everything outside the unreserved characters is
// percent-encoded: an id can never add parameters or a fragment to the link.
std::string queryValue(const std::string &text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                                byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

} // namespace

std::string AccountIssue::subtitle() const
{
    return accountName + " \u00B7 " + detail;
}

std::vector<std::string> AccountIssue::actionTitles() const
{
    if (kind == "posted_amount_changed")
        return {"Amount is correct", "I\u2019ve seen this"};
    if (kind == "missing_payment")
        return {"Review recurring payment"};
    if (kind == "reconnect")
        return {"Open bank connections"};
    return {"View activity"};
}

std::optional<std::string> AccountIssue::actionLinkPath() const
{
    if (kind == "posted_amount_changed")
        return std::nullopt;
    if (kind == "missing_payment")
        return "/recurring";
    if (kind == "reconnect")
        return "/profile?section=banks";
    return "/accounts?accountId=" + queryValue(accountId);
}

} // namespace fenlark::records
