#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The month navigator's and the month picker's decisions as plain functions of the shared
// period's values (the selected month, the month options newest first, today's month key).
namespace fenlark::insights::monthpicker {

// Month labels in the user's locale. The key is split on "-", empty pieces dropped, the decimal
// ones kept in order; when there are two (short: exactly two), the second is 1 to 12 and (long and
// compact) the first a year 1 to 9999: "June", "June 2025", "Jun 2025". Any other text comes back
// unchanged.
QString monthKeyShortLabel(const QString &key);
QString monthKeyLongLabel(const QString &key);
QString monthKeyCompactLabel(const QString &key);
// The pieces those labels read: the key split on "-", empty pieces dropped, the decimal ones
// (an optional "+" and digits) in order; "2025-06-05" gives 2025, 6, 5.
std::vector<long long> keyIntegers(const QString &key);

// The step targets among the options read oldest first: the month just before and just after
// the selected one; none at either end or when the selected month is not among them.
struct MonthSteps
{
    std::optional<QString> previous;
    std::optional<QString> next;

    bool operator==(const MonthSteps &) const = default;
};
MonthSteps monthSteps(const QStringList &optionsNewestFirst, const QString &selected);

// The header's densities, as the shell's HeaderDensity numbers them.
enum class Density { Regular = 0, Compact = 1, Tight = 2 };
// The steps show in every density: at the smallest window they are the one way to move a month
// without opening the picker. Tight makes room by showing the way back to this month as its icon.
bool currentButtonShowsTitle(Density density);
// Regular shows "March 2025", compact and tight "Mar 2025".
QString pickerButtonLabel(const QString &selected, Density density);

// The years of the options (the first four characters read as an integer; a key that does not
// read gives none), each once, newest first.
std::vector<int> availableYears(const QStringList &options);

// The popover's year: the one the arrows chose, else the selected month's, else the current
// one; a year without options gives way to the newest that has some.
int displayedYear(std::optional<int> manualYear, const QString &selected, int currentYear,
                  const std::vector<int> &years);

// Where the year arrows go: the next older and the next newer year that has options.
struct YearPaging
{
    std::optional<int> older;
    std::optional<int> newer;

    bool operator==(const YearPaging &) const = default;
};
YearPaging yearPaging(int displayed, const std::vector<int> &years);

struct PickerCell
{
    QString key;   // "2025-03"
    QString label; // "Mar"
    bool isAvailable = false;
    bool isSelected = false;
    bool isCurrent = false;

    bool operator==(const PickerCell &) const = default;
};
// The twelve months of the year, January first.
std::vector<PickerCell> pickerCells(int year, const QStringList &options, const QString &selected,
                                    const QString &todayMonth);

// How a cell is drawn; the first that applies wins (a cell that is not available is never
// hovered).
enum class CellLook { SelectedHovered, Selected, CurrentHovered, Current, Unavailable, AvailableHovered, Available };
CellLook cellLook(const PickerCell &cell, bool hovered);

// "Mar 2025" for "2025-03", as the compact label; a text that is no month key gives its own first
// three and first four characters.
QString footerLabel(const QString &selected);

} // namespace fenlark::insights::monthpicker
