#include "features/insights/rules/CashFlowTexts.h"

#include "features/insights/rules/MonthPickerRules.h"

#include <QCoreApplication>

#include <cstdio>

namespace fenlark::insights {

namespace {

// The three letters of a month 1 to 12.
QString monthAbbreviation(long long month)
{
    static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QString::fromLatin1(names[month - 1]);
}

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
        badge.month = monthAbbreviation(values[1]).toUpper();
    if (values.size() >= 3)
        badge.day = QString::number(values[2]);
    return badge;
}

QString shortDateLabel(const QString &date)
{
    const DueDateBadge badge = dueDateBadgeParts(date);
    return badge.month.left(1) + badge.month.mid(1).toLower() + QLatin1Char(' ') + badge.day;
}

QString monthTickLabel(const QString &monthKey, int currentYear)
{
    const std::vector<long long> values = monthpicker::keyIntegers(monthKey);
    if (values.size() < 2 || values[1] < 1 || values[1] > 12)
        return monthKey;
    const QString letters = monthAbbreviation(values[1]);
    if (values[0] == currentYear)
        return letters;
    char year[8] = {};
    std::snprintf(year, sizeof year, "%02d", int(values[0] % 100));
    return letters + QStringLiteral(" \u2019") + QString::fromLatin1(year);
}

QSet<QString> likelyRefundSeriesIds(const std::optional<std::vector<records::RecurringSeriesItem>> &series,
                                    const std::optional<QStringList> &expenseCategoryNames)
{
    QSet<QString> ids;
    if (!series || !expenseCategoryNames)
        return ids;
    QSet<QString> names;
    for (const QString &name : *expenseCategoryNames)
        names.insert(normalizedName(name));
    for (const records::RecurringSeriesItem &item : *series) {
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
    if (input.inflow && input.likelyRefund)
        return {QCoreApplication::translate("CashFlow", "Likely a refund, not income"), ui::PageTone::Warning};
    QStringList pieces;
    if (!input.cadenceLabel.isEmpty())
        pieces << QCoreApplication::translate("CashFlow", "Expected %1").arg(input.cadenceLabel.toLower());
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
        if (value == 0)
            continue;
        sum += value;
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

} // namespace fenlark::insights
