#include "features/recurring/rules/RecurringStatusRules.h"

#include "shell/PageStatusRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <string>

namespace fenlark::recurring {

namespace {

using navigation::RailStatus;
using shell::status::amountStatus;
using shell::status::plainStatus;
using Tone = RailStatus::Tone;

struct StatusTr
{
    Q_DECLARE_TR_FUNCTIONS(SidebarStatus)
};

// Counts travel as doubles: one beyond the whole numbers a double holds exactly is written as
// that bound, so the conversion stays defined.
qlonglong wholeCount(double value)
{
    constexpr double bound = 9007199254740992.0; // 2^53
    return std::isnan(value) ? 0 : static_cast<qlonglong>(std::clamp(value, -bound, bound));
}

// The count that picks a plural form; beyond an int every count takes the same form.
int pluralCount(qlonglong count)
{
    return int(std::clamp<qlonglong>(count, -2147483647, 2147483647));
}

} // namespace

std::optional<RailStatus> reviewStatus(const std::optional<records::ReviewCounts> &counts, int recurringSuggestions)
{
    if (!counts)
        return std::nullopt;
    // A backend that counts the recurring suggestions itself sends the inbox's one total.
    const double n = counts->recurringSuggestions
        ? std::trunc(counts->total)
        : std::trunc(counts->pending) + std::trunc(counts->transferSuggestions) + recurringSuggestions;
    if (n == 0)
        return plainStatus(StatusTr::tr("All clear"), Tone::Positive);
    const qlonglong count = wholeCount(n);
    //: How many items wait in the Inbox, as "6 to review"; the count is written whole.
    return plainStatus(StatusTr::tr("%1 to review", nullptr, pluralCount(count)).arg(count), Tone::Warning);
}

std::optional<RailStatus> recurringStatus(bool hasLoadError, const std::optional<std::vector<records::RecurringSeriesItem>> &series,
                                          const QString &today)
{
    if (hasLoadError || !series)
        return std::nullopt;
    const std::string todayKey = today.toStdString();
    int stale = 0;
    double monthly = 0;
    for (const records::RecurringSeriesItem &item : *series) {
        if (!records::isActiveRecurring(item))
            continue;
        if (records::isStaleRecurring(item, todayKey))
            ++stale;
        // Summed as the recurring page sums its outflow, so that the two agree.
        if (!records::isRecurringInflow(item))
            monthly += records::recurringMonthlyFigure(item);
    }
    if (stale > 0)
        return plainStatus(StatusTr::tr("%n stale", nullptr, stale), Tone::Warning);
    //: An amount each month, as "$1,200/mo".
    return amountStatus(monthly, StatusTr::tr("%1/mo"), Tone::Muted);
}

} // namespace fenlark::recurring
