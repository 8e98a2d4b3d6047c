/*
 * Words the answer of undoing a bulk transfer marking as one to three English sentences, after
 * reducing its floating-point counts to whole numbers.
 */
#include "features/transactions/records/BulkTransferUndoResult.h"

#include <QStringList>

#include <cmath>

namespace fenlark::transactions {

namespace {

// A count as a whole number, fraction dropped; what is not a count reads as zero.
long long wholeCount(double value)
{
    // The test must precede the cast, since converting NaN, an infinity or a double outside the
    // integer's range is undefined. Doubles hold every whole number up to 9e15 exactly.
    if (!std::isfinite(value) || std::abs(value) > 9e15)
        return 0;
    return static_cast<long long>(std::trunc(value));
}

} // namespace

QString BulkTransferUndoResult::summary() const
{
    const long long restoredCount = wholeCount(restored);
    const long long changed = wholeCount(skippedChanged);
    const long long sealed = wholeCount(skippedSealed);
    QStringList parts;
    // The reduced count decides, so 0.7 also reads as nothing restored.
    if (restoredCount == 0)
        parts << QStringLiteral("Nothing to restore.");
    else
        parts << QStringLiteral("Restored %1 transaction%2.").arg(restoredCount).arg(restoredCount == 1 ? "" : "s");
    if (changed > 0)
        parts << QStringLiteral("%1 changed since, left as is.").arg(changed);
    if (sealed > 0)
        parts << QStringLiteral("%1 in a sealed month, left as is.").arg(sealed);
    return parts.join(u' ');
}

} // namespace fenlark::transactions
