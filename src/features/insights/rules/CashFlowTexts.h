#pragma once

#include "backend/records/QtText.h"
#include "backend/records/RecurringSeriesItem.h"
#include "ui/page/PageTone.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The cash-flow page's date labels and its small derivations from the backend's records. The
// month-key labels are the month picker's (MonthPickerRules.h); the money texts are in
// ui/MoneyText.h. Month names and days follow the user's locale (ui/DateText.h).
namespace fenlark::insights {

// A due date's badge: "JUN" and "5" for "2025-06-05"; each part empty when the date does not
// give it (the month needs a second piece 1 to 12, the day a third piece).
struct DueDateBadge
{
    QString month;
    QString day;

    bool operator==(const DueDateBadge &) const = default;
};
DueDateBadge dueDateBadgeParts(const QString &date);

// "Jun 5" for "2025-06-05"; a text that is no real day gives the month's short name, a space and
// whatever day there is.
QString shortDateLabel(const QString &date);

// A six-month tick: "Jun" in `currentYear`, "Jun ’24" (U+2019, two digits) in another year; the
// key unchanged when it holds no month 1 to 12.
QString monthTickLabel(const QString &monthKey, int currentYear);

// The incoming series filed under a spending category, taken for refunds rather than income:
// the ids of the "inflow" series whose category name, trimmed and lower-cased, is one of the
// expense category names treated alike. Empty while either list has not loaded.
QSet<QString> likelyRefundSeriesIds(const std::optional<std::vector<records::RecurringSeriesItem>> &series,
                                    const std::optional<QStringList> &expenseCategoryNames);

// An upcoming item's detail line and its tone.
struct UpcomingSubtitle
{
    QString text;
    ui::PageTone tone = ui::PageTone::Muted;

    bool operator==(const UpcomingSubtitle &) const = default;
};

// What the line reads from an upcoming item.
struct UpcomingSubtitleInput
{
    bool overdue = false;
    bool inflow = false;
    bool likelyRefund = false;
    QString cadenceLabel;
    std::optional<QString> accountName;
};
UpcomingSubtitle upcomingRowSubtitle(const UpcomingSubtitleInput &input);

// The line of an upcoming recurring item (any record with its fields: seriesId, direction,
// cadenceLabel, accountName, overdue): overdue first, then a likely refund, then "Expected
// monthly · Checking" (or "Recurring" with neither piece).
template <typename UpcomingItem>
UpcomingSubtitle upcomingRowSubtitle(const UpcomingItem &item, const QSet<QString> &likelyRefunds)
{
    UpcomingSubtitleInput input;
    input.overdue = item.overdue;
    input.inflow = item.direction.view() == "inflow";
    input.likelyRefund = likelyRefunds.contains(records::qstr(item.seriesId.view()));
    input.cadenceLabel = records::qstr(item.cadenceLabel.view());
    if (item.accountName)
        input.accountName = records::qstr(item.accountName->view());
    return upcomingRowSubtitle(input);
}

// The mean of the kept amounts that are not 0; none without such a month.
std::optional<double> meanOfNonZeroKept(const std::vector<double> &kept);

// What a typical month keeps, for the current month only: the mean over the intel's kept
// history (any record with `keptHistory` entries carrying `kept`) leaving out the months that
// kept exactly 0; none for another month, without the intel, or without such a month.
template <typename Intel>
std::optional<double> typicalKeptAmount(const std::optional<Intel> &intel, bool isCurrentMonth)
{
    if (!isCurrentMonth || !intel)
        return std::nullopt;
    std::vector<double> kept;
    kept.reserve(intel->keptHistory.size());
    for (const auto &month : intel->keptHistory)
        kept.push_back(month.kept);
    return meanOfNonZeroKept(kept);
}

} // namespace fenlark::insights
