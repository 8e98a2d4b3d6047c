/*
 * Works out what the month navigator and picker show from plain values, keeping nothing between
 * calls. Month labels run from keyIntegers through monthOf to DateText, and a key that fails on
 * the way is shown as text. yearPaging expects the list that availableYears builds, newest first
 * without repeats, since it takes the neighbours in it as the older and newer year.
 */
#include "features/insights/rules/MonthPickerRules.h"

#include "ui/DateText.h"

#include <QDate>

#include <algorithm>
#include <limits>

namespace fenlark::insights::monthpicker {

namespace {

// A piece reads as an integer as Swift's Int(_:) would: an optional "+", then ASCII digits, in
// range.
std::optional<long long> integerOf(QStringView piece)
{
    // Only one plus is removed, so "++5" fails at the second one and a lone "+" is caught as
    // empty.
    if (piece.startsWith(QLatin1Char('+')))
        piece = piece.mid(1);
    if (piece.isEmpty())
        return std::nullopt;
    long long value = 0;
    for (const QChar c : piece) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Leaves room for ten times the value plus 9, so the next step cannot overflow; the price
        // is that the few largest long long values are refused too.
        if (value > (std::numeric_limits<long long>::max() - 9) / 10)
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The month's index 0 ... 11 and the year, when the key gives at least (or exactly) two integers
// and the second is a month.
std::optional<std::pair<int, long long>> monthOf(const QString &key, bool exactlyTwo)
{
    // Pieces that are not numbers are already gone here, so "2025-x-06" counts as two integers.
    // "2025-06-05" has three and passes only when exactlyTwo is false.
    const std::vector<long long> values = keyIntegers(key);
    if (values.size() < 2 || (exactlyTwo && values.size() != 2) || values[1] < 1 || values[1] > 12)
        return std::nullopt;
    // The month comes first and counts from 0: "2025-03" gives 2 and 2025. Callers add 1 before
    // handing it to DateText or QDate.
    return std::pair{int(values[1] - 1), values[0]};
}

// The first day of the month, for the labels that show its year; invalid for a year no calendar
// page shows.
QDate firstDayOf(const std::pair<int, long long> &month)
{
    // The range is tested before the cast, as the year is a long long and might not fit an int.
    return month.second >= 1 && month.second <= 9999 ? QDate(int(month.second), month.first + 1, 1) : QDate();
}

std::optional<int> yearOf(const QString &key)
{
    // Exactly the part before the dash in "2025-06". A shorter year brings the dash along, so
    // "25-06" gives "25-0" and does not read.
    const QString head = key.left(4);
    // Int(_:) takes a leading minus too, for the year alone.
    const bool negative = head.startsWith(QLatin1Char('-'));
    const auto value = integerOf(negative ? QStringView(head).mid(1) : QStringView(head));
    // integerOf would accept the plus left after the minus is removed, so "-+5" has to be refused
    // here.
    if (!value || (negative && QStringView(head).mid(1).startsWith(QLatin1Char('+'))))
        return std::nullopt;
    // At most four characters were read, so the value fits an int.
    return int(negative ? -*value : *value);
}

} // namespace

std::vector<long long> keyIntegers(const QString &key)
{
    std::vector<long long> values;
    for (const QStringView piece : QStringView(key).split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        if (const auto value = integerOf(piece))
            values.push_back(*value);
    }
    return values;
}

QString monthKeyShortLabel(const QString &key)
{
    const auto month = monthOf(key, true);
    // No year appears in this label, so its range is not tested, unlike in the two labels below.
    return month ? ui::DateText::nameOfMonth(month->first + 1) : key;
}

QString monthKeyLongLabel(const QString &key)
{
    const auto month = monthOf(key, false);
    const QDate first = month ? firstDayOf(*month) : QDate();
    return first.isValid() ? ui::DateText::month(first) : key;
}

QString monthKeyCompactLabel(const QString &key)
{
    const auto month = monthOf(key, false);
    const QDate first = month ? firstDayOf(*month) : QDate();
    return first.isValid() ? ui::DateText::shortMonth(first) : key;
}

MonthSteps monthSteps(const QStringList &optionsNewestFirst, const QString &selected)
{
    MonthSteps steps;
    const qsizetype at = optionsNewestFirst.indexOf(selected);
    if (at < 0)
        return steps;
    // Newest first: the older month comes after the selected one, the newer before it.
    if (at + 1 < optionsNewestFirst.size())
        steps.previous = optionsNewestFirst[at + 1];
    if (at > 0)
        steps.next = optionsNewestFirst[at - 1];
    return steps;
}

bool currentButtonShowsTitle(Density density)
{
    return density != Density::Tight;
}

QString pickerButtonLabel(const QString &selected, Density density)
{
    return density == Density::Regular ? monthKeyLongLabel(selected) : monthKeyCompactLabel(selected);
}

std::vector<int> availableYears(const QStringList &options)
{
    std::vector<int> years;
    for (const QString &key : options) {
        const auto year = yearOf(key);
        // One entry per year, however many of its months are options; otherwise the year arrows
        // could lead to the year already shown.
        if (year && std::find(years.begin(), years.end(), *year) == years.end())
            years.push_back(*year);
    }
    std::stable_sort(years.begin(), years.end(), std::greater<>());
    return years;
}

int displayedYear(std::optional<int> manualYear, const QString &selected, int currentYear,
                  const std::vector<int> &years)
{
    const int year = manualYear ? *manualYear : yearOf(selected).value_or(currentYear);
    // This overrides even a year chosen with the arrows. With years 2025 and 2023 and "2024-05"
    // selected, 2025 is shown; with no years at all, the chosen year stands.
    if (!years.empty() && std::find(years.begin(), years.end(), year) == years.end())
        return years.front();
    return year;
}

YearPaging yearPaging(int displayed, const std::vector<int> &years)
{
    YearPaging paging;
    const auto found = std::find(years.begin(), years.end(), displayed);
    if (found == years.end())
        return paging;
    // In a newest-first list the following entry is the older year. For 2025, 2024, 2022 with 2024
    // shown, older is 2022 and newer is 2025, so years without options are skipped.
    if (found + 1 != years.end())
        paging.older = *(found + 1);
    if (found != years.begin())
        paging.newer = *(found - 1);
    return paging;
}

std::vector<PickerCell> pickerCells(int year, const QStringList &options, const QString &selected,
                                    const QString &todayMonth)
{
    std::vector<PickerCell> cells;
    cells.reserve(12);
    for (int i = 0; i < 12; ++i) {
        PickerCell cell;
        // The zero padding matters, since the three flags below compare the whole text with the
        // options, the selection and today's key.
        cell.key = QString::asprintf("%04d-%02d", year, i + 1);
        cell.label = ui::DateText::shortNameOfMonth(i + 1);
        cell.isAvailable = options.contains(cell.key);
        cell.isSelected = cell.key == selected;
        cell.isCurrent = cell.key == todayMonth;
        cells.push_back(std::move(cell));
    }
    return cells;
}

CellLook cellLook(const PickerCell &cell, bool hovered)
{
    // Hover is dropped once for all the cases below, so a selected or current month that is not
    // available keeps its plain look.
    const bool pointed = hovered && cell.isAvailable;
    // Selection is tested first, so today's month looks selected rather than current once it is
    // picked.
    if (cell.isSelected)
        return pointed ? CellLook::SelectedHovered : CellLook::Selected;
    if (cell.isCurrent)
        return pointed ? CellLook::CurrentHovered : CellLook::Current;
    if (!cell.isAvailable)
        return CellLook::Unavailable;
    return pointed ? CellLook::AvailableHovered : CellLook::Available;
}

QString footerLabel(const QString &selected)
{
    // Unlike the compact label, this accepts exactly two numbers: "2025-06-05" falls through to
    // the last line and gives "202 2025".
    const auto month = monthOf(selected, true);
    const QDate first = month ? firstDayOf(*month) : QDate();
    if (first.isValid())
        return ui::DateText::shortMonth(first);
    // Not a month: the key's own first letters, as the picker has nothing better to name.
    return selected.left(3) + QLatin1Char(' ') + selected.left(4);
}

} // namespace fenlark::insights::monthpicker
