/*
 * Builds the translatable texts shown around bulk changes, from decoded results or from plain
 * counts. Result texts follow one pattern: count the outcomes, add a part for each count above
 * zero, and join the parts. Counts stay 64-bit through the arithmetic and are narrowed only when
 * handed to the translator for its plural form.
 */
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

// Gives the free functions below a static tr() whose context is "TransactionsBulk". Translations
// are looked up by that context, so renaming it detaches the existing ones.
struct BulkTr
{
    Q_DECLARE_TR_FUNCTIONS(TransactionsBulk)
};

const QString kJoin = QStringLiteral(" \u00B7 ");

// A count as %n takes it.
int plural(std::int64_t count)
{
    // The translator takes an int. A plain narrowing could wrap, turning 4294967297 into 1 and
    // picking the singular; clamping keeps a huge count huge.
    return int(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX));
}

// A count the backend sends as a number, as a whole number, fraction dropped; what is not a
// count reads as zero.
std::int64_t wholeCount(double value)
{
    // Checked before the cast, because converting NaN, an infinity or an out-of-range double to an
    // integer is undefined.
    if (!std::isfinite(value) || std::abs(value) > 9e15)
        return 0;
    return static_cast<std::int64_t>(std::trunc(value));
}

} // namespace

QString transferHeadline(const BulkTransferResult &result)
{
    const auto changed = std::int64_t(result.linked.size() + result.unmatched.size());
    if (changed == 0)
        return BulkTr::tr("No transactions changed");
    // The third argument replaces %n and also picks the plural form; the nullptr before it is the
    // unused disambiguation text.
    return BulkTr::tr("Marked %n transaction(s) as transfer(s)", nullptr, plural(changed));
}

QString transferDetail(const BulkTransferResult &result)
{
    std::int64_t sealed = 0;
    std::int64_t alreadyLinked = 0;
    for (const auto &outcome : result.skipped) {
        sealed += outcome.reason == "sealed" ? 1 : 0;
        alreadyLinked += outcome.reason == "alreadyLinked" ? 1 : 0;
    }
    // What remains after the two known reasons, so a reason this code does not know is still
    // reported, as plainly skipped.
    const std::int64_t other = std::int64_t(result.skipped.size()) - sealed - alreadyLinked;
    const auto linked = std::int64_t(result.linked.size());
    const auto unmatched = std::int64_t(result.unmatched.size());
    QStringList parts;
    if (linked > 0)
        parts << BulkTr::tr("%n linked to their other account", nullptr, plural(linked));
    if (unmatched > 0)
        parts << BulkTr::tr("%n unmatched (no reliable match)", nullptr, plural(unmatched));
    if (alreadyLinked > 0)
        parts << BulkTr::tr("%n already linked", nullptr, plural(alreadyLinked));
    if (sealed > 0)
        parts << BulkTr::tr("%n skipped (sealed month)", nullptr, plural(sealed));
    if (other > 0)
        parts << BulkTr::tr("%n skipped", nullptr, plural(other));
    return parts.join(kJoin);
}

QString undoSummary(const BulkTransferUndoResult &result)
{
    const std::int64_t restored = wholeCount(result.restored);
    const std::int64_t changed = wholeCount(result.skippedChanged);
    const std::int64_t sealed = wholeCount(result.skippedSealed);
    QStringList sentences;
    // This part is present even at zero, so the summary is never empty; the other two appear only
    // above zero.
    if (restored == 0)
        sentences << BulkTr::tr("Nothing to restore.");
    else
        sentences << BulkTr::tr("Restored %n transaction(s).", nullptr, plural(restored));
    if (changed > 0)
        sentences << BulkTr::tr("%n changed since, left as is.", nullptr, plural(changed));
    if (sealed > 0)
        sentences << BulkTr::tr("%n in a sealed month, left as is.", nullptr, plural(sealed));
    return sentences.join(u' ');
}

QString categoryUpdateMessage(std::int64_t requested, std::int64_t updated, std::optional<std::int64_t> skippedSealed,
                              const QString &categoryName)
{
    const std::int64_t sealed = skippedSealed.value_or(0);
    // The backend does not send this number, so it is what is left over: 5 requested, 3 updated
    // and 1 sealed leave 1 transfer skipped. An absent sealed count is taken as zero.
    const std::int64_t skipped = requested - updated - sealed;
    // Both values go into one arg() call, which fills the places in a single pass, so a category
    // name containing "%1" is left as written. The number gets the default locale's digit
    // grouping.
    QStringList parts{BulkTr::tr("%1 moved to %2").arg(QLocale().toString(qlonglong(updated)), categoryName)};
    if (skipped >= 1)
        parts << BulkTr::tr("%n transfer(s) skipped", nullptr, plural(skipped));
    if (sealed >= 1)
        parts << BulkTr::tr("%n in sealed months", nullptr, plural(sealed));
    return parts.join(kJoin);
}

QString transferAlertMessage(const QString &headline, const QString &detail)
{
    // The full stops come from this pattern, so headline and detail are passed without their own.
    return detail.isEmpty() ? headline : BulkTr::tr("%1. %2.").arg(headline, detail);
}

QString selectedLabel(std::int64_t count)
{
    //: The count is drawn apart, before this text.
    return BulkTr::tr("transaction(s) selected", nullptr, plural(count));
}

QString transferLimitLine(std::int64_t count)
{
    if (count <= kTransferLimit)
        return {};
    // The number named is the limit, not the size of the selection.
    return BulkTr::tr("Select up to %n transactions to mark as transfers.", nullptr, plural(kTransferLimit));
}

QString errorText(const QString &description, const QString &fallback)
{
    return description.isEmpty() ? fallback : description;
}

} // namespace fenlark::transactions::bulk
