/*
 * Words a decoded bulk transfer answer in English: a headline for the rows that were marked, and a
 * detail line that breaks down all the rows by what happened to them. Both are computed from the
 * record's lists on each call.
 */
#include "features/transactions/records/BulkTransferResult.h"

#include <QStringList>

namespace fenlark::transactions {

QString BulkTransferResult::headline() const
{
    // Unmatched rows count as marked too, while skipped ones do not: 2 linked, 1 unmatched and 4
    // skipped give "Marked 3 transactions as transfers".
    const qsizetype n = qsizetype(linked.size() + unmatched.size());
    if (n == 0)
        return QStringLiteral("No transactions changed");
    if (n == 1)
        return QStringLiteral("Marked 1 transaction as a transfer");
    return QStringLiteral("Marked %1 transactions as transfers").arg(n);
}

QString BulkTransferResult::detailText() const
{
    qsizetype sealed = 0;
    qsizetype alreadyLinked = 0;
    for (const auto &outcome : skipped) {
        sealed += outcome.reason == "sealed" ? 1 : 0;
        alreadyLinked += outcome.reason == "alreadyLinked" ? 1 : 0;
    }
    // Any reason but the two counted above lands here, so the parts add up to every skipped row.
    const qsizetype other = qsizetype(skipped.size()) - sealed - alreadyLinked;
    QStringList parts;
    const auto add = [&parts](qsizetype count, const char *text) {
        if (count > 0)
            parts << QString::number(count) + QLatin1String(text);
    };
    add(qsizetype(linked.size()), " linked to their other account");
    add(qsizetype(unmatched.size()), " unmatched (no reliable match)");
    add(alreadyLinked, " already linked");
    add(sealed, " skipped (sealed month)");
    add(other, " skipped");
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace fenlark::transactions
