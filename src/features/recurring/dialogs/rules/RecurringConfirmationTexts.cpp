/*
 * Builds the texts of the two recurring confirmations, from the dialog titles and buttons to the
 * toasts after a request. Each function looks its source up through ConfirmTr and fills in names
 * or counts, keeping nothing between calls. The count of past transactions is optional: while it
 * is absent, impactDetail and alsoUpdateTitle give waiting texts, and categoryMessage carries the
 * former into the dialog's message.
 */
#include "features/recurring/dialogs/rules/RecurringConfirmationTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace fenlark::recurring::confirmtext {

namespace {

// Lends tr() to free functions, with the translation context named inside it; translations are
// found under that name.
struct ConfirmTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringConfirmations)
};

// A count as %n takes it.
int plural(std::int64_t count)
{
    // Keeps the conversion to int in range: 3,000,000,000 becomes 2,147,483,647 and a negative
    // count 0.
    return int(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

QString keepTracking()
{
    return ConfirmTr::tr("Keep tracking");
}

QString stopTracking()
{
    return ConfirmTr::tr("Stop tracking");
}

QString stopMessage()
{
    return ConfirmTr::tr("It comes off your recurring list and out of upcoming bills and forecasts, and Fenlark won\u2019t suggest it "
                "again. Its past transactions stay just as they are, only no longer grouped under it. This doesn\u2019t "
                "cancel anything with the company. To set it aside for a while instead, pause it from Edit.");
}

QString stoppedTitle()
{
    return ConfirmTr::tr("Stopped tracking");
}

QString stopFailedTitle()
{
    return ConfirmTr::tr("Couldn't stop tracking");
}

QString cancel()
{
    return ConfirmTr::tr("Cancel");
}

QString futureOnly()
{
    return ConfirmTr::tr("Future only");
}

QString categoryFailedTitle()
{
    return ConfirmTr::tr("Couldn't set category");
}

QString tryAgain()
{
    return ConfirmTr::tr("Please try again.");
}

QString stopTitle(const QString &seriesName)
{
    return ConfirmTr::tr("Stop tracking %1?").arg(seriesName);
}

QString stoppedDescription(const QString &seriesName)
{
    return ConfirmTr::tr("%1 won't be suggested again.").arg(seriesName);
}

QString categoryTitle(const QString &seriesName, const QString &categoryName)
{
    // The two-argument arg() replaces both places at once, so percent signs in a series name do no
    // harm to the category's place.
    return ConfirmTr::tr("Set %1 to %2?").arg(seriesName, categoryName);
}

QString categoryMessage(const QString &categoryName, std::optional<std::int64_t> toChange)
{
    // The inner arg() completes the first sentence before the outer one joins it to the impact
    // text, so the name is not scanned for "%2".
    return QStringLiteral("%1 %2").arg(ConfirmTr::tr("Future charges from this series will book to %1 automatically.").arg(categoryName),
                             impactDetail(toChange));
}

QString impactDetail(std::optional<std::int64_t> toChange)
{
    if (!toChange)
        return ConfirmTr::tr("Checking past transactions\u2026");
    // Catches 0 and anything below it, so the counted sentence starts at 1.
    if (*toChange < 1)
        return ConfirmTr::tr("All past transactions already match.");
    // One source serves all counts; the number given as n selects the singular or plural form in
    // the loaded translation.
    return ConfirmTr::tr("%n past transaction(s) currently book(s) elsewhere.", nullptr, plural(*toChange));
}

QString alsoUpdateTitle(std::optional<std::int64_t> toChange)
{
    // The number is written in full, without the limit that plural() sets, and an ellipsis holds
    // its place until it is known.
    return ConfirmTr::tr("Also update %1 past").arg(toChange ? QString::number(*toChange) : QStringLiteral("\u2026"));
}

QString categorySetTitle(const QString &categoryName)
{
    return ConfirmTr::tr("Category set to %1").arg(categoryName);
}

QString categorySetDescription(bool applyToHistory, std::int64_t updatedCount)
{
    // Without the past transactions the count has no meaning, so it is left out; with them, even 0
    // is reported.
    if (!applyToHistory)
        return ConfirmTr::tr("Future charges will book here automatically.");
    return ConfirmTr::tr("%n past transaction(s) updated. Future charges will book here automatically.", nullptr,
                         plural(updatedCount));
}

} // namespace fenlark::recurring::confirmtext
