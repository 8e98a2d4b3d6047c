#include "features/transactions/rules/BulkTexts.h"

#include "features/transactions/records/BulkTransferResult.h"
#include "features/transactions/records/BulkTransferUndoResult.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>

namespace fenlark::transactions::bulk {

namespace {

QString bulkTr(const char *text, int n = -1)
{
    return QCoreApplication::translate("TransactionsBulk", text, nullptr, n);
}

const QString kJoin = QStringLiteral(" \u00B7 ");

// A count as %n takes it.
int plural(std::int64_t count)
{
    return int(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX));
}

// The singular has its own text, so that English reads right without a translation.
QString counted(std::int64_t count, const char *one, const char *many)
{
    return count == 1 ? bulkTr(one, 1) : bulkTr(many, plural(count));
}

// A count the backend sends as a number, as a whole number, fraction dropped; what is not a
// count reads as zero.
std::int64_t wholeCount(double value)
{
    if (!std::isfinite(value) || std::abs(value) > 9e15)
        return 0;
    return static_cast<std::int64_t>(std::trunc(value));
}

} // namespace

QString transferHeadline(const BulkTransferResult &result)
{
    const auto changed = std::int64_t(result.linked.size() + result.unmatched.size());
    if (changed == 0)
        return bulkTr("No transactions changed");
    return counted(changed, "Marked %n transaction as a transfer", "Marked %n transactions as transfers");
}

QString transferDetail(const BulkTransferResult &result)
{
    std::int64_t sealed = 0;
    std::int64_t alreadyLinked = 0;
    for (const auto &outcome : result.skipped) {
        sealed += outcome.reason == "sealed" ? 1 : 0;
        alreadyLinked += outcome.reason == "alreadyLinked" ? 1 : 0;
    }
    const std::int64_t other = std::int64_t(result.skipped.size()) - sealed - alreadyLinked;
    QStringList parts;
    const auto add = [&parts](std::int64_t count, const char *text) {
        if (count > 0)
            parts << bulkTr(text, plural(count));
    };
    add(std::int64_t(result.linked.size()), "%n linked to their other account");
    add(std::int64_t(result.unmatched.size()), "%n unmatched (no reliable match)");
    add(alreadyLinked, "%n already linked");
    add(sealed, "%n skipped (sealed month)");
    add(other, "%n skipped");
    return parts.join(kJoin);
}

QString undoSummary(const BulkTransferUndoResult &result)
{
    const std::int64_t restored = wholeCount(result.restored);
    const std::int64_t changed = wholeCount(result.skippedChanged);
    const std::int64_t sealed = wholeCount(result.skippedSealed);
    QStringList sentences;
    if (restored == 0)
        sentences << bulkTr("Nothing to restore.");
    else
        sentences << counted(restored, "Restored %n transaction.", "Restored %n transactions.");
    if (changed > 0)
        sentences << bulkTr("%n changed since, left as is.", plural(changed));
    if (sealed > 0)
        sentences << bulkTr("%n in a sealed month, left as is.", plural(sealed));
    return sentences.join(u' ');
}

QString categoryUpdateMessage(std::int64_t requested, std::int64_t updated, std::optional<std::int64_t> skippedSealed,
                              const QString &categoryName)
{
    const std::int64_t sealed = skippedSealed.value_or(0);
    const std::int64_t skipped = requested - updated - sealed;
    QStringList parts{bulkTr("%1 moved to %2").arg(QLocale().toString(qlonglong(updated)), categoryName)};
    if (skipped >= 1)
        parts << counted(skipped, "%n transfer skipped", "%n transfers skipped");
    if (sealed >= 1)
        parts << bulkTr("%n in sealed months", plural(sealed));
    return parts.join(kJoin);
}

QString transferAlertMessage(const QString &headline, const QString &detail)
{
    return detail.isEmpty() ? headline : bulkTr("%1. %2.").arg(headline, detail);
}

QString selectedLabel(std::int64_t count)
{
    return count == 1 ? bulkTr("transaction selected") : bulkTr("transactions selected");
}

QString transferLimitLine(std::int64_t count)
{
    if (count <= kTransferLimit)
        return {};
    return bulkTr("Select up to %n transactions to mark as transfers.", plural(kTransferLimit));
}

QString errorText(const QString &description, const QString &fallback)
{
    return description.isEmpty() ? fallback : description;
}

} // namespace fenlark::transactions::bulk
