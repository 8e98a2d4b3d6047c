/*
 * Builds the sentences shown around bulk changes to transactions. The functions hold no state and
 * join translated fragments with numbers and names, so the spaces inside the fragments are what
 * keeps the words apart.
 */
#include "features/transactions/bulk/BulkTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace fenlark::transactions::bulk {

namespace {

QString bulkTr(const char *text)
{
    return QCoreApplication::translate("TransactionsBulk", text);
}

const QString kJoin = QStringLiteral(" \u00B7 ");

} // namespace

QString categoryUpdateMessage(std::int64_t requested, std::int64_t updated, std::optional<std::int64_t> skippedSealed,
                              const QString &categoryName)
{
    const std::int64_t sealed = skippedSealed.value_or(0);
    // What is neither updated nor sealed counts as a skipped transfer. With 10 requested, 6
    // updated and 1 sealed, 3 are left: "6 moved to Food · 3 transfers skipped · 1 in sealed
    // months". Zero or less adds no part.
    const std::int64_t skipped = requested - updated - sealed;
    QStringList parts{QString::number(updated) + bulkTr(" moved to ") + categoryName};
    if (skipped >= 1)
        parts << QString::number(skipped) + (skipped == 1 ? bulkTr(" transfer skipped") : bulkTr(" transfers skipped"));
    if (sealed >= 1)
        parts << QString::number(sealed) + bulkTr(" in sealed months");
    return parts.join(kJoin);
}

QString transferAlertMessage(const QString &headline, const QString &detail)
{
    // Full stops are added only when there is a detail; a headline alone stays as given.
    return detail.isEmpty() ? headline : headline + QStringLiteral(". ") + detail + QStringLiteral(".");
}

QString selectedLabel(std::int64_t count)
{
    return count == 1 ? bulkTr("transaction selected") : bulkTr("transactions selected");
}

QString transferLimitLine(std::int64_t count)
{
    // The limit itself is still allowed; the line appears from one above it.
    if (count <= kTransferLimit)
        return {};
    return bulkTr("Select up to ") + QString::number(kTransferLimit) + bulkTr(" transactions to mark as transfers.");
}

QString errorText(const QString &description, const QString &fallback)
{
    return description.isEmpty() ? fallback : description;
}

} // namespace fenlark::transactions::bulk
