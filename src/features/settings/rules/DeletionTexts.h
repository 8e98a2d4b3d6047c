#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace fenlark::settings {

// The texts of a scheduled deletion: the banner above the page, the deletion category's row and
// its toasts.
class DeletionTexts
{
    Q_DECLARE_TR_FUNCTIONS(DeletionTexts)

public:
    // The moment a profile's date (milliseconds since 1970 UTC) names.
    static std::optional<QDateTime> momentOf(std::optional<double> milliseconds);
    // Whole days left, any part of a day counting as one: 30 hours give 2, 24 hours 1. A moment
    // already passed gives 0 or less.
    static int remainingDays(const QDateTime &now, const QDateTime &moment);
    // The banner's sentence, its count in bold (styled text): "in 2 days on Mar 5, 2025", or
    // "today" once no whole day is left.
    static QString noticeMessage(const QDateTime &now, const QDateTime &moment);
    // "Mar 5, 2025", in the local time zone.
    static QString dateText(const QDateTime &moment);
    // "Your account will be deleted on Mar 5, 2025."
    static QString deletedOnText(const QDateTime &moment);
};

} // namespace fenlark::settings
