#include "backend/records/NetWorthHistory.h"

namespace fenlark::records {

NetWorthHistory NetWorthHistory::empty()
{
    NetWorthHistory history;
    history.range = "3M";
    return history;
}

bool NetWorthHistory::operator==(const NetWorthHistory &other) const
{
    return range == other.range && asOf == other.asOf && excludedAccountNames == other.excludedAccountNames &&
           firstCompleteBucketKey == other.firstCompleteBucketKey && earliestEvidence == other.earliestEvidence &&
           points == other.points;
}

std::optional<std::string> NetWorthHistory::chartNote(const std::function<std::string(const std::string &)> &dateLabel) const
{
    if (excludedAccountNames.empty())
        return std::nullopt;
    std::string names;
    const std::size_t count = excludedAccountNames.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            names += i + 1 == count ? " and " : ", ";
        names += excludedAccountNames[i];
    }
    std::string note = "The dashed line leaves out " + names + " until a balance is available.";
    if (firstCompleteBucketKey)
        note += " Full history starts " + dateLabel(*firstCompleteBucketKey) + ".";
    if (earliestEvidence)
        note += " Other accounts go back to " + dateLabel(*earliestEvidence) + ".";
    return note;
}

} // namespace fenlark::records
