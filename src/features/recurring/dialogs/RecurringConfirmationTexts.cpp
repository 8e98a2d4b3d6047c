/*
 * Supplies the wording of the stop and category confirmations and of the toasts that report how
 * they ended. The sentences are looked up by text() under one translation context; those with a
 * count pass through counted() first, which chooses a singular or a plural source. An absent count
 * means the answer is still awaited, and impactDetail and alsoUpdateTitle have words for that.
 * Nothing is stored, so a caller asks again once the count is known.
 */
#include "features/recurring/dialogs/RecurringConfirmationTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace fenlark::recurring::confirmtext {

namespace {

// With the default n of -1, Qt leaves %n unreplaced, so a source that contains %n needs a count of
// 0 or more.
QString text(const char *source, int n = -1)
{
    return QCoreApplication::translate("RecurringConfirmations", source, nullptr, n);
}

// English has no plural forms without a translation file, so the two sentences are both
// sources; a translation may give the plural one all its forms.
QString counted(std::int64_t count, const char *one, const char *many)
{
    // The clamp affects only the number shown; the sentence is chosen by the real count, so 0
    // takes the plural one.
    const int n = int(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
    return count == 1 ? text(one, 1) : text(many, n);
}

} // namespace

QString keepTracking()
{
    return text("Keep tracking");
}

QString stopTracking()
{
    return text("Stop tracking");
}

QString stopMessage()
{
    return text("It comes off your recurring list and out of upcoming bills and forecasts, and Fenlark won\u2019t suggest it "
                "again. Its past transactions stay just as they are, only no longer grouped under it. This doesn\u2019t "
                "cancel anything with the company. To set it aside for a while instead, pause it from Edit.");
}

QString stoppedTitle()
{
    return text("Stopped tracking");
}

QString stopFailedTitle()
{
    return text("Couldn't stop tracking");
}

QString cancel()
{
    return text("Cancel");
}

QString futureOnly()
{
    return text("Future only");
}

QString categoryFailedTitle()
{
    return text("Couldn't set category");
}

QString tryAgain()
{
    return text("Please try again.");
}

QString stopTitle(const QString &seriesName)
{
    return text("Stop tracking %1?").arg(seriesName);
}

QString stoppedDescription(const QString &seriesName)
{
    return text("%1 won't be suggested again.").arg(seriesName);
}

QString categoryTitle(const QString &seriesName, const QString &categoryName)
{
    // Both names go in with one arg() call, so a "%2" inside the series name is not replaced by
    // the category.
    return text("Set %1 to %2?").arg(seriesName, categoryName);
}

QString categoryMessage(const QString &categoryName, std::optional<std::int64_t> toChange)
{
    // The category name is filled in before the sentences are joined, and the join is a single
    // pass, so a "%2" in the name cannot draw in the impact text.
    return QStringLiteral("%1 %2").arg(text("Future charges from this series will book to %1 automatically.").arg(categoryName),
                             impactDetail(toChange));
}

QString impactDetail(std::optional<std::int64_t> toChange)
{
    // No count and a count of 0 are different answers: the first is still being asked, the second
    // means nothing would change.
    if (!toChange)
        return text("Checking past transactions\u2026");
    if (*toChange < 1)
        return text("All past transactions already match.");
    return counted(*toChange, "%n past transaction currently books elsewhere.", "%n past transactions currently book elsewhere.");
}

QString alsoUpdateTitle(std::optional<std::int64_t> toChange)
{
    return text("Also update %1 past").arg(toChange ? QString::number(*toChange) : QStringLiteral("\u2026"));
}

QString categorySetTitle(const QString &categoryName)
{
    return text("Category set to %1").arg(categoryName);
}

QString categorySetDescription(bool applyToHistory, std::int64_t updatedCount)
{
    // `updatedCount` is ignored unless past transactions were included.
    if (!applyToHistory)
        return text("Future charges will book here automatically.");
    return counted(updatedCount, "%n past transaction updated. Future charges will book here automatically.",
                   "%n past transactions updated. Future charges will book here automatically.");
}

} // namespace fenlark::recurring::confirmtext
