/*
 * Holds the display rules of the filter dropdown: which options a search keeps, what an empty
 * checklist says, how tall its list is, and how types and dates read. The functions keep no state,
 * and the date texts take today as an argument.
 */
#include "features/transactions/rules/FilterMenuRules.h"

#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <cmath>

namespace fenlark::transactions::menus {

namespace {

struct RulesTr
{
    Q_DECLARE_TR_FUNCTIONS(TransactionsFilterMenu)
};

bool isBlankButNotBreak(QChar c)
{
    // QChar::isSpace also accepts line and paragraph breaks, so they are excluded by name. A break
    // at the edge of a search therefore stays and has to occur in an option's name to match.
    return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QChar(0x2028) && c != QChar(0x2029);
}

QString trimmedKeepingBreaks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankButNotBreak(text.at(begin)))
        ++begin;
    // Stopping at begin keeps the two scans from crossing; a search of blanks alone ends up empty
    // and so filters nothing.
    while (end > begin && isBlankButNotBreak(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

std::vector<FilterOption> filteredOptions(const std::vector<FilterOption> &options, const QString &search)
{
    const QString needle = trimmedKeepingBreaks(search);
    if (needle.isEmpty())
        return options;
    std::vector<FilterOption> result;
    for (const FilterOption &option : options)
        if (option.name.contains(needle, Qt::CaseInsensitive))
            result.push_back(option);
    return result;
}

QString checklistEmptyText(ChecklistKind kind, bool hasOptions)
{
    switch (kind) {
    case ChecklistKind::Accounts: return hasOptions ? RulesTr::tr("No accounts found") : RulesTr::tr("No accounts available");
    case ChecklistKind::Categories: return hasOptions ? RulesTr::tr("No categories found") : RulesTr::tr("No categories available");
    case ChecklistKind::Tags: return hasOptions ? RulesTr::tr("No tags found") : RulesTr::tr("No tags available");
    }
    return {};
}

ListHeight checklistHeight(int rowCount, double panelMaxHeight, double headerHeight, double footerHeight)
{
    const double available = std::floor(panelMaxHeight - headerHeight - footerHeight - 8);
    // std::clamp would pass NaN through, and no height compares greater than NaN, so the list
    // would never scroll; the upper limit is used instead. With a panel of 300 and a header and
    // footer of 40 each, 212 is available: 6 rows take 192 and fit, while 7 need 224 and scroll
    // within 212.
    const double limit = std::isnan(available) ? 256.0 : std::clamp(available, 64.0, 256.0);
    const double natural = rowCount * kCheckRowHeight;
    // Rows that fill the limit exactly do not scroll, such as 8 rows of 32 in 256.
    if (natural > limit)
        return {limit, true};
    return {natural, false};
}

QString typeScopeLabel(const QString &rawValue)
{
    // Raw values are compared exactly, case included; an empty or unknown one ends as "All".
    if (rawValue == QLatin1String("Transfer"))
        return RulesTr::tr("Internal transfer");
    if (rawValue == QLatin1String("Income"))
        return RulesTr::tr("Income");
    if (rawValue == QLatin1String("Expense"))
        return RulesTr::tr("Expense");
    if (rawValue == QLatin1String("Refund/Return"))
        return RulesTr::tr("Refund/Return");
    if (rawValue == QLatin1String("Credit Card Payment"))
        return RulesTr::tr("Credit Card Payment");
    return RulesTr::tr("All");
}

QString dayLabel(const QDate &date, const QDate &today)
{
    return ui::DateText::dayInYear(date, today);
}

QString dateRangeLabel(const QDate &start, const QDate &end, const QDate &today)
{
    // Only the end of the range turns into "Today"; a range that starts today still shows its
    // start as a date.
    const QString endText = end == today ? RulesTr::tr("Today") : dayLabel(end, today);
    return RulesTr::tr("%1 - %2").arg(dayLabel(start, today), endText);
}

} // namespace fenlark::transactions::menus
