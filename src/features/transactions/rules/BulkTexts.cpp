#include "features/transactions/rules/BulkTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace fenlark::transactions::bulk {

namespace {

QString bulkTr(const char *text, int n = -1)
{
    return QCoreApplication::translate("TransactionsBulk", text, nullptr, n);
}

const QString kJoin = QStringLiteral(" \u00B7 ");

} // namespace

QString categoryUpdateMessage(std::int64_t requested, std::int64_t updated, std::optional<std::int64_t> skippedSealed,
                              const QString &categoryName)
{
    const std::int64_t sealed = skippedSealed.value_or(0);
    const std::int64_t skipped = requested - updated - sealed;
    QStringList parts{bulkTr("%1 moved to %2").arg(updated).arg(categoryName)};
    // The singular has its own text, so that English reads right without a translation.
    if (skipped >= 1)
        parts << (skipped == 1 ? bulkTr("%n transfer skipped", 1) : bulkTr("%n transfers skipped", int(skipped)));
    if (sealed >= 1)
        parts << bulkTr("%1 in sealed months").arg(sealed);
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
    return bulkTr("Select up to %n transactions to mark as transfers.", int(kTransferLimit));
}

QString errorText(const QString &description, const QString &fallback)
{
    return description.isEmpty() ? fallback : description;
}

} // namespace fenlark::transactions::bulk
