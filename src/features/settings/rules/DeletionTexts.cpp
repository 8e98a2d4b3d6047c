/*
 * Turns a deletion date in milliseconds into a moment, a count of days left and the sentences that
 * show it, with the date written in local time.
 */
#include "DeletionTexts.h"

#include "ui/DateText.h"

#include <cmath>

namespace fenlark::settings {

std::optional<QDateTime> DeletionTexts::momentOf(std::optional<double> milliseconds)
{
    // NaN and infinity have no integer value to round to, so they count as no date.
    if (!milliseconds || !std::isfinite(*milliseconds))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*milliseconds)), Qt::UTC);
}

int DeletionTexts::remainingDays(const QDateTime &now, const QDateTime &moment)
{
    // One hour left is 0.04 days and rounds up to 1; one hour past is -0.04 and rounds up to 0,
    // which noticeMessage words as today.
    const double seconds = double(now.msecsTo(moment)) / 1000.0;
    return int(std::ceil(seconds / 86400.0));
}

QString DeletionTexts::noticeMessage(const QDateTime &now, const QDateTime &moment)
{
    const int days = remainingDays(now, moment);
    if (days <= 0)
        return tr("Your account will be permanently deleted <b>today</b>. Most settings are locked until then.");
    return tr("Your account will be permanently deleted in <b>%n day(s)</b> on %1. Most settings are locked until then.", nullptr, days)
        .arg(dateText(moment));
}

QString DeletionTexts::dateText(const QDateTime &moment)
{
    return ui::DateText::dayWithYear(moment.toLocalTime().date());
}

QString DeletionTexts::deletedOnText(const QDateTime &moment)
{
    return tr("Your account will be deleted on %1.").arg(dateText(moment));
}

} // namespace fenlark::settings
