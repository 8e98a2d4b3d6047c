/*
 * Reads date keys as integers to word badges, day labels and month ticks, and derives the refund
 * ids, subtitle lines and average shown with them. The date functions start from
 * monthpicker::keyIntegers and check how many pieces came back before reading one, falling back to
 * partial or unchanged text. The ids from likelyRefundSeriesIds are what the header's
 * upcomingRowSubtitle template looks a series up in before it calls the overload here.
 */
#include "features/insights/rules/CashFlowTexts.h"

#include "features/insights/rules/MonthPickerRules.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>

namespace fenlark::insights {

namespace {

QString normalizedName(const QString &name)
{
    return name.trimmed().toLower();
}

} // namespace

DueDateBadge dueDateBadgeParts(const QString &date)
{
    const std::vector<long long> values = monthpicker::keyIntegers(date);
    DueDateBadge badge;
    if (values.size() >= 2 && values[1] >= 1 && values[1] <= 12)
        badge.month = ui::DateText::shortNameOfMonth(int(values[1])).toUpper();
    if (values.size() >= 3)
        badge.day = QString::number(values[2]);
    return badge;
}

QString shortDateLabel(const QString &date)
{
    const std::vector<long long> values = monthpicker::keyIntegers(date);
    // The upper bounds are tested before the casts to int. A date that passes them but does not
    // exist, such as 2025-02-30, is caught by isValid() and falls through to "Feb 30".
    if (values.size() >= 3 && values[0] <= 9999 && values[1] <= 12 && values[2] <= 31) {
        const QDate day{int(values[0]), int(values[1]), int(values[2])};
        if (day.isValid())
            return ui::DateText::day(day);
    }
    // No real day: what can be read of it, so a marker still says something.
    const QString month = values.size() >= 2 && values[1] >= 1 && values[1] <= 12
                              ? ui::DateText::shortNameOfMonth(int(values[1]))
                              : QString();
    return month + QLatin1Char(' ') + dueDateBadgeParts(date).day;
}

QString monthTickLabel(const QString &monthKey, int currentYear)
{
    const std::vector<long long> values = monthpicker::keyIntegers(monthKey);
    if (values.size() < 2 || values[1] < 1 || values[1] > 12)
        return monthKey;
    // The range test above makes the month usable as it is. For 1987-06 the year below becomes
    // 2087, whose last two digits are still 87.
    const int month = int(values[1]);
    if (values[0] == currentYear)
        return ui::DateText::shortNameOfMonth(month);
    // Only the month and the last two digits of the year show, so any year reads as one of this century.
    return ui::DateText::shortMonthShortYear(QDate(2000 + int(values[0] % 100), month, 1));
}

QSet<QString> likelyRefundSeriesIds(const std::optional<std::vector<records::RecurringSeriesItem>> &series,
                                    const std::optional<QStringList> &expenseCategoryNames)
{
    QSet<QString> ids;
    if (!series || !expenseCategoryNames)
        return ids;
    // Normalised once into a set, so each series costs a single lookup and names differing only in
    // case or outer spaces become one entry.
    QSet<QString> names;
    for (const QString &name : *expenseCategoryNames)
        names.insert(normalizedName(name));
    for (const records::RecurringSeriesItem &item : *series) {
        // A series whose category name is absent or empty is skipped, so a blank expense name in
        // the set cannot match it.
        if (item.direction.view() != "inflow" || !item.categoryName || item.categoryName->view().empty())
            continue;
        if (names.contains(normalizedName(records::qstr(item.categoryName->view()))))
            ids.insert(records::qstr(item.id.view()));
    }
    return ids;
}

UpcomingSubtitle upcomingRowSubtitle(const UpcomingSubtitleInput &input)
{
    if (input.overdue)
        return {QCoreApplication::translate("CashFlow", "Date unconfirmed \u00B7 not seen yet"), ui::PageTone::Warning};
    // The caller supplies the refund flag separately, so the direction is tested here too; an
    // outflow never reads as a refund.
    if (input.inflow && input.likelyRefund)
        return {QCoreApplication::translate("CashFlow", "Likely a refund, not income"), ui::PageTone::Warning};
    QStringList pieces;
    if (!input.cadenceLabel.isEmpty())
        pieces << QCoreApplication::translate("CashFlow", "Expected %1").arg(input.cadenceLabel.toLower());
    // An account name can be present yet empty; leaving it out avoids a dangling separator.
    if (input.accountName && !input.accountName->isEmpty())
        pieces << *input.accountName;
    if (pieces.isEmpty())
        return {QCoreApplication::translate("CashFlow", "Recurring"), ui::PageTone::Muted};
    return {pieces.join(QStringLiteral(" \u00B7 ")), ui::PageTone::Muted};
}

std::optional<double> meanOfNonZeroKept(const std::vector<double> &kept)
{
    double sum = 0;
    int count = 0;
    for (const double value : kept) {
        // A zero leaves both the sum and the count: 300, 0 and -100 give 200 / 2 = 100, not 200 /
        // 3.
        if (value == 0)
            continue;
        sum += value;
        ++count;
    }
    // Without this an empty or all-zero list would divide 0 by 0.
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

} // namespace fenlark::insights
