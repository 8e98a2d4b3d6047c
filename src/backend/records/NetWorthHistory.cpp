#include "backend/records/NetWorthHistory.h"

#include <QCoreApplication>

namespace fenlark::records {

namespace {

struct NetWorthHistoryTr
{
    // Translations are looked up under this context, not under the struct's name.
    Q_DECLARE_TR_FUNCTIONS(NetWorthHistory)
};

} // namespace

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
    const auto q = [](const std::string &text) { return QString::fromStdString(text); };
    QString names;
    const std::size_t count = excludedAccountNames.size();
    // Each pass wraps the phrase so far: A, B, C grow from "A" to "A, B" to "A, B and C". Both
    // names go into one arg() call, so a "%2" inside an account name is not replaced.
    for (std::size_t i = 0; i < count; ++i) {
        const QString name = q(excludedAccountNames[i]);
        if (i == 0)
            names = name;
        else if (i + 1 == count)
            names = NetWorthHistoryTr::tr("%1 and %2", "the last of the left-out accounts").arg(names, name);
        else
            names = NetWorthHistoryTr::tr("%1, %2", "left-out accounts").arg(names, name);
    }
    QString note = NetWorthHistoryTr::tr("The dashed line leaves out %1 until a balance is available.").arg(names);
    if (firstCompleteBucketKey)
        note += QLatin1Char(' ') + NetWorthHistoryTr::tr("Full history starts %1.").arg(q(dateLabel(*firstCompleteBucketKey)));
    if (earliestEvidence)
        note += QLatin1Char(' ') + NetWorthHistoryTr::tr("Other accounts go back to %1.").arg(q(dateLabel(*earliestEvidence)));
    return note.toStdString();
}

} // namespace fenlark::records
